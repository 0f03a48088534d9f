#pragma once

#include "app/Design.h"
#include "popups/WebClient.h"

namespace larder {

/// The splash's pulsing frame around the icon of the maker's newest game. It starts hidden, and shows itself once it
/// has the icon, which is downloaded once in a run.
class NewGameBadge : public Sprite {
public:
    NewGameBadge();

    void requestNewGameIconWeb();

private:
    void onNewGameListResponse(HttpResponse response);
    void loadDataWithRapidJson(const web::List& list);
    void onNewGameIconResponse(TexturePtr icon);
    void showIcon();

    float restingScale = Design().designScaleMin;
    Sprite* newGameIcon;
};

} // namespace larder
