#pragma once

#include "popups/PosterSlot.h"
#include "popups/WebClient.h"
#include "popups/WebPopup.h"

namespace larder {

/// The poster of another game. On the splash it waits unseen until the service has answered and its picture is there;
/// on the last screen it shows the poster last closed, from the cache. AlertIndex says which when it is made.
class RingAlert : public WebPopup {
public:
    void init() override;
    bool holdsHostInput() const override;
    void onTouchesBegan(const Touch& touch) override;

private:
    void addPoster();
    Size shownSize() const;
    Action moveToRow(double seconds, float y) const;

    web::ListSource listSource() const;
    void onBannerListResponse(HttpResponse response);
    void loadDataWithRapidJson(const web::List& list);
    void downloadPicture();
    void onPosterImageResponse(web::Picture picture);
    void loadCachedPicture();
    void onCachedPicture(TexturePtr picture);

    void showWhenAlone();
    void dropIn();
    void generatePosterImage();
    void onwebClose();
    void onwebCloseDelay();
    void end();

    int mode = kNoPopup;
    PosterSlot slot;
    Sprite* poster = nullptr;
    Button* closeButton = nullptr;
    /// A downloaded picture, until it has gone into the cache.
    std::string unsaved;
};

} // namespace larder
