// The lists of chocolates, colours and moulds: their locks, their hints, and what becomes of each choice.

#include "support/StepTest.h"

#include "app/NativeMethods.h"

namespace larder {
namespace {

using namespace beat;
using testing::Contains;

constexpr const char* kOffer = "Alert_video_ad.png";
constexpr const char* kColours = "lolly1_color_bottle%d_1.png";
constexpr const char* kChocolates = "Ch_screen5_chocolate_thumb%d.png";

// One list to choose from, and where its choice is kept. Odd items are locked, each by its own
// video: item n has lock `firstLock` + (n - 1) / 2, so the gummy moulds 1, 3 and 5 have 14, 15 and
// 16. The two colour lists share their locks and their field of GameState; the mould lists share
// neither.
struct List {
    const char* step;
    const char* pattern;
    int count;
    int firstLock;
    const char* tapSound;
    int GameState::*choice;
};

constexpr List kChocolateList{"Chocolate_Candy5", kChocolates, 8, 71, "button.mp3", &GameState::Selected_Chocolate};
constexpr List kGummyColours{"Gummy_Candy1", kColours, 8, 1, "particle.mp3", &GameState::Selected_LollyPop_color};
constexpr List kLollipopColours{
    "LollyPop_Level_1", kColours, 8, 1, "particle.mp3", &GameState::Selected_LollyPop_color};
constexpr List kGummyMoulds{"Gummy_Candy3", "gummy_mold%d.png", 5, 14, "particle.mp3", &GameState::Selected_CandyShape};
constexpr List kLollipopMoulds{
    "LollyPop_Level_3", "lolly2_mold%d.png", 5, 11, "particle.mp3", &GameState::Selected_LollyPop_Shape};

class Choosing : public StepTest {
protected:
    /// Plays the step until its list starts to come in.
    void approach(const List& list) {
        begin(list.step);
        // Compares pointers, not text. That works because both colour lists were made from
        // kColours itself; a literal with the same words might not match.
        const bool afterPours = list.pattern == kColours;
        const double opened = harness->now();
        const auto isComing = [&] {
            // The events may still hold the voice of an earlier round, so only one after this
            // opening counts.
            const std::vector<double> voices = player->times("sound", "choose your flavour.mp3");
            return !afterPours || (!voices.empty() && voices.back() > opened);
        };
        ASSERT_TRUE(player->playUntil(isComing));
    }

    /// And until it has come to rest.
    void reach(const List& list) {
        approach(list);
        // Outlasts the hint that the list scrolls: for the colours that is over 2.9 seconds after
        // the voice.
        harness->wait(3.5);
    }

    /// Scrolled away or not.
    long badges() {
        return std::ranges::count_if(harness->look(),
                                     [](const Shown& shown) { return shown.file.starts_with("video_btn"); });
    }

    void unlock(const List& list, int item) {
        reach(list);
        pick(list.pattern, item);
        watchVideo();
    }

    void expectOffer(const List& list, int item) {
        pick(list.pattern, item);
        EXPECT_TRUE(player->sees(kOffer));
        EXPECT_EQ(game.requestVideoItemIndex, list.firstLock + (item - 1) / 2);
        EXPECT_THAT(logged, Contains(numbered("Tag=%d", item)));
        EXPECT_FALSE(takesInput());
    }

