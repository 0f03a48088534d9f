#include "screens/Screen.h"

#include "app/AdmobHelper.h"
#include "engine/scene/Stage.h"
#include "popups/RingAlertExtra.h"
#include "screens/MyAds.h"

namespace larder {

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

bool Screen::isPopupOpen() const {
    return std::ranges::any_of(children(), [](const auto& child) {
        const auto* popup = dynamic_cast<const Popup*>(child.get());
        return popup && popup->holdsHostInput();
    });
}

void Screen::TouchStatus(bool on) {
    if (on && isPopupOpen())
        return;
    touchListener.enabled = on;
    for (Widget* widget : switchedWidgets)
        widget->enabled = on;
}

Action Screen::inputOn() {
    return call([this] { TouchStatus(true); });
}

void Screen::switchWithInput(Widget& widget) {
    widget.enabled = acceptsInput();
    switchedWidgets.push_back(&widget);
}

void Screen::checkSchedule() {
    // What closes while this screen fades in is a popup of the one that is leaving.
    const bool fadingIn = stage().isFading() && stage().scene() == parent();
    if (game.RingIndex != kPopupClosed || fadingIn)
        return;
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

void Screen::showMoreGames() {
    AdmobHelper::showMoreApps(game.config.links.developerPage.c_str());
}

} // namespace larder
