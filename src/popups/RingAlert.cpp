/*
 * Brings a poster onto the screen and keeps its picture for later. On the splash it asks the
 * service for the slot's entry, stores the link, and then loads the cached picture or downloads
 * it; on the last screen it goes straight to the cache. Both ways meet in showWhenAlone and
 * dropIn, and a downloaded picture is written to disk by a worker once the drop is over. A failed
 * request, an empty list or an unreadable cached picture leads to end, which clears AlertIndex and
 * closes. Callbacks go through whileAlive, as the popup may be gone by the time they come.
 */
#include "popups/RingAlert.h"

#include "app/AdmobHelper.h"
#include "app/Sound.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Worker.h"

#include <utility>

namespace larder {
namespace {

struct PosterLayout {
    const char* placeholder;
    Point closeButton;
    /// How far above and below the middle it swings before it rests or leaves.
    float swing;
};

constexpr PosterLayout kUpright{"web_posterPortrait.png", {655, 885}, 40};
constexpr PosterLayout kSideways{"web_poster1.png", {885, 655}, 30};
constexpr float kMiddleRow = kDesignCentre.y;
constexpr float kOutOfSight = -1500;
// In pixels, for the longer side of a saved picture.
constexpr float kLongestCachedSide = 2048;

const PosterLayout& layout() {
    return isLandscape() ? kSideways : kUpright;
}

} // namespace

void RingAlert::init() {
    textures().dropUnused();
    // Remembered here because AlertIndex can change while requests are under way; later code
    // compares the two.
    mode = game.AlertIndex;
    if (mode == kLastScreenPoster) {
        slot = PosterSlot::lastClosed();
        if (!slot.isCached()) {
            end();
            return;
        }
        addPoster();
        loadCachedPicture();
    } else if (mode == kSplashPoster && AdmobHelper::isInternetConnected()) {
        slot = PosterSlot::current();
        addPoster();
        web::requestList(listSource(),
                         whileAlive([this](HttpResponse response) { onBannerListResponse(std::move(response)); }));
    }
}

bool RingAlert::holdsHostInput() const {
    // poster stays null when init built none. A splash poster doesn't count until it is visible,
    // but one on the last screen holds the input from its making on.
    return poster && (poster->visible || mode == kLastScreenPoster);
}

void RingAlert::addPoster() {
    const Point below = byHeight({kDesignCentre.x, kOutOfSight});
    poster = add<Sprite>({.at = below, .scale = designScaleMin, .visible = false}, layout().placeholder);
    closeButton = addCloseButton(*poster, layout().closeButton, [this] { onwebClose(); });
    TouchStatus(true);
}

Size RingAlert::shownSize() const {
    return poster->size * designScaleMin;
}

Action RingAlert::moveToRow(double seconds, float y) const {
    // Keeps the current x and scales only y, from design rows to the screen.
    return moveTo(seconds, {poster->position.x, designScaleY * y});
}

web::ListSource RingAlert::listSource() const {
    return {.path = "/webservice/api/banner/10",
            .tag = "GET test1",
            .file = "bannerFile.json",
            .logsPath = true,
            .array = numbered("banner%d", slot.number),
            .members = {"bannerlandscape", "bannerportrait", "ituneslink"}};
}

void RingAlert::onBannerListResponse(HttpResponse response) {
    // The answer may come after the splash has moved on, and is then dropped.
    if (game.AlertIndex != kSplashPoster)
        return;
    if (!response.succeeded) {
        web::logFailure(response);
        end();
        return;
    }
    logLine("\n");
    web::writeFileFromRequest(std::move(response), listSource(),
                              whileAlive([this](const web::List& list) { loadDataWithRapidJson(list); }));
}

void RingAlert::loadDataWithRapidJson(const web::List& list) {
    if (list.empty()) {
        end();
        return;
    }
    game.webPosterURL = list.back().at(isLandscape() ? "bannerlandscape" : "bannerportrait");
    game.webPosterGameLink = list.back().at("ituneslink");
    // Has to come before isCached: a changed link clears the cached flag, which sends this on to
    // the download instead of the old picture.
    slot.setLink(game.webPosterGameLink);
    if (slot.isCached())
        loadCachedPicture();
    else
        downloadPicture();
}

void RingAlert::downloadPicture() {
    const auto take = whileAlive([this](web::Picture picture) { onPosterImageResponse(std::move(picture)); });
    // Captures take and not this, so the check against game can run even when the popup no longer
    // exists.
    web::getProfilePictureFromServer(game.webPosterURL, shownSize(), [take](web::Picture picture) {
        if (game.AlertIndex == kSplashPoster && !web::cameAfterPlay(game.AlertIndex))
            take(std::move(picture));
    });
}

void RingAlert::onPosterImageResponse(web::Picture picture) {
    unsaved = std::move(picture.bytes);
    poster->texture = std::move(picture.texture);
    showWhenAlone();
}

void RingAlert::loadCachedPicture() {
    web::loadSavedPicture(slot.pictureFile(), shownSize(),
                          whileAlive([this](TexturePtr picture) { onCachedPicture(std::move(picture)); }));
}

void RingAlert::onCachedPicture(TexturePtr picture) {
    if (!picture) {
        // The flag promised a picture that couldn't be loaded, so no slot's flag is believed any
        // more and later splashes download afresh.
        PosterSlot::forgetAllPictures();
        game.webPosterGameLink.clear();
        end();
        return;
    }
    poster->texture = std::move(picture);
    showWhenAlone();
}

// Popups don't swallow touches: on top of the exit question, a tap on the poster could quit the game.
void RingAlert::showWhenAlone() {
    // Asks again through an action for as long as another popup holds the input. This popup is
    // among the children looked at, but doesn't block itself, since its poster is still invisible.
    if (mode == kSplashPoster && isAnyOpenOn(*parent()))
        run(call([this] { showWhenAlone(); }));
    else
        dropIn();
}

void RingAlert::dropIn() {
    if (mode == kSplashPoster)
        game.isWebPosterLoaded = kPosterShown;
    poster->visible = true;
    Sprite* cover = addBackdrop("black_screen.png", 0);
    cover->setZ(-1);
    cover->run(fadeTo(1, kCoverOpacity));
    // Overshoots the middle, falls short by as much, then settles: upright, 40 above, 40 below,
    // then the middle row.
    poster->run(sequence(moveToRow(0.4, kMiddleRow + layout().swing), moveToRow(0.2, kMiddleRow - layout().swing),
                         moveToRow(0.2, kMiddleRow), call([this] { generatePosterImage(); })));
}

void RingAlert::generatePosterImage() {
    // Called at the end of the drop and again on closing; whichever comes first empties unsaved,
    // so the second finds nothing to do.
    if (unsaved.empty())
        return;
    // The job owns the bytes, and the factor and path are worked out before it starts, so the
    // worker doesn't touch the popup.
    worker().run(
        [bytes = std::exchange(unsaved, {}), factor = designScaleMin, path = files().writable(slot.pictureFile())] {
            if (std::optional<Image> image = Image::decode(bytes)) {
                const Size own = image->size();
                // Shrinks to the shown scale, or further if a side would pass the limit. With a
                // factor of 1, 4000 by 3000 is scaled by 0.512 to 2048 by 1536.
                image->resize(own * std::min(factor, kLongestCachedSide / std::max(own.width, own.height)));
                image->savePng(path);
            }
        });
}

void RingAlert::onTouchesBegan(const Touch& touch) {
    if (game.AlertIndex != kSplashPoster || !poster->visible || !poster->boxHolds(touch.at))
        return;
    game.webPosterGameLink = slot.link();
    openStore(game.webPosterGameLink);
}

void RingAlert::onwebClose() {
    play(kClick);
    TouchStatus(false);
    const Action finish = call([this] { onwebCloseDelay(); });
    // The last screen just shows an old poster, so nothing is saved and the turn doesn't move on.
    if (mode == kLastScreenPoster) {
        poster->run(sequence(shrinkAway(), finish));
        return;
    }
    // If it is still dropping in, the picture has yet to be saved.
    poster->stopActions();
    generatePosterImage();
    slot.markClosed();
    closeButton->enabled = false;
    poster->run(sequence(moveToRow(0.3, kMiddleRow + layout().swing), moveToRow(0.3, kMiddleRow - layout().swing),
                         moveToRow(0.4, kOutOfSight), finish));
}

void RingAlert::onwebCloseDelay() {
    if (mode == kSplashPoster)
        game.isWebPosterLoaded = kPosterFinished;
    end();
}

void RingAlert::end() {
    game.AlertIndex = kNoPopup;
    close();
}

} // namespace larder
