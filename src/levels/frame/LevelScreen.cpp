/*
 * Builds what the steps have in common and handles the ways out of them. init() lays out backdrop,
 * table and menu, lets the step add its sprites and then opens the story board, if there is one.
 * When that closes, popupClosed() passes control to the step through storyEnded(). Home and Next
 * both silence the effects and call beginLeaving() before they change the scene.
 */
#include "levels/frame/LevelScreen.h"

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "app/Sound.h"
#include "engine/core/Random.h"
#include "engine/scene/Emitter.h"

#include <utility>

namespace larder {
namespace {

constexpr std::array kPraise{"awesome.mp3",           "fabuslous.mp3",    "fantastic.mp3",
                             "have_so_much_funn.mp3", "impressive.mp3",   "nicework.mp3",
                             "perfect-04.mp3",        "thank_kindly.mp3", "woderful.mp3"};

} // namespace

LevelScreen::~LevelScreen() {
    // A pour that starts while the step fades out would otherwise be heard for good.
    audio().stopLoopingEffects();
}

// The order matters: anchorRow() comes before anything that is laid out with byOffset, and
// addSprites() finds the background, the table and the menu already there.
void LevelScreen::init() {
    startScreen(frame.banner ? Banner::Shown : Banner::Hidden,
                frame.interstitial ? Interstitial::Requested : Interstitial::None);
    anchorRow(frame.anchorRow);
    background = addBackdrop(frame.background);
    addTable();
    addMenuItem();
    addSprites();
    levelMenu->soundButton->SoundChecking();
    if (frame.story != kNoStory) {
        game.LevelNumber = frame.story;
        openPopup(kStoryBoard, {.z = 55});
    }
}

void LevelScreen::addTable() {
    if (frame.table == Table::FromAbove) {
        tableTop = add<Sprite>({.at = byHeight({384, 470}), .scale = stretched()}, "bg1_table.png");
        return;
    }
    constexpr Point kMiddle{384, 341};
    // Only the raised table is placed with byHeight; the other two front views share byMin and
    // differ in their scale.
    tableTop = add<Sprite>(
        {.at = frame.table == Table::FromFrontRaised ? byHeight(kMiddle) : byMin(kMiddle),
         .scale = frame.table == Table::FromFrontUnstretched ? Scale{designScaleX, designScaleMin} : stretched()},
        "bg_table.png");
}

void LevelScreen::addMenuItem() {
    levelMenu = add<MenuBar>(
        {.z = 15}, [this] { onHome(); }, [this] { onMoreGame(); });
    levelMenu->moreGamesButton->run(rocking(0.5));
    switchWithInput(*levelMenu);
    // Without a place for it there is no button, and nextButton stays null. Check it before use in
    // code that serves every step.
    if (!frame.nextButtonAt)
        return;
    nextButton = levelMenu->addItem({.at = byHeight(*frame.nextButtonAt), .scale = designScaleMin}, "BT_Level_Next.png",
                                    [this] { onNextLevel(); });
    nextButton->run(forever(scaleTo(0.5, designScaleMin * 0.95f), scaleTo(0.5, designScaleMin * 1.05f)));
    // Starts out hidden and disabled, except when game.isDebug is set.
    nextButton->enabled = nextButton->visible = game.isDebug;
}

void LevelScreen::checkSchedule() {
    Screen::checkSchedule();
    videoLocks.poll();
}

void LevelScreen::popupClosed() {
    // exchange() returns the old value, so only the first popup to close gets through. Closing the
    // exit question later doesn't start the step again.
    if (!std::exchange(toolEntryStarted, true))
        storyEnded();
}

void LevelScreen::onKeyReleased() {
    // The menu is switched along with the input, so the back key is ignored while input is locked.
    if (!levelMenu->enabled)
        return;
    play(kClick);
    openExitQuestion();
}

void LevelScreen::onHome() {
    play(kStopAllEffects);
    play(kClick);
    beginLeaving();
    ScreenManager::onLevelSelect();
}

void LevelScreen::onMoreGame() {
    levelMenu->moreGamesButton->run(pulse(0.2, 0.9f, designScaleMin));
    play(kClick);
    showMoreGames();
}

void LevelScreen::onNextLevel() {
    play(kStopAllEffects);
    play(kClick);
    beginLeaving();
    // Stops a second press during the pulse, which would call for the next scene twice.
    nextButton->enabled = false;
    nextButton->run(sequence(nextButtonPulse(), call([this] { Next_Wait(); })));
}

void LevelScreen::DelayParticle(Feedback type, Node& parent) {
    play(kChime);
    switch (type) {
    // With praise on, the burst gets a global z of 1 and a voice follows the chime; without it,
    // the burst stays at 0 and only the chime is heard.
    case Feedback::Success:
        parent.add<Emitter>({.at = parent.centre(), .globalZ = frame.praises ? 1.0f : 0.0f}, "success.plist");
        if (frame.praises)
            onFeedBackSound();
        break;
    case Feedback::NextStars: parent.add<Emitter>({.at = parent.centre()}, "winnerstars.plist"); break;
    case Feedback::FullScreenSparkle:
        parent.add<Emitter>({.at = kDesignCentre, .globalZ = 1}, "successSparkle_fullScreen.plist");
        break;
    }
}

// Keeps a reference to parent until the action runs, so parent has to live as long as the
// timeline.
Action LevelScreen::feedback(Feedback type, Node& parent) {
    return call([this, type, &parent] { DelayParticle(type, parent); });
}

void LevelScreen::onFeedBackSound() {
    // There are nine voices, so the index runs from 0 to 8.
    play({kPraise.at(randomInt(0, kPraise.size() - 1))});
}

} // namespace larder
