/*
 * Builds the row of buttons and slides two of them out and back when the menu button is tapped.
 * onMenu flips menuOpen, and the slides and their direction follow from it.
 */
#include "screens/MenuBar.h"

#include "app/Sound.h"

namespace larder {
namespace {

constexpr Point kMenuPoint{68, 950};
constexpr Point kHomeOut{178, 950};
constexpr Point kSoundOut{288, 950};
constexpr Point kMoreGamesPoint{710, 950};
constexpr double kSlideSeconds = 0.2;

} // namespace

MenuBar::MenuBar(std::function<void()> onHome, std::function<void()> onMoreGame) {
    const float buttonScale = design.designScaleMin;
    // Home and sound start hidden at the menu button's own place, which matches menuOpen being
    // false.
    const Pose tucked{.at = design.byHeight(kMenuPoint), .scale = buttonScale, .visible = false};
    soundButton = add<SoundButton>(tucked, buttonScale, SoundButton::Music::Continues);
    homeButton = addItem(tucked, "BT_Home.png", std::move(onHome));
    moreGamesButton = addItem({.at = design.byHeight(kMoreGamesPoint), .scale = buttonScale}, "BT_Level_MoreApps.png",
                              std::move(onMoreGame));
    menuButton = addItem({.at = tucked.at, .scale = buttonScale}, "BT_Menu.png", [this] { onMenu(); });
}

void MenuBar::onMenu() {
    play(kClick);
    menuOpen = !menuOpen;
    const auto slide = [this](Point out) {
        // Opening shows a button before it moves, and closing hides it only after it has arrived,
        // so it is seen all the way.
        return menuOpen ? sequence(show(), moveTo(kSlideSeconds, design.byHeight(out)))
                        : sequence(moveTo(kSlideSeconds, design.byHeight(kMenuPoint)), hide());
    };
    homeButton->run(slide(kHomeOut));
    soundButton->run(slide(kSoundOut));
    // The three buttons stay disabled until the pulse ends, which keeps quick taps from starting
    // slides on top of each other.
    enableMenu(false);
    menuButton->run(sequence(pulse(0.1, 1.05f, design.designScaleMin), call([this] { enableMenu(true); })));
}

void MenuBar::enableMenu(bool on) {
    homeButton->enabled = soundButton->enabled = menuButton->enabled = on;
}

} // namespace larder
