/*
 * Builds the title and buttons out of sight, lets the loading bar's callback bring them in, and
 * hands over to level select a second after play is tapped. Input is ruled by three things
 * together: popups through the base class, the poster's state in game.isWebPosterLoaded, and
 * playReady, which a timer sets five seconds after the bar is done. The sound button must exist
 * before its stored setting is applied, so the menu is built first.
 */
#include "screens/Splash.h"

#include "app/AdmobHelper.h"
#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "app/Sound.h"
#include "engine/scene/Emitter.h"
#include "screens/LoadingScreen.h"

namespace larder {
namespace {

constexpr Point kPlayPoint{380, 467};
constexpr Point kTitlePoint{389, 699};
/// After a tap that opens a link, the background is busy for so long and blocks the next.
constexpr double kLinkPause = 0.3;

/// From what is held in memory: a list that came whole is shown even if it could not be kept on disk.
bool isMoreGamesListComplete() {
    return game.isLoadedAllImageFromServer == 1;
}

} // namespace

void Splash::init() {
    game.indexScene = kOnSplash;
    // A state left from an earlier poster would make checkSchedule switch the input before this
    // splash's own poster has done anything.
    game.isWebPosterLoaded = kPosterIdle;
    startScreen(Banner::Hidden);
    background = addBackdrop("splash_bg.png");
    addTitle();
    addMenuItem();
    soundButton->SoundChecking();
    add<LoadingScreen>({.z = 15}, [this] { bringEverythingIn(); });
    ForMoreAlert();
    if (AdmobHelper::isInternetConnected()) {
        // Set before the badge makes its request, because the badge drops an icon that arrives
        // while this is false.
        game.isSplash = true;
        openPoster(kSplashPoster);
        logLine("web poster");
    }
    newGameFrame = add<NewGameBadge>({.at = byHeight({120, 150}), .scale = designScaleMin, .z = 14, .visible = false});
    newGameFrame->requestNewGameIconWeb();
}

void Splash::ForMoreAlert() {
    // A list that nobody sees, for the sake of its downloads.
    if (AdmobHelper::isInternetConnected())
        openMoreGamesList({50000, 6000}, 0);
}

void Splash::checkSchedule() {
    // The poster is looked at after the base class. If a popup closes while the poster is up, the
    // base turns the input on and the lines below turn it off again in the same frame.
    Screen::checkSchedule();
    if (game.isWebPosterLoaded == kPosterShown) {
        TouchStatus(false);
    } else if (game.isWebPosterLoaded == kPosterFinished && playReady) {
        // Going back to idle makes this happen once and not every frame. A poster that finishes
        // before the five seconds are over waits here for playReady.
        game.isWebPosterLoaded = kPosterIdle;
        TouchStatus(true);
    }
}

void Splash::addTitle() {
    title = add<Sprite>({.at = byHeight({389, 1599}), .scale = designScaleMin}, "title.png");
    title->add<Sprite>({.at = {207, 262}, .anchor = Point{1, 0}}, "title_1.png")
        ->run(forever(rotateTo(2, -7), rotateTo(2, 7)));
    title->add<Sprite>({.at = {531, 240}, .anchor = Point{0, 0}}, "title_2.png")
        ->run(forever(rotateTo(2, 7), rotateTo(2, -7)));
}

void Splash::addMenuItem() {
    // Scale 0 keeps the button out of sight until bringEverythingIn lets it grow.
    playButton =
        add<Sprite>({.at = byHeight(kPlayPoint), .scale = 0, .z = 11, .anchor = Point{0.5f, 1}}, "play_btn.png");
    playButton->add<Sprite>({.at = {101, 106}}, "play_btn_1.png")
        ->run(forever(scaleTo(0.5, {1, 0.8f}), scaleTo(0.5, {0.8f, 1}), scaleTo(0.5, 1)));

    auto* splashMenu = add<Menu>({});
    // One entry covers all four buttons of the menu. Play and the badge are plain sprites, reached
    // through the touch listener, which TouchStatus switches as well.
    switchWithInput(*splashMenu);
    const auto waitingAt = [this](Point at) { return Pose{.at = byHeight(at), .scale = designScaleMin}; };
    soundButton = splashMenu->add<SoundButton>(waitingAt({167, -100}), designScaleMin, SoundButton::Music::Restarts);
    moreGamesButton = splashMenu->addItem(waitingAt({593, -100}), "BT_Level_MoreApps.png", [this] { onMoreGame(); });
    rateButton = splashMenu->addItem(waitingAt({664, 1100}), "BT_Exit_Rateus.png", [this] { onRateUs(); });
    infoButton = splashMenu->addItem(waitingAt({-100, 950}), "BT_info.png", [this] { onSocial(); });
    rateButton->run(forever(scaleTo(0.5, designScaleMin * 0.96f), scaleTo(0.2, designScaleMin * Scale{0.9f, 1})));
}

// The buttons wait 2 seconds and bounce in by 2.5. Play then grows until 3.5 and makes its first
// jump until 4.5, so all are in place when PlayEnable runs at 5.
void Splash::bringEverythingIn() {
    const auto bounceTo = [this](Point at) { return moveTo(0.5, byHeight(at), bounceOut); };
    soundButton->run(sequence(wait(2), DelaySound(kPopupOpens), bounceTo({167, 356})));
    moreGamesButton->run(sequence(wait(2), bounceTo({593, 356})));
    rateButton->run(sequence(wait(2), bounceTo({664, 971})));
    infoButton->run(sequence(wait(2), bounceTo({70, 950})));
    soundButton->run(rocking(0.3));
    moreGamesButton->run(rocking(0.3));

    title->run(sequence(moveTo(0.7, byHeight(kTitlePoint)),
                        forever(moveTo(1.5, byHeight({389, 720})), moveTo(1.5, byHeight(kTitlePoint)))));
    // The jump ends at the point where the button already stands, so it can be repeated without
    // the button wandering off.
    const Action jump = jumpTo(1, byHeight(kPlayPoint), 50, 2);
    playButton->run(sequence(wait(2.5), scaleTo(1, designScaleMin), jump, forever(jump, wait(2))));
    readyTimer = after(5, [this] { PlayEnable(); });
}

void Splash::PlayEnable() {
    playReady = true;
    TouchStatus(true);
    playButton->add<Emitter>({.at = {103, 115}, .z = 50}, "giftShopSuccessStars-1.plist");
}

void Splash::onTouchesBegan(const Touch& touch) {
    logTouch("began", touch.at);
    // Play doesn't wait for playReady, while the badge does: a tap on play counts as soon as the
    // input is on.
    if (playButton->boxHolds(touch.at))
        onPlay();
    if (playReady && newGameFrame->visible && newGameFrame->boxHolds(touch.at))
        followLink(*newGameFrame, 0.95f, game.webIconLink_Stable);
}

void Splash::onTouchesMoved(const Touch& touch) {
    logTouch("Move", touch.at);
}

void Splash::onPlay() {
    // From here on a late badge icon is thrown away.
    game.isSplash = false;
    removePoster();
    beginLeaving();
    play(kClick);
    playButton->add<Emitter>({.at = playButton->centre(), .z = 500}, "fW_Yellow.plist");
    playButton->run(sequence(wait(0.2), pulse(0.2, 1.1f, designScaleMin)));
    // A quick child is here before PlayEnable, whose stars would come too late.
    readyTimer.stop();
    // The second gives the 0.2 second wait and the pulse time to be seen. beginLeaving has already
    // shut out a second tap.
    after(1, [this] { Next_Wait(); });
}

void Splash::Next_Wait() {
    ScreenManager::onLevelSelect();
    game.isWebPosterLoaded = kPosterIdle;
}

void Splash::onKeyReleased() {
    // acceptsInput makes the back key follow the touches, so it does nothing under a popup or the
    // poster, or once the screen is leaving.
    if (!acceptsInput() || !playReady)
        return;
    play(kClick);
    AdmobHelper::isAvailAd();
    openExitQuestion();
}

void Splash::onMoreGame() {
    play(kClick);
    moreGamesButton->run(pulse(0.2, 0.9f, designScaleMin));
    if (AdmobHelper::isInternetConnected() && isMoreGamesListComplete()) {
        // Screen::showMoreGames asks for this flag before it opens the list.
        game.isLoadMoreGames = true;
        openMoreGamesList();
    } else {
        showDeveloperPage();
    }
}

void Splash::onRateUs() {
    followLink(*rateButton, 1.05f, game.config.links.storePage);
}

void Splash::followLink(Node& tapped, float pulseFactor, const std::string& link) {
    // The background's wait serves as a lock shared by the rate button and the badge, so tapping
    // one right after the other opens one link.
    if (background->isRunningActions())
        return;
    play(kClick);
    background->run(wait(kLinkPause));
    // The link is captured by value because the call runs after the pulse, when this function has
    // long returned.
    tapped.run(
        sequence(pulse(0.15, pulseFactor, designScaleMin), call([link] { AdmobHelper::showMoreApps(link.c_str()); })));
}

void Splash::onSocial() {
    infoButton->run(pulse(0.2, 1.05f, designScaleMin));
    play(kClick);
    openPopup(kSocialLinks, {.z = 105});
}

} // namespace larder
