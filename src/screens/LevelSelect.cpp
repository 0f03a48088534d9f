/*
 * Builds a sideways-scrolling world with three signposts and takes the child to the first step of
 * the chosen candy. The landscape, the signposts and the sweets go into the scroll list in that
 * order, which sets what covers what, while the menu bar stays outside it. On early visits the
 * world first scrolls to its end and back with input off. A tap on a signpost records the candy in
 * the game state, says its name and then changes the screen.
 */
#include "screens/LevelSelect.h"

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "app/Sound.h"
#include "engine/io/Settings.h"
#include "engine/scene/Emitter.h"
#include "screens/CandyLand.h"

namespace larder {
namespace {

constexpr const char* kToursKey = "isScrollTime";
constexpr int kTours = 12;

} // namespace

struct LevelSelect::Signpost {
    int food;
    Point foot;
    // In degrees. The sign says which way the swing begins, so neighbours can move against each
    // other.
    float firstSwing;
    Sound name;
    // The screen changes after this wait, so it has to be long enough for the spoken name.
    double secondsToSayIt;
    void (*firstStep)();
};

void LevelSelect::init() {
    startScreen(Banner::Hidden, Interstitial::Requested);

    const Point farCorner = byHeight({CandyLand::kSize.width, CandyLand::kSize.height});
    scrollView = add<ScrollList>({}, ScrollList::Direction::Horizontal, visibleSize(), Size{farCorner.x, farCorner.y});
    scrollView->bounces = false;
    // It covers the whole screen, which would otherwise never hear a touch.
    scrollView->sharesTouches = true;
    switchWithInput(*scrollView);
    CandyLand::addLandscape(scrollView->content(), *this);
    addSignpost({kChocolateCandy, {952, 325}, -7, {"Chocolate_candy.mp3"}, 1.15, ScreenManager::onChocolate_Candy1});
    addSignpost({kLollipop, {549, 449}, 7, {"lollypop candy.mp3"}, 1.2, ScreenManager::onLollyPop_Level_1});
    addSignpost({kGummyCandy, {131, 286}, -7, {"Gummy Candy.mp3"}, 0.91, ScreenManager::onGummy_Candy1});
    CandyLand::addSweets(scrollView->content(), *this);

    addMenuItem();
    if (settings().getInt(kToursKey) < kTours)
        showWholeWorld();
}

void LevelSelect::addSignpost(const Signpost& signpost) {
    auto* button = scrollView->content().add<Button>(
        {.at = byHeight(signpost.foot), .scale = stretched(), .anchor = Point{0.28f, 0}, .tag = signpost.food},
        numbered("BT_select%d.png", signpost.food));
    button->pressZoom = 0.001f;
    // The signpost is captured by value, because init passes temporaries that are gone long before
    // a tap.
    button->onClick = [this, signpost, button] { onLevel(signpost, *button); };
    button->run(forever(rotateTo(2, signpost.firstSwing), rotateTo(2, -signpost.firstSwing)));
}

void LevelSelect::addMenuItem() {
    const auto onHome = [this] {
        play(kStopAllEffects);
        backToSplash();
    };
    auto* levelMenu = add<MenuBar>({.z = 10}, onHome, [this] { showMoreGames(); });
    switchWithInput(*levelMenu);
    levelMenu->soundButton->SoundChecking();
}

// The way out takes 2 seconds and the way back 1.5. Input returns after 2 + 1.25 = 3.25 seconds, a
// quarter of a second before the scrolling ends.
void LevelSelect::showWholeWorld() {
    TouchStatus(false);
    scrollView->scrollToEnd(2);
    after(2, [this] { CallIntertial(); });
}

void LevelSelect::CallIntertial() {
    // A tour counts once it has reached the far end. The one that starts at 11 stores 12 and is
    // the last.
    settings().setInt(kToursKey, settings().getInt(kToursKey) + 1);
    scrollView->scrollToStart(1.5);
    run(sequence(wait(1.25), inputOn()));
}

void LevelSelect::onLevel(const Signpost& signpost, Button& button) {
    // Set before firstStep runs, so the next screen finds the choice in place.
    game.FoodIndex = game.loadingScreenTag = signpost.food;
    play(signpost.name);
    play(kChime);
    beginLeaving();
    run(sequence(wait(signpost.secondsToSayIt), call(signpost.firstStep)));
    button.add<Emitter>({.at = button.centre()}, "success.plist");
}

void LevelSelect::backToSplash() {
    play(kClick);
    beginLeaving();
    ScreenManager::onSplash();
}

void LevelSelect::onKeyReleased() {
    // The key obeys the same lock as touches, so it does nothing while input is off.
    if (acceptsInput())
        backToSplash();
}

void LevelSelect::onTouchesBegan(const Touch& touch) {
    logTouch("began", touch.at);
}

void LevelSelect::onTouchesMoved(const Touch& touch) {
    logTouch("Move", touch.at);
}

} // namespace larder
