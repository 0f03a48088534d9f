/*
 * Checks popups, the step menu and the first seconds of the steps against the harness clock. A
 * test typically opens a scene, calls mark() to start the times and event lists afresh, acts, and
 * then reads sounds, Java calls and scene changes back. Many taps here are meant to be ignored,
 * and an ignored tap shows as an entry that is missing from those lists. A table of steps drives
 * the last test.
 */
#include "support/ScreenTest.h"

#include "app/NativeMethods.h"

namespace larder {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCover = "black_screen.png";

class Popups : public ScreenTest {
protected:
    // Ends with the video popup open over the mould step. The three seconds let the step come to
    // rest before the tap, which would otherwise reach a screen that is still busy.
    void tapLockedMould() {
        openStep("Gummy_Candy3");
        harness->wait(3);
        player->tap("video_btn_big.png");
    }
};

TEST_F(Popups, TheStoryBoardNarratesTakesNoInputAndLeavesOnTime) {
    mark();
    open("Gummy_Candy6");
    waitUntilSecond(2.5);
    EXPECT_THAT(player->where("story_board.png"), IsAt(384, 512));
    // Neither this tap nor the back key may have an effect. A button sound would be a fourth entry
    // in the list below, and a popup opened by the back key would keep the cover past 5.5 seconds.
    player->tap("BT_Menu.png");
    harness->back();
    EXPECT_THAT(whenGone(kCover), About(5.5));
    EXPECT_THAT(all("sound"), ElementsAre("popup_open.mp3", "sugar_7.mp3", "popup_open.mp3"));
    EXPECT_THAT(when("sound", ""), ElementsAre(About(0), About(1), About(4.5)));
}

TEST_F(Popups, SocialLinksOpenOneAtATimeAndTheBoardClosesOnTime) {
    finishLoading();
    click("BT_info.png");
    // At 1.2 seconds the board does not listen yet, so the tap on Facebook adds no sound to the
    // list. By 1.35 it does, and the loop can begin.
    waitUntilSecond(1.2);
    player->tap("BT_facebook.png");
    EXPECT_THAT(all("sound"), ElementsAre("button.mp3", "popup_open.mp3"));
    waitUntilSecond(1.35);
    for (const std::string link : {"facebook", "twitter", "youtube", "privacy"}) {
        mark();
        player->tap(link == "privacy" ? "privacy.png" : "BT_" + link);
        waitUntilSecond(0.7);
        // This tap comes 0.2 seconds after the link opened and must be ignored. If it closed the
        // board, the next turn of the loop would find no link to tap.
        player->tap("web_close.png");
        waitUntilSecond(0.8);
        EXPECT_THAT(when("java", "openURL https://" + link), ElementsAre(About(0.5)));
    }

    mark();
    // The first tap starts the closing, and the two after it fall on a board that is already on
    // its way out. One button sound in the list proves that they were ignored.
    player->tap("web_close.png");
    player->tap("BT_facebook.png");
    player->tap("BT_Sound.png");
    EXPECT_THAT(whenGone(kCover), About(1.9));
    EXPECT_THAT(all("sound"), ElementsAre("button.mp3"));
    // Input comes back a frame after the cover has gone, so the same sound button works now and
    // turns into the mute one.
    harness->frame();
    player->tap("BT_Sound.png");
    EXPECT_TRUE(player->sees("BT_Mute.png"));
}

TEST_F(Popups, TheSplashStaysDeafIfItGetsReadyUnderAPopup) {
    // The popup opens after 13 seconds, and the loading ends beneath it during the next three. The
    // splash must not start listening then, or the sound button under the popup would answer.
    harness->wait(13);
    player->tap("BT_info.png");
    harness->wait(3);
    mark();
    harness->back();
    player->tap("BT_Sound.png");
    EXPECT_THAT(all("sound"), IsEmpty());
}

TEST_F(Popups, OnTheSplashNoStaysAndYesEndsTheGame) {
    finishLoading();
    harness->back();
    EXPECT_THAT(javaCalls(), ElementsAre("isAvailAd"));
    mark();
    player->tap("BT_no.png");
    // No has already begun to close the popup, so this Yes must be ignored: the engine is still
    // running once the cover has gone.
    player->tap("BT_yes.png");
    EXPECT_THAT(whenGone(kCover), About(0.25));
    EXPECT_FALSE(harness->engine().ended);

    harness->frame();
    harness->back();
    mark();
    player->tap("BT_yes.png");
    EXPECT_TRUE(harness->engine().ended);
    EXPECT_THAT(javaCalls(), IsEmpty());
}

TEST_F(Popups, WithAnInterstitialReadyYesLeavesTheEndToJava) {
    finishLoading();
    harness->back();
    // Plays the part of Java answering the isAvailAd question that the back key asked. With that
    // answer in, Yes makes two Java calls where the test above expects none, and it uses the
    // answer up by setting isAvail back to false.
    native::AvailAd();
    mark();
    player->tap("BT_yes.png");
    EXPECT_THAT(javaCalls(), ElementsAre("setValueForCheckScreen closeApp", "loadAdmob"));
    EXPECT_FALSE(game.isAvail);
    EXPECT_TRUE(harness->engine().ended);
}

TEST_F(Popups, InAStepTheExitQuestionRatesStaysOrLeaves) {
    openStep("Chocolate_Candy1");
    harness->wait(3);
    // Counts the pictures on show before the popup, to be compared two seconds after it closes. A
    // step that took the closing as a cue to go on would have brought more.
    const std::size_t pictures = player->all("Ch_").size();
    harness->back();
    mark();
    player->tap("BT_Exit_Rateus.png");
    harness->wait(1);
    EXPECT_THAT(javaCalls(), ElementsAre("showMoreApps https://store"));
    mark();
    player->tap("web_close.png");
    EXPECT_THAT(whenGone("Alert_Exit.png"), About(0.25));
    harness->wait(2);
    EXPECT_EQ(player->all("Ch_").size(), pictures) << "closing a popup brought in another tool";

    harness->back();
    mark();
    player->tap("BT_Exit_No_now.png");
    EXPECT_FALSE(player->sees(kCover));
    EXPECT_THAT(when("scene", "LevelSelect"), ElementsAre(About(0)));

    // The popup closes during the fade, which must not cut level select's tour short.
    waitUntilSecond(1);
    harness->back();
    EXPECT_EQ(harness->scene(), "LevelSelect");
}

TEST_F(Popups, AHintThatComesUnderTheExitQuestionDoesNotLetASecondOneOpen) {
    openStep("Chocolate_Candy1");
    harness->wait(0.3);
    harness->back();
    // The hint arrives during these two seconds, while the exit question is open. The second back
    // key must still find the question in charge, so a single cover is expected.
    harness->wait(2);
    harness->back();
    EXPECT_EQ(player->all(kCover).size(), 1);
    player->tap("web_close.png");
    harness->wait(0.3);
    EXPECT_FALSE(player->sees(kCover));
    EXPECT_TRUE(player->finishScene());
}

TEST_F(Popups, TheVideoUnlocksAnItemUntilTheNextStart) {
    tapLockedMould();
    mark();
    player->tap("BT_video_ad.png");
    EXPECT_THAT(javaCalls(), ElementsAre("FaceBook_Reward"));
    EXPECT_FALSE(player->sees(kCover) || player->sees("video_btn_big.png"));
    // The same step now accepts a choice of mould, which leads to Gummy_Candy3_1 within a second.
    // While the item was locked, the tap on it led to the video popup.
    player->tap({290, 560});
    harness->wait(1);
    EXPECT_EQ(harness->scene(), "Gummy_Candy3_1");

    // A new launch forgets the unlocking, so the same tap brings the video popup up again.
    launch();
    tapLockedMould();
    EXPECT_TRUE(player->sees("Alert_video_ad.png"));
}

TEST_F(Popups, ALateRewardUnlocksButLeavesTheExitQuestionInCharge) {
    tapLockedMould();
    // The press alone closes the popup, before the finger is lifted. The item is still locked
    // three seconds later, since no reward has come by then.
    harness->down(player->where("web_close.png"));
    EXPECT_FALSE(player->sees(kCover));
    harness->up();
    harness->wait(3);
    EXPECT_TRUE(player->sees("video_btn_big.png"));

    harness->back();
    // The reward arrives while the exit question is open. It must unlock the item without handing
    // the input back to the step, or the next back key would open a second question.
    native::myCppFunction();
    harness->frame();
    harness->back();
    EXPECT_FALSE(player->sees("video_btn_big.png"));
    EXPECT_EQ(player->all("Alert_Exit.png").size(), 1);
}

using StepMenu = ScreenTest;

TEST_F(StepMenu, SlidesOutAndBackAndIsDeafWhileItMoves) {
    open("Chocolate_Candy7");
    EXPECT_FALSE(player->sees("BT_Home.png") || player->sees("BT_Sound.png"));
    click("BT_Menu.png");
    // At 0.1 seconds the buttons are still sliding. A tap that counted would add another
    // button.mp3 to the one from opening the menu.
    waitUntilSecond(0.1);
    for (const char* button : {"BT_Menu.png", "BT_Home.png", "BT_Sound.png"})
        player->tap(button);
    waitUntilSecond(0.25);
    EXPECT_THAT(all("sound"), ElementsAre("button.mp3"));
    EXPECT_THAT(player->where("BT_Home.png"), IsAt(178, 950));
    EXPECT_THAT(player->where("BT_Sound.png"), IsAt(288, 950));

    click("BT_Level_MoreApps.png");
    EXPECT_THAT(javaCalls(), ElementsAre("showMoreApps https://developer"));
    click("BT_Menu.png");
    EXPECT_THAT(whenGone("BT_Home.png"), About(0.2));
    EXPECT_FALSE(player->sees("BT_Sound.png"));
}

TEST_F(StepMenu, HomeAndNextSilenceTheStepAndSwitchOnce) {
    struct Way {
        const char* button;
        const char* scene;
        double seconds;
    };
    // With isDebug set, Next is there to be tapped without the step being played first.
    game.isDebug = true;
    for (const Way& way : {Way{"BT_Home.png", "LevelSelect", 0}, Way{"BT_Level_Next.png", "Gummy_Candy3", 0.4}}) {
        openStep("Gummy_Candy2");
        harness->wait(3);
        openMenu();
        // Gives the switch something to silence, as otherwise the check for looping effects would
        // pass without proving anything.
        audio().loopEffect("particle.mp3");
        click(way.button);
        EXPECT_FALSE(audio().isAnyEffectLooping());
        // The second tap and the back key come while the switch is under way. One sound and one
        // scene event show that they were ignored; Home switches at once and Next after 0.4
        // seconds.
        player->tap(way.button);
        harness->back();
        EXPECT_THAT(all("sound"), ElementsAre("button.mp3"));
        harness->wait(1);
        EXPECT_THAT(when("scene", way.scene), ElementsAre(About(way.seconds)));
    }
}

TEST_F(StepMenu, NextAppearsHalfASecondAfterTheSparkleWithStarsAndPraise) {
    openStep("Chocolate_Candy1");
    const auto hasSparkle = [] {
        // The sparkle is recognised by its place in the drawing order, a quad whose globalZ is
        // exactly 1.
        return std::ranges::any_of(stage().compose(), [](const Quad& quad) { return quad.globalZ == 1; });
    };
    ASSERT_TRUE(player->playUntil([this] { return player->sees("BT_Level_Next.png"); }));
    const std::vector<double> chimes = when("sound", "particle.mp3");
    // The last chime comes with the Next button and the one before it with the sparkle, so two are
    // needed before their distance of half a second can be taken.
    ASSERT_GE(chimes.size(), 2);
    EXPECT_THAT(chimes.back() - chimes.at(chimes.size() - 2), About(0.5));
    EXPECT_THAT(all("sound").back(),
                testing::AnyOf("awesome.mp3", "fabuslous.mp3", "fantastic.mp3", "have_so_much_funn.mp3",
                               "impressive.mp3", "nicework.mp3", "perfect-04.mp3", "thank_kindly.mp3", "woderful.mp3"));
    EXPECT_TRUE(hasSparkle());
}

// What one step must show and ask of Java when it opens. The defaults let a row leave out the
// height of the Next button, so only rows that differ from 830 give it.
struct Step {
    const char* name;
    const char* javaCalls;
    const char* background;
    const char* table;
    /// Empty for none.
    std::string story;
    std::string narration;
    /// Of the Next button, or 0 for none.
    int nextY = 830;
};

// Java calls are written in the order in which they are made, with one space between them, because
// they are compared as a single string.
const std::vector<Step> kSteps{
    {"Chocolate_Candy1", "showAd", "bg", "bg1_table", "story_candy_1", "chocolate_candy1"},
    {"Chocolate_Candy2", "showAd loadAdmob", "bg", "bg1_table", "story_candy_2", "chocolate_candy2"},
    {"Chocolate_Candy3", "showAd", "bg", "bg1_table", "story_candy_3", "chocolate_candy3"},
    {"Chocolate_Candy4", "showAd loadAdmob", "bg", "bg_table", "story_candy_4", "chocolate_candy4"},
    {"Chocolate_Candy5", "showAd", "bg", "bg1_table", "story_candy_5", "chocolate_candy5"},
    {"Chocolate_Candy6", "showAd loadAdmob", "bg", "bg_table", "story_candy_6", "chocolate_candy6"},
    {"Chocolate_Candy7", "hideAd", "bg", "bg_table", "", ""},
    {"Gummy_Candy1", "showAd", "bg1", "bg1_table", "story_sugar_1", "sugar_1"},
    {"Gummy_Candy2", "showAd loadAdmob", "bg", "bg1_table", "story_sugar_2", "sugar_2"},
    {"Gummy_Candy3", "showAd", "bg1", "bg1_table", "story_sugar_3", "sugar_3", 0},
    {"Gummy_Candy3_1", "showAd", "bg1", "bg1_table", "story_sugar_4", "sugar_4"},
    {"Gummy_Candy4", "showAd loadAdmob", "bg", "bg_table", "story_sugar_5", "sugar_5"},
    {"Gummy_Candy5", "showAd", "bg1", "bg1_table", "story_sugar_6", "sugar_6"},
    {"Gummy_Candy6", "hideAd loadAdmob", "bg", "bg_table", "story_sugar_7", "sugar_7"},
    {"LollyPop_Level_1", "showAd", "bg1", "bg1_table", "story_lolly_1", "lolly_1"},
    {"LollyPop_Level_2", "showAd loadAdmob", "bg", "bg1_table", "story_lolly_2", "lolly_2"},
    {"LollyPop_Level_3", "showAd", "bg1", "bg1_table", "story_lolly_3", "lolly_3", 0},
    {"LollyPop_Level_4", "showAd loadAdmob", "bg1", "bg1_table", "story_lolly_4", "lolly_4"},
    {"LollyPop_Level_5", "showAd", "bg", "bg_table", "story_lolly_5", "lolly_5"},
    {"LollyPop_Level_6", "hideAd loadAdmob", "bg", "bg_table", "story_lolly_6", "lolly_6", 840},
};

using EveryStep = ScreenTest;

TEST_F(EveryStep, StartsWithItsOwnAdsBackdropAndStory) {
    game.isDebug = true;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        mark();
        const double start = harness->now();
        open(step.name);
        std::string calls;
        // Keeps the Java calls made at the very moment the step opens. The times are compared
        // exactly, so a call made even a frame later is left out.
        for (const Event& event : harness->events)
            if (event.kind == "java" && event.seconds == start)
                calls += (calls.empty() ? "" : " ") + event.subject;
        EXPECT_EQ(calls, step.javaCalls);

        waitUntilSecond(1.1);
        // The block appears exactly in the steps whose first Java call is showAd, and must be
        // missing where the ad is hidden.
        EXPECT_EQ(player->sees("block_portraint.png"), calls.starts_with("showAd"));
        EXPECT_TRUE(player->sees(std::string(step.background) + ".png"));
        EXPECT_TRUE(player->sees(step.table));
        // A button that is not found becomes an empty Shown, whose box is centred on 0, 0. A nextY
        // of 0 therefore asks for no button at all.
        EXPECT_THAT(player->find("BT_Level_Next.png").value_or(Shown{}).box.centre(),
                    IsAt(step.nextY == 0 ? 0 : 710, step.nextY));
        EXPECT_EQ(player->sees(kCover), !step.story.empty());
        if (!step.story.empty()) {
            EXPECT_TRUE(player->sees(step.story + ".png"));
            EXPECT_THAT(all("sound"), Contains(step.narration + ".mp3"));
        }

        // By 12 seconds any story board has gone, so the back key reaches the step itself and
        // opens the exit question.
        waitUntilSecond(12);
        harness->back();
        EXPECT_TRUE(player->sees("Alert_Exit.png"));
    }
}

} // namespace
} // namespace larder