    /// Plays the running step to its end, and answers every picture that showed on the way.
    std::set<std::string> picturesToTheEnd() {
        std::set<std::string> pictures;
        EXPECT_TRUE(player->playUntil([&, step = harness->scene()] {
            // An empty name matches every picture. The look that finds the next scene is added
            // too, so the set may hold a few pictures of that one.
            for (const Shown& shown : player->all(""))
                pictures.insert(shown.file);
            return harness->scene() != step;
        })) << harness->scene();
        return pictures;
    }
};

TEST_F(Choosing, EvenItemsAreFreeAndEachOddOneOpensWithItsOwnVideo) {
    for (const List& list : {kChocolateList, kGummyColours, kLollipopColours, kGummyMoulds, kLollipopMoulds}) {
        // A launch closes the locks again, or the lollipop's colours would come already unlocked
        // by the gummy's.
        launch();
        for (int item = 1; item <= list.count; ++item) {
            SCOPED_TRACE(numbered(list.pattern, item));
            reach(list);
            // Cleared after the step is up, so a choice below can only come from this round's tap.
            game.*list.choice = 0;
            // The odd items before this one are already open, item / 2 of them: at item 5 of 8, 4
            // - 2 = 2 badges are left.
            const int stillLocked = (list.count + 1) / 2 - item / 2;
            EXPECT_EQ(badges(), stillLocked);
            if (item % 2 == 1) {
                expectOffer(list, item);
                // Closing the offer must not open the lock, so the same tap brings the same offer
                // once more.
                player->tap("web_close.png");
                EXPECT_FALSE(player->sees(kOffer));
                awaitInput();

                expectOffer(list, item);
                watchVideo();
                EXPECT_FALSE(player->sees(kOffer));
                EXPECT_EQ(badges(), stillLocked - 1);
                EXPECT_EQ(game.*list.choice, 0) << "the video only unlocks it";
            }
            pick(list.pattern, item);
            expectTimeline({sound(0, list.tapSound)});
            ASSERT_EQ(game.*list.choice, item);
            harness->wait(1.5);
        }
    }
}

TEST_F(Choosing, ColoursAreUnlockedForBothCandiesMouldsForOneAndNothingPastARestart) {
    unlock(kGummyColours, 3);
    unlock(kGummyMoulds, 1);

    reach(kLollipopColours);
    // Item 3 was unlocked in the gummy's list, so 3 of the 4 locks are left here; of the gummy's
    // three mould locks, counted further down, 2 are left.
    EXPECT_EQ(badges(), 3);
    pick(kColours, 3);
    EXPECT_EQ(game.Selected_LollyPop_color, 3);
    reach(kLollipopMoulds);
    expectOffer(kLollipopMoulds, 1);

    // Opened without playing past the story board, unlike `reach`, so the badges are counted while
    // it still covers the step.
    open(kGummyMoulds.step);
    EXPECT_EQ(badges(), 2);
    EXPECT_FALSE(takesInput()) << "the story board is still up";

    launch();
    reach(kGummyColours);
    EXPECT_EQ(badges(), 4);
    expectOffer(kGummyColours, 3);
}

TEST_F(Choosing, ARewardThatComesAfterTheOfferWasClosedStillUnlocks) {
    reach(kChocolateList);
    expectOffer(kChocolateList, 3);
    player->tap("web_close.png");
    harness->wait(1);
    // The call that Java makes for a reward. `requestVideoItemIndex` still names the item, though
    // its offer is gone; the frame lets the list show the change.
    native::myCppFunction();
    harness->frame();
    EXPECT_EQ(badges(), 3);
    pick(kChocolates, 3);
    EXPECT_EQ(game.Selected_Chocolate, 3);
}

TEST_F(Choosing, TheChocolatesAreDeafWhileTheirPanelLeaves) {
    reach(kChocolateList);
    pick(kChocolates, 2);
    harness->wait(0.05);
    // The input is on, so it is the list itself that has to refuse the second tap.
    ASSERT_TRUE(takesInput());
    press(player->where(numbered(kChocolates, 4)));
    expectTimeline({appears(0, "Ch_screen5_plate_chocolate_2.png")});
    EXPECT_EQ(game.Selected_Chocolate, 2);
    EXPECT_TRUE(player->finishScene());
}

TEST_F(Choosing, ASecondColourCannotBeChosenWhenTheScrollHintGivesTheInputBack) {
    for (const List& list : {kGummyColours, kLollipopColours}) {
        approach(list);
        awaitInput();
        // The hint is then on its way back, with 0.2 s to go.
        harness->wait(2);
        player->tap(numbered(kColours, 2));
        // Choosing turns the input off, but the hint, still running, turns it on when it ends.
        // From then on the list alone has to refuse: 4 is free and 3 is locked, and neither a
        // choice nor an offer may follow.
        ASSERT_FALSE(takesInput());
        awaitInput();
        for (const int another : {4, 3}) {
            press(player->where(numbered(kColours, another)));
            expectTimeline({inputBack(0)});
        }
        EXPECT_EQ(game.Selected_LollyPop_color, 2);
        EXPECT_TRUE(player->finishScene());
    }
}

TEST_F(Choosing, EachMouldListShowsThatItScrollsAfterItsFirstThreePopupsEver) {
    // The list is 2750 wide in a design of 768, so at its far end the first mould stands 1982
    // further left than at rest.
    const auto expectHint = [&](const List& list) {
        const std::string first = numbered(list.pattern, 1);
        expectTimeline({arrives(1.5, first, layout->byHeight({290 - (2750 - 768), 560})),
                        arrives(2.5, first, layout->byHeight({290, 560})), inputBack(2.5)});
    };
    // Each list counts its own hints in the settings, where the count outlasts a launch. The
    // popups are the story board and the question whether to leave: two in the first launch, one
    // in the second. The next story board then brings no hint, and the input is on at once.
    for (const auto& [list, counter] : {std::pair{kGummyMoulds, "isMoldScroll1"}, {kLollipopMoulds, "isMoldScroll"}}) {
        launch(kPhone);
        begin(list.step);
        expectHint(list);
        askToLeaveAndStay();
        expectHint(list);

        launch(kPhone);
        begin(list.step);
        expectHint(list);
        begin(list.step);
        EXPECT_TRUE(takesInput());
        harness->wait(1);
        expectAt(numbered(list.pattern, 1), layout->byHeight({290, 560}));
        EXPECT_EQ(settings().getInt(counter), 3);
    }
}

TEST_F(Choosing, AMouldLeadsStraightOnAndIsChosenOnce) {
    for (const auto& [list, next] :
         {std::pair{kGummyMoulds, "Gummy_Candy3_1"}, {kLollipopMoulds, "LollyPop_Level_4"}}) {
        launch();
        reach(list);
        pick(list.pattern, 4);
        const Point mould = player->where(numbered(list.pattern, 4));
        // Pressed and lifted in turn, a frame each, while the mould leads on; a second choice
        // would add a second sound.
        bool down = false;
        expectTimeline({sound(0, "particle.mp3"), flows(0, "particle_confetti.png"), scene(0.5, next)},
                       [&] { (down = !down) ? harness->down(mould) : harness->up(); });
        // 4 for the chosen one, and the 1 that a launch leaves in the other.
        EXPECT_EQ(game.Selected_CandyShape + game.Selected_LollyPop_Shape, 4 + 1) << "the other candy's is untouched";
    }
    EXPECT_THAT(logged, Contains("Selected_LollyPop_Shape=4"));
}

TEST_F(Choosing, EveryChocolateCarriesThroughToTheGlaze) {
    for (int chocolate = 1; chocolate <= 8; ++chocolate) {
        begin("Chocolate_Candy5");
        player->wishes.chocolate = chocolate;
        // Each call plays one step, so the first covers Chocolate_Candy5 and the second the step
        // after it.
        const std::set<std::string> melting = picturesToTheEnd();
        const std::set<std::string> glazing = picturesToTheEnd();
        for (const char* pattern :
             {"Ch_screen5_plate_chocolate_%d.png", "Ch_screen5_mix_ani_%d.png", "Ch_screen5_mix_ani_%d_4.png"})
            EXPECT_THAT(melting, Contains(numbered(pattern, chocolate)));
        for (const char* pattern :
             {"Ch_screen6_color_bottle_%d.png", "Ch_screen6_color_bottle_%d_1.png", "Ch_screen6_color_%d.png"})
            EXPECT_THAT(glazing, Contains(numbered(pattern, chocolate)));
        harness->wait(0.5);
        EXPECT_EQ(harness->scene(), "Chocolate_Candy7");
        EXPECT_TRUE(player->sees(numbered("Ch_screen6_color_%d.png", chocolate)));
    }
}

/// By colour.
class EveryColour : public Choosing, public testing::WithParamInterface<int> {
protected:
    /// `patterns` have "%d" for the shape, then for the colour.
    void expectInEveryShape(const char* mouldStep, const std::vector<std::vector<const char*>>& patternsByStep,
                            const char* candyPattern) {
        // The inner lists follow the steps after the mould's in the order of play, as each one is
        // checked against one step played to its end. The colour isn't set here: it is the one
        // that `cookSyrup` left in the game.
        for (int shape = 1; shape <= 5; ++shape) {
            player->wishes.shape = shape;
            begin(mouldStep);
            ASSERT_TRUE(player->finishScene());
            for (const std::vector<const char*>& patterns : patternsByStep) {
                const std::set<std::string> pictures = picturesToTheEnd();
                for (const char* pattern : patterns)
                    EXPECT_THAT(pictures, Contains(numbered(pattern, shape, GetParam())));
            }
            harness->wait(6);
            player->tap(numbered(candyPattern, shape, GetParam()));
            EXPECT_TRUE(player->sees("candy_2.png") || player->sees("sprinkle_2.png")) << "shape " << shape;
        }
    }

