/*
 * Holds what the web popups have in common: opening a store link, building the close button and
 * shrinking a board.
 */
#include "popups/WebPopup.h"

#include "app/AdmobHelper.h"
#include "app/Sound.h"

namespace larder {

void WebPopup::onTouchesMoved(const Touch& touch) {
    logTouch("Move", touch.at);
}

void WebPopup::openStore(const std::string& link) {
    play(kClick);
    AdmobHelper::showMoreApps(link.c_str());
    logLine("Request to: %s", link.c_str());
}

Button* WebPopup::addCloseButton(Node& board, Point at, std::function<void()> onClick) {
    auto* button = board.add<Button>({.at = at}, "web_close.png", std::move(onClick));
    button->pressZoom = kPressZoom;
    return button;
}

// Takes 0.6 seconds in all. It is only built here; the caller has to run it on the board.
Action WebPopup::shrinkAway() const {
    return sequence(scaleTo(0.3, designScaleMin), scaleTo(0.3, 0));
}

} // namespace larder
