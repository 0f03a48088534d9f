/*
 * Gives a screen its ads, its input switch and its popups. Popups and screens talk through indices
 * in the game state: the mode is written there before a popup is created, and checkSchedule polls
 * there each frame for a closing. All switching goes through TouchStatus, which refuses to turn
 * the input on while a popup is open or the screen is leaving.
 */
#include "screens/Screen.h"

#include "app/AdmobHelper.h"
#include "engine/scene/Stage.h"
#include "popups/RingAlert.h"
#include "popups/RingAlertExtra.h"
#include "popups/RingAlert_MoreGame.h"
#include "screens/MyAds.h"

namespace larder {
namespace {

constexpr PopupSlot kPosterPlace{.z = 102, .tag = 102};

} // namespace

void Screen::startScreen(Banner banner, Interstitial interstitial) {
    if (banner == Banner::Shown)
        AdmobHelper::showAd();
    else
        AdmobHelper::hideAd();
    if (interstitial == Interstitial::Requested)
        AdmobHelper::loadAdmob();
    game.AdManage = banner == Banner::Hidden;
    adopt(create<MyAds>(), {.z = 105, .tag = 500});

    touchListener.enabled = true;
    everyFrame([this] { checkSchedule(); });
}

void Screen::TouchStatus(bool on) {
    // Only switching on can be refused; switching off takes effect in any state.
    if (on && (leaving || Popup::isAnyOpenOn(*this)))
        return;
    touchListener.enabled = on;
    for (Widget* widget : switchedWidgets)
        widget->enabled = on;
}

void Screen::beginLeaving() {
    leaving = true;
    TouchStatus(false);
}

Action Screen::inputOn() {
    // The conditions in TouchStatus are tested when the timeline gets here, not when the action is
    // built.
    return call([this] { TouchStatus(true); });
}

void Screen::switchWithInput(Widget& widget) {
    // The widget takes the present state, so one added while the input is off starts off. Its
    // pointer is kept, so it must live as long as TouchStatus may be called.
    widget.enabled = acceptsInput();
    switchedWidgets.push_back(&widget);
}

void Screen::checkSchedule() {
    // What closes while this screen fades in is a popup of the one that is leaving.
    const bool fadingIn = stage().isFading() && stage().scene() == parent();
    if (game.RingIndex != kPopupClosed || fadingIn)
        return;
    // The signal is cleared first, so one closing is handled once. The input comes on before
    // popupClosed, which lets an override switch it off again.
    game.RingIndex = 0;
    TouchStatus(true);
    popupClosed();
}

void Screen::openPopup(int mode, PopupSlot slot) {
    TouchStatus(false);
    game.AlertIndexEx = mode;
    adopt(create<RingAlertExtra>(), {.z = slot.z, .tag = slot.tag});
}

void Screen::openExitQuestion() {
    openPopup(kExitQuestion, {.z = 101});
}

void Screen::openPoster(int mode) {
    // Unlike openPopup, this leaves the input as it is.
    game.AlertIndex = mode;
    adopt(create<RingAlert>(), {.z = kPosterPlace.z, .tag = kPosterPlace.tag});
}

void Screen::removePoster() {
    removeChildByTag(kPosterPlace.tag);
}

void Screen::openMoreGamesList(Point at, float listScale) {
    TouchStatus(false);
    game.AlertIndex_MoreGame = kMoreGamesList;
    adopt(create<RingAlert_MoreGame>(), {.at = at, .scale = listScale, .z = 101, .tag = 1001});
}

void Screen::showMoreGames() {
    // Offline, or before the list is marked as loaded, the tap leads to the store page. With the
    // list ready but a popup already open, it does nothing.
    if (!AdmobHelper::isInternetConnected() || !game.isLoadMoreGames)
        showDeveloperPage();
    // The last screen's poster may have come between the tap and now.
    else if (!Popup::isAnyOpenOn(*this))
        openMoreGamesList();
}

void Screen::showDeveloperPage() {
    AdmobHelper::showMoreApps(game.config.links.developerPage.c_str());
}

} // namespace larder
