/*
 * Builds one of four boards according to AlertIndexEx and answers taps on it. Buttons are plain
 * sprites kept in a list with their callbacks; onTouchesBegan finds the one under the finger and
 * calls it. The story board has no buttons and closes itself at the end of its animation, while
 * the others wait for a tap. The exit question clears AlertIndexEx as soon as it is answered, and
 * the difference from the remembered mode is what shuts out further taps until the popup is
 * removed.
 */
#include "popups/RingAlertExtra.h"

#include "app/AdmobHelper.h"
#include "app/ScreenManager.h"
#include "app/Sound.h"

namespace larder {
namespace {

constexpr int kCoverOpacity = 180;
// Far enough out that the board and its cover can't be seen while the popup waits to be removed.
constexpr Point kOffScreen{50000, 50000};

struct Story {
    const char* picture;
    const char* narration;
};

Story storyOf(int food) {
    switch (food) {
    case kChocolateCandy: return {"story_candy_%d.png", "chocolate_candy%d.mp3"};
    case kLollipop: return {"story_lolly_%d.png", "lolly_%d.mp3"};
    default: return {"story_sugar_%d.png", "sugar_%d.mp3"};
    }
}

} // namespace

void RingAlertExtra::init() {
    mode = game.AlertIndexEx;
    TouchStatus(true);
    addBackdrop("black_screen.png", kCoverOpacity);
    switch (mode) {
    case kSocialLinks: buildSocialLinks(); break;
    case kStoryBoard: buildStoryBoard(); break;
    case kVideoOffer: buildVideoOffer(); break;
    // A mode without a case of its own ends up here too.
    default: buildExitQuestion(); break;
    }
}

void RingAlertExtra::onTouchesBegan(const Touch& touch) {
    const bool answered = game.AlertIndexEx != mode;
    // The social board scales in over its first 1.3 seconds, and its buttons move with it, so taps
    // wait until its actions are over.
    if (answered || (mode == kSocialLinks && board->isRunningActions()))
        return;
    // Where pictures overlap, the one added first gets the tap.
    const auto tapped = std::ranges::find_if(buttons, [&](const auto& b) { return b.picture->boxHolds(touch.at); });
    if (tapped != buttons.end())
        tapped->onTap(*tapped->picture);
}

void RingAlertExtra::addBoard(const char* file, float boardScale) {
    board = add<Sprite>({.at = byHeight(kDesignCentre), .scale = boardScale}, file);
}

Sprite* RingAlertExtra::addButton(const char* file, Point at, std::function<void(Sprite&)> onTap) {
    // Returns the sprite's pointer and not a reference into the list, which could be moved as more
    // buttons are added.
    return buttons.emplace_back(BoardButton{board->add<Sprite>({.at = at}, file), std::move(onTap)}).picture;
}

void RingAlertExtra::buildSocialLinks() {
    play(kPopupOpens);
    // Starts at scale 0; the sequence at the end of this method makes it grow.
    addBoard("social_media_alert.png", 0);
    const auto opens = [this](const std::string& link) {
        return [this, link](Sprite& button) { openSocialLink(button, link); };
    };
    const Config::Links& links = game.config.links;
    addButton("BT_facebook.png", {122, 195}, opens(links.facebook));
    addButton("BT_twitter.png", {272, 195}, opens(links.twitter));
    addButton("BT_youtube.png", {422, 195}, opens(links.youtube));
    Sprite* privacy = addButton("privacy.png", {272, 100}, opens(links.privacy));
    addOverlay(*privacy, "privacy1.png", {.visible = false})->run(forever(wait(0.2), show(), wait(0.2), hide()));
    addButton("web_close.png", {497, 410}, [this](Sprite& button) { closeSocialLinks(button); });

    const Scale full = designScaleMin;
    // Springs in: slightly flat, then slightly narrow, then its true shape.
    board->run(sequence(wait(0.2), scaleTo(0.5, full * Scale{1, 0.95f}), scaleTo(0.3, full * Scale{0.95f, 1}),
                        scaleTo(0.3, full)));
}

void RingAlertExtra::openSocialLink(Sprite& button, const std::string& link) {
    play(kClick);
    TouchStatus(false);
    // The link is captured by value, as the caller's string needn't last until the action runs.
    // Touches stay off until the pulse and the link are done, so a double tap opens one page.
    button.run(sequence(pulse(0.2, 0.9f, 1), wait(0.1), call([link] { openUrl(link); }), wait(0.25),
                        call([this] { TouchStatus(true); })));
}

void RingAlertExtra::closeSocialLinks(Sprite& button) {
    play(kClick);
    TouchStatus(false);
    const Scale full = designScaleMin;
    // About 1.9 seconds pass before close, with touches off throughout, so a second tap can't
    // start the sequence again.
    board->run(sequence(wait(0.4), scaleTo(0.5, full * Scale{0.95f, 1}), scaleTo(0.5, full * Scale{1, 0.95f}), hide(),
                        fadeTo(0.5, 0), call([this] { close(); })));
    button.run(pulse(0.2, 0.92f, 1));
}

void RingAlertExtra::buildStoryBoard() {
    const Point raised = byHeight({384, 1000});
    const Point low = byHeight({384, 502});
    const Point high = byHeight({384, 512});
    const Story story = storyOf(game.FoodIndex);
    board = add<Sprite>({.at = raised, .scale = designScaleMin}, "story_board.png");
    addOverlay(*board, numbered(story.picture, game.LevelNumber));

    // The file name is made now and kept in the action, so a later change of level or food doesn't
    // alter what is told.
    const Action narrate = call([file = numbered(story.narration, game.LevelNumber)] { audio().playEffect(file); });
    // Comes down, starts the narration on landing, bobs by 10 design units and leaves; the moves
    // and waits add up to 5.5 seconds, after which it closes whether or not the narration is over.
    board->run(sequence(DelaySound(kPopupOpens), moveTo(1, low), narrate, moveTo(0.5, high), moveTo(0.5, low),
                        moveTo(0.5, high), wait(2), DelaySound(kPopupOpens), moveTo(0.5, raised), wait(0.5),
                        call([this] { close(); })));
}

void RingAlertExtra::buildExitQuestion() {
    // On the splash the question is whether to quit the game; elsewhere it offers leaving the
    // step, staying, or the store page.
    const bool onSplash = game.indexScene == kOnSplash;
    logLine("ex-init1");
    addBoard(onSplash ? "Alert_Exit2.png" : "Alert_Exit.png", designScaleMin);
    logLine("ex-init2");

    const auto stay = [this](Sprite&) { closeExitQuestion(); };
    if (onSplash) {
        addButton("BT_yes.png", {195, 110}, [this](Sprite&) { quitGame(); });
        addButton("BT_no.png", {375, 110}, stay);
    } else {
        addButton("web_close.png", {520, 420}, stay);
        addButton("BT_Exit_No_now.png", {195, 110}, [this](Sprite&) { leaveStep(); });
        addButton("BT_Exit_Rateus.png", {375, 110}, [](Sprite&) {
            play(kClick);
            AdmobHelper::showMoreApps(game.config.links.storePage.c_str());
        });
    }
    board->run(pulse(0.2, 1.1f, designScaleMin));
}

void RingAlertExtra::closeExitQuestion() {
    play(kClick);
    // Cleared at once to shut out further taps, while the popup itself stays for another quarter
    // second.
    game.AlertIndexEx = kNoPopup;
    after(0.25, [this] { close(); });
}

void RingAlertExtra::quitGame() {
    game.AlertIndexEx = kNoPopup;
    // Comes before the click, which it would otherwise cut off.
    play(kStopAllEffects);
    play(kClick);
    // exchange reads and clears the flag in one step, so one set flag serves one quit. With the
    // flag set, the helper is told of the closing and asked for an ad; without it the game ends
    // directly.
    if (game.isAvail.exchange(false)) {
        AdmobHelper::setValueForCheckScreen("closeApp");
        AdmobHelper::loadAdmob();
    } else {
        endGame();
    }
}

void RingAlertExtra::leaveStep() {
    // Again ahead of the click, which closeExitQuestion plays.
    play(kStopAllEffects);
    closeExitQuestion();
    position = kOffScreen;
    ScreenManager::onLevelSelect();
}

void RingAlertExtra::buildVideoOffer() {
    addBoard("Alert_video_ad.png", designScaleMin);
    // After the video the step sees its lock open and takes this popup away.
    addButton("BT_video_ad.png", {272, 110}, [](Sprite&) {
        play(kClick);
        AdmobHelper::FaceBook_Reward();
    });
    addButton("web_close.png", {498, 415}, [this](Sprite&) {
        play(kClick);
        close();
    });
}

} // namespace larder