    void cookSyrup(const char* firstStep, const char* syrupPattern) {
        begin(firstStep);
        player->wishes.colour = GetParam();
        EXPECT_THAT(picturesToTheEnd(), Contains(numbered("lolly1_color_drop%d.png", GetParam())));
        EXPECT_THAT(picturesToTheEnd(), Contains(numbered(syrupPattern, GetParam())));
    }
};

TEST_P(EveryColour, MakesAGummyOfEveryShape) {
    cookSyrup("Gummy_Candy1", "gummy1_color%d_3.png");
    expectInEveryShape("Gummy_Candy3",
                       {{"gummy_mold%d_color%d.png"},
                        {"gummy_mold%d_liquid%d.png", "gummy_mold%d_fridge%d.png"},
                        {"gummy_candy%d_%d.png"}},
                       "gummy_candy%d_%d.png");
}

TEST_P(EveryColour, MakesALollipopOfEveryShape) {
    cookSyrup("LollyPop_Level_1", "lolly1_color%d_3.png");
    expectInEveryShape("LollyPop_Level_3",
                       {{"lolly2_shape%d_%d.png"}, {"lolly3_shape%d_1_%d.png", "lolly3_shape%d_2_%d.png"}},
                       "lolly4_shape%d_%d.png");
}

// Range leaves out its end, so this is 1 to 8.
INSTANTIATE_TEST_SUITE_P(Colours, EveryColour, testing::Range(1, 9), testing::PrintToStringParamName());

} // namespace
} // namespace larder
