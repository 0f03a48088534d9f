// The steps that are played with tools, move by move: what is seen and heard after each move, and when.

#include "support/StepTest.h"

namespace larder {
namespace {

using namespace beat;
using testing::Contains;
using testing::StartsWith;

constexpr const char* kChime = "particle.mp3";
// One jug in three pictures: the one that is on screen tells whether it rests, is held or pours.
constexpr const char* kRestingJug = "lolly1_water2.png";
constexpr const char* kHeldJug = "lolly1_water1.png";
constexpr const char* kPouringJug = "lolly1_water3.png";
constexpr const char* kSpoon = "Ch_screen2_spoon.png";
constexpr const char* kSpoonInBowl = "Ch_screen2_spoon1.png";
constexpr const char* kLadle = "lolly_spoon.png";
constexpr const char* kStick = "lolly2_stick.png";

/// A sound that starts again with the first frame after each pause, until `end`.
Beats repeated(const std::string& file, double pause, double end) {
    // A new start waits for the next frame, so the pause is rounded up to whole frames. With
    // frames of a sixtieth, 1.56 seconds are 93.6 frames, thus 94, or 1.567 seconds; stirring for
    // 9.9 seconds is then heard 7 times. A start that would fall on `end` or later is left out.
    const double period = std::ceil(pause / Harness::kFrame) * Harness::kFrame;
    Beats beats;
    for (int round = 0; round * period < end; ++round)
        beats.push_back(sound(round * period, file));
    return beats;
}

// Shared moves and measures for the steps that are played with tools. A test alternates between a
// move, such as `take` or `dropAt`, and `expectTimeline`, whose seconds count from that move.
// Positions given through `at` follow the layout of the surface, lengths given through `art` the
// scale of the pictures; the two can differ from one screen to another, which is why `over` mixes
// them.
class Cooking : public ShapedStepTest {
protected:
    /// Picks a tool up, and checks the sound and where the hand goes.
    void take(std::string_view tool, const std::string& pickUpSound, Point hand) {
        // Before the touch, so that the sound and the hand's jump to the tool's target count from
        // 0.
        startClock();
        grab(tool);
        expectTimeline({sound(0, pickUpSound), handAt(0, hand)});
    }

    /// The box around a picture that is drawn at some scale and angle.
    Size sizeOf(const std::string& file, Scale scale, float degrees = 0) {
        // The box grows as the picture turns: one of 100 by 50 at 90 degrees measures 50 by 100.
        // Only its width and height are used, so where the picture stands doesn't matter.
        const Box box = Transform::placing({}, scale, degrees, {})(Box::of(Sprite(file).size));
        return art({box.width(), box.height()});
    }

    /// Where something pours or points from: at the art's own distance from the column that it is aimed at.
    Point over(float column, Point pose) const { return at(column, pose.y) + Point{art(pose.x - column), 0}; }

    /// A point of a picture's own space.
    Point on(std::string_view name, Point local) {
        // Counts from the lower left corner of the first picture of that name, in units of the
        // art. This holds only while the picture is upright and at its full size, because its own
        // scale isn't taken into account; with no such picture, `at` throws.
        const Box box = player->all(name).at(0).box;
        return Point{box.left, box.bottom} + local * art(1);
    }
};

// ---- Pouring

TEST_P(Cooking, WaterSugarAndChocolateGoIntoTheBowl) {
    const std::string smallBowl = "Ch_screen1_sugar_bowl.png";
    // Sugar and chocolate come in the same small bowl, so the beats are shared, all moved by `t`.
    // `untilOffered` counts from the voice: with 7.7 and 0.98 the bowl can be taken at 7.7 + 0.4 +
    // 0.98 = 9.08.
    const auto helpingComes = [&](double t, const std::string& voice, double untilOffered) {
        return Beats{sound(t + 0.4, voice), arrives(t + 0.8, smallBowl, at(624, 753))} +
               offered(t + 0.4 + untilOffered, at(600, 924));
    };
    // Falls for five seconds, from 0.4 to 5.4. At that one moment the loop stops, the contents
    // leave the small bowl and show in the big one, and the success is marked. Then the bowl goes
    // home and on by 900 to the right, out of the design's 768.
    const auto helpingFalls = [&](const std::string& loop, const std::string& grain, const std::string& what) {
        return Beats{sound(0.4, loop),
                     flows(0.4, grain),
                     arrives(0.5, smallBowl, over(384, {477, 692})),
                     driesUp(5.4, grain),
                     loopEnds(5.4),
                     vanishes(5.4, "Ch_screen1_" + what),
                     opaque(5.4, "Ch_screen1_bowl_" + what),
                     arrives(6.2, smallBowl, at(624, 753)),
                     arrives(7.2, smallBowl, at(1524, 753))} +
               success(5.4);
    };

    begin("Chocolate_Candy1", 446);
    expectAt("Ch_screen1_bowl.png", at(384, 446));
    expectTimeline(Beats{sound(0.4, "Add water in bowl.mp3"), arrives(0.8, kRestingJug, at(615, 776))} +
                   offered(1.7, at(600, 924)));

    take(kRestingJug, "button.mp3", at(364, 770));
    EXPECT_TRUE(player->sees(kHeldJug));
    dropAt(at(364, 689));
    // The water runs from 0.6 to 5.6, and the bowl's water is complete as it ends. The jug changes
    // back to its held picture, goes home by 6.7 and out by one design width, 615 + 768 = 1383, at
    // 7.7. The clock isn't started anew, so the sugar's beats are counted from this same drop.
    expectTimeline(Beats{arrives(0, kPouringJug, over(384, {504, 793})), vanishes(0, kHand),
                         measures(0.5, kPouringJug, sizeOf(kRestingJug, 1, -60)), sound(0.6, "pouring_juice.mp3"),
                         flows(0.6, "particle_drop.png"), driesUp(5.6, "particle_drop.png"), loopEnds(5.6),
                         opaque(5.6, "Ch_screen1_bowl_water.png"), appears(6.2, kHeldJug),
                         arrives(6.7, kRestingJug, at(615, 776)), arrives(7.7, kRestingJug, at(1383, 776))} +
                   success(5.6) + helpingComes(7.7, "Add sugar.mp3", 0.98));

    take(smallBowl, "button.mp3", at(364, 770));
    dropAt(at(380, 607));
    // The bowl is out of view at 7.2, when the chocolate appears in it, so it comes back refilled.
    expectTimeline(helpingFalls("add_powder.mp3", "particle_sugar.png", "sugar.png") +
                   Beats{appears(7.2, "Ch_screen1_chocolate.png")} + helpingComes(7.2, "add chocolate.mp3", 0.84));

    take(smallBowl, "button.mp3", at(364, 770));
    dropAt(at(380, 607));
    expectTimeline(helpingFalls("add butter.mp3", "Ch_screen5_chocolate_0.png", "chocolate.png") + finish(7.2));
    expectNextLeadsTo("Chocolate_Candy2");
}

TEST_P(Cooking, TheGlazeIsPouredAndTheStepMovesOnByItself) {
    const std::string open = "Ch_screen6_color_bottle_4.png";
    const std::string closed = "Ch_screen6_color_bottle_4_1.png";
    // Before `begin`: the number is part of the picture names that the step shows.
    game.Selected_Chocolate = 4;
    begin("Chocolate_Candy6");
    expectTimeline(Beats{arrives(0.7, open, at(679, 616))} + offered(0.7, at(667, 825)));

    take(open, "button.mp3", at(369, 738));
    dropAt(at(391, 631));
    // Poured at -100 degrees, from 0.5 to 5.5. The bottle comes home closed, and no finish is
    // expected: one second after it has left, at 9.2, the next scene comes by itself.
    expectTimeline(Beats{arrives(0, open, over(389, {544, 790})), measures(0.5, open, sizeOf(open, 1, -100)),
                         sound(0.5, "pouring_juice.mp3"), appears(0.5, "Ch_screen6_color_ani_4"),
                         vanishes(5.5, "Ch_screen6_color_ani_4"), loopEnds(5.5), opaque(5.5, "Ch_screen6_color_4.png"),
                         arrives(6.7, closed, at(679, 616)), arrives(8.2, closed, at(1447, 616)),
                         scene(9.2, "Chocolate_Candy7")} +
                   success(7.2));
}

// The first step of the gummy and of the lollipop: both take water, sugar and a colour from the
// same places. They differ in the gelatine, which only the gummy has, in when the input comes on,
// and in when the sugar's chime sounds, so those stay with the tests. The methods have to be
// called in the order of play, as each leaves off where the next picks up.
class Syrup : public Cooking {
protected:
    static constexpr const char* kBag = "lolly_sugar1.png";
    static constexpr const char* kPickUp = "tool_pick_up.mp3";

    /// Up to the drop of the sugar.
    void pourWater() {
        // Ends with the sugar let go, not with the water: the bag is offered at 8, and its fall is
        // left to the caller because its end differs.
        take(kRestingJug, kPickUp, at(380, 600));
        dropAt(at(355, 650));
        expectTimeline(Beats{arrives(0, kHeldJug, over(367, {495, 744})), appears(0.5, kPouringJug),
                             sound(1.2, "pouring_juice.mp3"), flows(1.2, "particle_drop.png"),
                             driesUp(6.2, "particle_drop.png"), loopEnds(6.2), opaque(6.2, "lolly1_bowl_water.png"),
                             sound(6.4, kChime), appears(6.4, kHeldJug), arrives(6.9, kRestingJug, at(650, 785)),
                             arrives(7.4, kRestingJug, at(1418, 785)), sound(7.8, "Add sugar.mp3"),
                             arrives(8, kBag, at(608, 767))} +
                       offered(8, at(620, 950)));

        take(kBag, kPickUp, at(380, 600));
        // Input that is still on shows that nothing has been accepted yet: a tool that reaches its
        // target turns it off.
        harness->move(at(300, 650));
        EXPECT_TRUE(takesInput()) << "it is the bag's corner that counts, not the finger";
        dropAt(at(455, 750));
    }

    // No `offered` here, only the hand: the gummy's input comes on at 1.1, the lollipop's isn't
    // tied to a beat, and each test adds what it needs.
    Beats jugComes() {
        return {sound(0.4, "Add water in bowl.mp3"), arrives(0.8, kRestingJug, at(650, 785)),
                handAt(0.8, at(655, 950))};
    }

    // Sound and grains both last four seconds but start apart, at 0.25 and 0.4. `burst` is when
    // the chime sounds: 5.45 for the gummy, as the bag is home, 5.95 for the lollipop, as it is
    // out of view.
    Beats sugarFalls(double burst) {
        return {arrives(0.25, kBag, over(367, {425, 705})),
                sound(0.25, "put_sugar.mp3"),
                flows(0.4, "particle_sugar.png"),
                loopEnds(4.25),
                driesUp(4.4, "particle_sugar.png"),
                vanishes(4.4, "lolly_sugar2.png"),
                opaque(4.4, "lolly1_bowl_sugar.png"),
                arrives(5.45, kBag, at(608, 767)),
                sound(burst, kChime),
                arrives(5.95, kBag, at(1376, 767))};
    }

    /// It shows that it scrolls, and can be tapped meanwhile.
    Beats listComes(double t) {
        // The row is 1275 wide in a design of 768, so the hint takes the first bottle 507 to the
        // left, from 120 to -387, and back. The input is on from `t` + 1.1, over two seconds
        // before the row rests.
        const std::string first = "lolly1_color_bottle1_1.png";
        return {sound(t + 0.4, "choose your flavour.mp3"), arrives(t + 0.8, first, at(120, 830)), inputBack(t + 1.1),
                arrives(t + 2.3, first, at(120 - (1275 - 768), 830)), arrives(t + 3.3, first, at(120, 830))};
    }

    void chooseAndPourColour() {
        const std::string resting = "lolly1_color_bottle4_1.png";
        const std::string held = "lolly1_color_bottle4_2.png";
        // An even one, so that no video has to be watched first.
        pick("lolly1_color_bottle%d_1.png", 4);
        EXPECT_THAT(logged, Contains("Selected_LollyPop_color=4"));
        expectTimeline(
            Beats{sound(0, kChime), flows(0, "particle_confetti.png"),
                  arrives(1, "lolly1_color_bottle2_1.png", layout->byHeight({270, 1500}) + Point{0, art(150)}),
                  sound(1.4, "add flavour.mp3"), arrives(1.6, resting, at(650, 785))} +
            offered(1.8, over(650, {630, 975})));

        take(resting, kPickUp, at(380, 600));
        dropAt(at(355, 650));
        // Poured at -80 degrees for three seconds, from 0.5 to 3.5. By then the drop in the bowl
        // has grown to its full size, and the chime follows 0.2 later.
        expectTimeline(
            Beats{praise(0), arrives(0.25, held, over(367, {586, 727})), measures(0.5, held, sizeOf(held, 1, -80)),
                  sound(0.5, "pouring_juice.mp3"), appears(0.5, "lolly1_color_ani4_1.png"),
                  appears(0.7, "lolly1_color_ani4_2.png"), vanishes(3.5, "lolly1_color_ani4"), loopEnds(3.5),
                  measures(3.5, "lolly1_color_drop4.png", sizeOf("lolly1_color_drop4.png", 1)), sound(3.7, kChime),
                  arrives(4.45, resting, at(650, 785)), arrives(4.7, resting, at(1418, 785))} +
            finish(4.7));
    }
};

TEST_P(Syrup, TheGummysTakesWaterSugarGelatineAndAColour) {
    const std::string packet = "gummy_gelatine1.png";
    begin("Gummy_Candy1", 435);
    expectTimeline(jugComes() + Beats{inputBack(1.1)});
    pourWater();
    expectTimeline(sugarFalls(5.45) + Beats{sound(6.35, "add gelatin.mp3"), arrives(6.55, packet, at(608, 767))} +
                   offered(6.55, at(600, 950)));

    take(packet, kPickUp, at(380, 600));
    dropAt(at(308, 608));
    expectTimeline(Beats{arrives(0, packet, over(367, {563, 609})), measures(0.5, packet, sizeOf(packet, 1, -50)),
                         sound(0.5, "put_sugar.mp3"), flows(0.5, "particle_gelatine.png"), loopEnds(4.5),
                         driesUp(4.5, "particle_gelatine.png"), opaque(4.5, "bowl_gelatine.png"),
                         arrives(5.7, packet, at(608, 767)), arrives(6.2, packet, at(1376, 767)), sound(6.2, kChime)} +
                   listComes(6.2));
    chooseAndPourColour();
    expectNextLeadsTo("Gummy_Candy2");
}

TEST_P(Syrup, TheLollipopsTakesWaterSugarAndAColour) {
    begin("LollyPop_Level_1", 435);
    expectTimeline(jugComes());
    // The input comes on once more shortly after the hand; this lets that pass before the jug is
    // taken.
    harness->wait(0.3);
    pourWater();
    expectTimeline(sugarFalls(5.95) + listComes(5.95));
    chooseAndPourColour();
    expectNextLeadsTo("LollyPop_Level_2");
}

// ---- The stoves

class Stoves : public Cooking {
protected:
    // One drawing of a stove. `left`, `right` and `y` give the knob's slot in the stove picture's
    // own space; `column` is the stove's place in the design, from which the hand keeps the art's
    // distance.
    struct Stove {
        const char* picture;
        const char* knob;
        const char* flame;
        float left;
        float right;
        float y;
        float column;
    };
    static constexpr Stove kBig{
        "Ch_screen2_stove.png", "Ch_screen2_stove_button.png", "Ch_screen2_stove_fire.png", 220, 367, 58, 387};
    static constexpr Stove kSmall{
        "Ch_screen5_stove.png", "Ch_screen5_stove_2.png", "Ch_screen5_stove_1.png", 178, 290, 48, 390};

    /// First to just short of the threshold, then across it. The clock starts there.
    Beats turnKnob(const Stove& stove, bool turnsOn, float threshold) {
        // Works towards `forward`, 1 for on and -1 for off, so one path serves both. Half a unit
        // decides: for on at 350 the knob stops at 349.5 and nothing happens, then at 350.5 it
        // takes; for off at 235 these are 235.5 and 234.5.
        const auto slot = [&](float x) { return on(stove.picture, {x, stove.y}); };
        const float forward = turnsOn ? 1 : -1;
        const float end = turnsOn ? stove.right : stove.left;
        grab(stove.knob);
        // The finger is 200 above the slot, and the knob follows it sideways only.
        harness->move(slot(threshold - forward / 2) + Point{0, art(200)});
        EXPECT_THAT(logged.back(), StartsWith("value is "));
        // A finger that overshoots the slot leaves the knob behind.
        harness->move(slot(end + forward));
        letGo();
        expectTimeline(offered(0, over(stove.column, {turnsOn ? 325.0f : 425.0f, 334})));
        expectAt(stove.knob, slot(threshold - forward / 2));

        grab(stove.knob);
        dropAt(slot(threshold + forward / 2));
        // Handed back, not checked, so that the caller can add what this turn sets off on the same
        // clock. Past the threshold the knob runs to the end of its slot by itself, and the flame
        // takes half a second.
        return success(0) + Beats{arrives(0, stove.knob, slot(end)), vanishes(0, kHand),
                                  turnsOn ? opaque(0.5, stove.flame) : vanishes(0.5, stove.flame)};
    }

    /// A move in every frame, which counts ten times a second.
    void stir(const Stove& stove, Point overBowl, const std::map<int, std::string>& frames) {
        // The first move counts at once, so count n falls at (n - 1) / 10 seconds: with 100 as the
        // last key the stirring is done at 9.9. The keys of `frames` are counts, and there must be
        // one at least. Afterwards the spoon goes home and out, and the hand points to the knob
        // that turns the stove off.
        const double done = (frames.rbegin()->first - 1) * 0.1;
        Beats beats = repeated("yogurt.mp3", 1.56, done) + success(done + 0.5) +
                      offered(done + 1.5, over(stove.column, {425, 334})) +
                      Beats{appears(0, kSpoonInBowl), appears(done, kSpoon), arrives(done + 0.5, kSpoon, at(431, 710)),
                            arrives(done + 1.5, kSpoon, at(1199, 710))};
        for (const auto& [count, picture] : frames)
            beats.push_back(appears((count - 1) * 0.1, picture));
        // Before the clock, so that 0 is the first move and not the touch.
        grab(kSpoon);
        startClock();
        expectTimeline(beats, [&] { harness->move(overBowl); });
        harness->up();
    }

    void beginStirring() {
        begin("Chocolate_Candy2", 512);
        ASSERT_TRUE(player->playUntil([&] { return player->sees(kSpoon); }));
        awaitOffer();
    }
};

TEST_P(Stoves, EachCandyMeltsAtItsOwnCountsBetweenItsOwnThresholds) {
    // One candy's stove step: which bowl stands on the stove, at which points of the slot the fire
    // takes and goes out, and how many pictures the mixture has. The colour, 6, is part of the
    // names of the gummy's and the lollipop's mixtures.
    struct Case {
        const char* step;
        const char* bowl;
        float onAt;
        float offAt;
        const char* mixture;
        int pictures;
        const char* next;
    };
    game.Selected_LollyPop_color = 6;
    for (const Case& candy : {
             Case{"Chocolate_Candy2", "Ch_screen1_bowl", 350, 235, "Ch_screen2_mix_ani%d.png", 5, "Chocolate_Candy3"},
             Case{"Gummy_Candy2", "lolly1_bowl", 358, 228, "gummy1_color6_%d.png", 3, "Gummy_Candy3"},
             Case{"LollyPop_Level_2", "lolly1_bowl", 350, 235, "lolly1_color6_%d.png", 3, "LollyPop_Level_3"},
         }) {
        const std::string bowl = candy.bowl;
        begin(candy.step, 512);
        expectTimeline({arrives(0.7, bowl + ".png", at(383, 514)), handAt(0.7, over(387, {325, 334}))});
        harness->wait(0.3);
        expectAt(kBig.picture, at(387, 512));
        expectAt(bowl + "_water.png", at(383, 514));

        expectTimeline(turnKnob(kBig, true, candy.onAt) + Beats{arrives(1.45, kSpoon, at(431, 710))} +
                       offered(1.45, over(431, {364, 770})));
        std::map<int, std::string> frames;
        // A picture every 20 counts: the chocolate's fifth comes at count 100, after 9.9 seconds,
        // the candies' third at 60, after 5.9.
        for (int picture = 1; picture <= candy.pictures; ++picture)
            frames[20 * picture] = numbered(candy.mixture, picture);
        stir(kBig, at(420, 600), frames);
        // The underscore leaves the bowl's own picture out of the match.
        EXPECT_FALSE(player->sees(bowl + "_")) << "the ingredients have melted";

        expectTimeline(turnKnob(kBig, false, candy.offAt) + finish(0.75));
        expectNextLeadsTo(candy.next);
    }
}

TEST_P(Stoves, TheChosenChocolateIsTippedInAndMelted) {
    const std::string plate = "Ch_screen5_chocolate_plate.png";
    const std::string panel = "decoration_grid1.png";
    begin("Chocolate_Candy5", 443);
    expectTimeline(Beats{arrives(0.7, "Ch_screen5_bowl.png", at(386, 452)), arrives(1.1, panel, at(388, 783))} +
                   offered(1.1, at(319, 917)));

    pick("Ch_screen5_chocolate_thumb%d.png", 4);
    expectTimeline({sound(0, "button.mp3"), vanishes(0, kHand), arrives(0.5, panel, at(388, 1683)),
                    arrives(1, plate, at(649, 758)), handAt(1, at(597, 957))});
    harness->wait(0.3);

    take(plate, "button.mp3", at(369, 738));
    dropAt(at(322, 605));
    // Tips from 0.4 to 3.9. The plate returns 10 higher than it stood, at 768, and only comes down
    // to 758 again on its way out.
    expectTimeline(Beats{sound(0.4, "add butter.mp3"), flows(0.4, "Ch_screen5_chocolate_4.png"),
                         arrives(0.5, plate, over(386, {435, 672})), driesUp(3.9, "Ch_screen5_chocolate_4.png"),
                         loopEnds(3.9), vanishes(3.9, "Ch_screen5_plate_chocolate_4.png"),
                         opaque(3.9, "Ch_screen5_mix_ani_4.png"), arrives(4.7, plate, at(649, 768)),
                         arrives(5.7, plate, at(1549, 758))} +
                   success(3.9) + offered(5.7, over(390, {325, 334})));

    expectTimeline(turnKnob(kSmall, true, 270) +
                   Beats{arrives(0.75, "web_close.png", at(377, 412)), arrives(1.45, kSpoon, at(445, 649))} +
                   offered(1.45, over(445, {384, 712})));
    // The first picture belongs to count 1, so it shows with the very first move; the last, at
    // count 40, comes after 3.9 seconds.
    stir(kSmall, at(420, 520),
         {{1, "Ch_screen5_mix_ani_4_2.png"}, {20, "Ch_screen5_mix_ani_4_3.png"}, {40, "Ch_screen5_mix_ani_4_4.png"}});
    expectTimeline(turnKnob(kSmall, false, 190) + finish(0.75));
    expectNextLeadsTo("Chocolate_Candy6");
}

TEST_P(Stoves, TheSpoonStaysInItsBoxAndEveryMoveTurnsTheContents) {
    const std::string water = "Ch_screen1_bowl_water.png";
    beginStirring();
    grab(kSpoon);
    harness->move(at(389, 436));
    // One step too far in each direction: left, right, down and up. With the points that are
    // accepted, the limits lie between 257 and 259, 620 and 622, 434 and 436, and 819 and 821. A
    // move outside leaves the spoon where it was.
    for (const Point outside : {at(257, 600), at(622, 600), at(400, 434), at(400, 821)}) {
        harness->move(outside);
        expectAt(kSpoonInBowl, at(389, 436));
    }
    // Five moves so far, the four refused ones included, at 5 degrees each: 25 degrees, seen from
    // the width of the turned picture's box.
    EXPECT_NEAR(player->all(water).at(0).box.width(), sizeOf(water, 1, 5 * 5).width, 0.1);

    for (const Point corner : {at(259, 819), at(620, 819)}) {
        harness->move(corner);
        expectAt("Ch_screen2_spoon", corner);
    }
    EXPECT_NEAR(player->all(water).at(0).box.width(), sizeOf(water, 1, 5 * 5).width, 0.1) << "too far from the bowl";
}

TEST_P(Stoves, OnlyMovesCountAndLettingGoKeepsTheCount) {
    // 0.2 seconds are longer than the tenth between two counts, so each move counts exactly once.
    const auto stirTimes = [&](int counts) {
        for (int count = 0; count < counts; ++count) {
            harness->move(at(420, 600));
            harness->wait(0.2);
        }
    };
    beginStirring();
    grab(kSpoon);
    // 12 before and 7 after make 19; one more is the twentieth, which brings the first picture.
    // The ten seconds of holding still add nothing, and letting go takes nothing away.
    stirTimes(12);
    harness->wait(10);
    letGo();
    expectTimeline(Beats{appears(0, kSpoon), arrives(0.5, kSpoon, at(431, 710))} + offered(0.5, over(431, {364, 770})));

    grab(kSpoon);
    stirTimes(7);
    EXPECT_FALSE(player->sees("Ch_screen2_mix_ani"));
    stirTimes(1);
    EXPECT_TRUE(player->sees("Ch_screen2_mix_ani1.png"));
}

// ---- The moulds

TEST_P(Cooking, SixSpoonfulsFillTheChocolateMouldInOrder) {
    // What belongs to one cavity: where the chocolate lies in the mould picture's own space, and,
    // in the design, where the spoon pours from, where the finger has to bring it and where the
    // hand points.
    struct Cavity {
        Point fill, pose, target, hint;
    };
    const std::array<Cavity, 6> cavities{{
        {{98, 261}, {425, 575}, {354, 421}, {354, 601}},
        {{245, 261}, {571, 575}, {507, 418}, {499, 601}},
        {{390, 261}, {712, 575}, {656, 417}, {640, 601}},
        {{98, 107}, {425, 418}, {353, 257}, {354, 438}},
        {{245, 107}, {571, 418}, {507, 268}, {499, 438}},
        {{390, 107}, {712, 418}, {653, 267}, {640, 438}},
    }};
    const std::string spoonful = "Ch_screen3_spoon.png";
    const std::string fill = "Ch_screen3_chocolate.png";
    begin("Chocolate_Candy3", 714);
    // On a tall screen the mould keeps a height of its own, and the hand over its cavities goes with it.
    Design mould;
    mould.anchorRow(386);
    // Sideways the points keep the art's distance from the mould's column, 503; in height they
    // follow the mould's own anchor.
    const auto overMould = [&](Point point) { return Point{over(503, point).x, mould.byOffset(point).y}; };
    const Point rest = at(254, 821);
    expectTimeline(Beats{arrives(0.7, "Ch_screen3_mold.png", mould.byOffset({503, 386})),
                         arrives(0.7, "Ch_screen1_bowl.png", at(191, 714)), arrives(0.7, kSpoon, rest)} +
                   offered(0.7, over(254, {211, 903})));

    std::size_t filled = 0;
    for (const Cavity& cavity : cavities) {
        // A tap on the resting spoon dips it; carrying comes after, as a touch of its own.
        poke(rest);
        // The input stays on, so that the dipping spoon can be taken up at once.
        EXPECT_TRUE(takesInput());
        expectTimeline(Beats{sound(0, "button.mp3"), vanishes(0, kHand),
                             arrives(0.5, kSpoon, rest - layout->byHeight({10, 5})), opaque(0.5, spoonful),
                             arrives(1, kSpoon, rest), handAt(1, over(254, {211, 903}))});
        harness->wait(0.3);

        take(kSpoon, "button.mp3", overMould(cavity.hint));
        expectAt("web_close.png", overMould(cavity.target));
        dropAt(overMould(cavity.target));
        // Tilted by 10 degrees at four fifths of its size, the spoon empties at 3 and is home at
        // 3.7. After the sixth it goes on by one design width, 254 + 768 = 1022.
        const Beats pour =
            Beats{sound(0, "pour ice to cup.mp3"), arrives(0, kSpoon, overMould(cavity.pose)),
                  measures(0.5, kSpoon, sizeOf(kSpoon, 0.8f, -10)), vanishes(3, spoonful), arrives(3.7, kSpoon, rest)} +
            success(3);
        // `filled` goes up inside this condition, once a round, so the count checked below already
        // includes this spoonful; 6 < 6 fails for the last one only.
        expectTimeline(pour + (++filled < cavities.size() ? offered(3.7, over(254, {211, 903}))
                                                          : Beats{arrives(4.7, kSpoon, at(1022, 821))} + finish(4.7)));
        EXPECT_EQ(player->all(fill).size(), filled);
        expectAt(fill, on("Ch_screen3_mold.png", cavity.fill));
    }
    expectNextLeadsTo("Chocolate_Candy4");
}

class Moulds : public Cooking {
protected:
    using Three = std::array<Point, 3>;

    /// Dips and pours three times, in colour 3. `afterwards` is what follows the third drop.
    void fill(const std::string& mould, const std::string& picture, const Three& cavities, const Three& poses,
              const Beats& afterwards) {
        // The 3 in these names is the colour that SetUp chooses.
        const std::string syrup = "lolly1_color3_3.png";
        const std::string spoonful = "lolly_spoon_color3.png";
        const Point rest = at(664, 786);
        expectTimeline(
            {arrives(0.7, "lolly1_bowl.png", at(592, 735)), arrives(0.7, kLadle, rest), handAt(0.7, at(650, 875))});
        // Each round dips, carries and pours. The syrup sinks with every dip: its scale goes 0.45,
        // 0.4, 0.35. After the third pour the bowl and the ladle leave by one design width, and
        // `afterwards` takes over on the same clock.
        for (std::size_t n = 0; n < cavities.size(); ++n) {
            harness->wait(0.3);
            poke(rest);
            EXPECT_TRUE(takesInput());
            expectTimeline({sound(0, "add butter.mp3"), vanishes(0, kHand), arrives(0.5, kLadle, at(654, 776)),
                            measures(0.5, kLadle, sizeOf(kLadle, 0.7f, 10)), opaque(0.5, spoonful),
                            measures(1, syrup, sizeOf(syrup, 0.5f * (0.9f - 0.1f * static_cast<float>(n)))),
                            handAt(1, at(650, 875))});
            harness->wait(0.3);

            take(kLadle, "tool_pick_up.mp3", at(415, 600));
            // It is the spoon's bowl that counts, below and to the left of the finger.
            harness->move(on(mould, {10, 10}));
            EXPECT_TRUE(takesInput());
            dropAt(on(mould, {10, 10}) + layout->byMin({75, 75}));
            const Beats pour = Beats{arrives(0, kLadle, over(384, poses.at(n))), sound(0.2, "pour ice to cup.mp3"),
                                     arrives(0.2, picture, on(mould, cavities.at(n))), vanishes(2.2, spoonful),
                                     arrives(2.9, kLadle, rest)} +
                               success(2.2);
            const Beats clearing{arrives(3.4, "lolly1_bowl.png", at(1360, 735)), arrives(3.4, kLadle, at(1432, 786))};
            expectTimeline(pour + (n + 1 < cavities.size() ? offered(2.9, at(650, 875)) : clearing + afterwards));
            EXPECT_NEAR(player->all(picture).at(n).box.width(), sizeOf(picture, 1).width, 0.1);
        }
    }

    void beginSticks() {
        begin("LollyPop_Level_4", 400);
        ASSERT_TRUE(player->playUntil([&] { return !player->sees(kLadle) && player->sees(kStick); }));
        awaitOffer();
    }

    void SetUp() override {
        Cooking::SetUp();
        game.Selected_LollyPop_color = 3;
    }
};

TEST_P(Moulds, EveryGummyShapeHasItsOwnCavitiesAndPoses) {
    // By shape: the cavities in the mould picture's own space, then the ladle's poses in the
    // design, both from left to right.
    const std::array<std::array<Three, 2>, 5> shapes{{
        {{{{{107, 251}, {262, 147}, {410, 251}}}, {{{342, 597}, {500, 490}, {643, 573}}}}},
        {{{{{128, 263}, {257, 131}, {384, 263}}}, {{{342, 577}, {480, 450}, {623, 573}}}}},
        {{{{{122, 275}, {261, 125}, {392, 275}}}, {{{342, 587}, {480, 450}, {623, 573}}}}},
        {{{{{131, 264}, {259, 135}, {383, 265}}}, {{{342, 597}, {480, 450}, {623, 573}}}}},
        {{{{{133, 273}, {260, 125}, {383, 274}}}, {{{342, 597}, {480, 450}, {623, 573}}}}},
    }};
    int shape = 0;
    for (const auto& [cavities, poses] : shapes) {
        game.Selected_CandyShape = ++shape;
        begin("Gummy_Candy3_1", 400);
        fill(numbered("gummy_mold%d.png", shape), numbered("gummy_mold%d_color3.png", shape), cavities, poses,
             nextShown(4.4));
    }
    expectNextLeadsTo("Gummy_Candy4");
}

TEST_P(Moulds, EveryLollipopShapeHasItsOwnCavitiesAndThenTheSticksCome) {
    const std::array<Three, 5> shapes{{
        {{{96, 262}, {242, 262}, {386, 262}}},
        {{{96, 261}, {242, 260}, {389, 261}}},
        {{{91, 257}, {242, 257}, {393, 257}}},
        {{{96, 261}, {242, 261}, {387, 261}}},
        {{{93, 261}, {241, 261}, {389, 261}}},
    }};
    int shape = 0;
    for (const Three& cavities : shapes) {
        game.Selected_LollyPop_Shape = ++shape;
        begin("LollyPop_Level_4", 400);
        // The first stick goes 10 past its place, to 162, and slides back to 152 within a tenth of
        // a second; the others are only expected where they rest.
        fill(numbered("lolly2_mold%d.png", shape), numbered("lolly2_shape%d_3.png", shape), cavities,
             {{{372, 597}, {522, 583}, {643, 573}}},
             Beats{arrives(3.9, kStick, at(162, 810)), arrives(4, kStick, at(152, 810)),
                   arrives(4, kStick, at(240, 752)), arrives(4, kStick, at(322, 685))} +
                 offered(4, at(152, 870)));
    }
}

TEST_P(Moulds, SticksTakenInAnyOrderFillTheGroovesFromTheLeft) {
    const std::string mould = "lolly2_mold1.png";
    const auto insert = [&](Point stick, float grooveX, const Beats& then) {
        // `stick` is where the stick lies, `grooveX` the groove that it must end up in, whichever
        // of the three was taken. The mould gives a little as it lands: 0.98 in height, then 0.9
        // in width, then itself again.
        const Point groove = on(mould, {grooveX, 125});
        harness->down(stick);
        dropAt(at(384, 400));
        expectTimeline(Beats{sound(0, "whoo_came.mp3"), arrives(0.7, kStick, groove),
                             measures(0.85, mould, sizeOf(mould, {1, 0.98f})),
                             measures(1, mould, sizeOf(mould, {0.9f, 1})), measures(1.15, mould, sizeOf(mould, 1))} +
                       success(1.15) + then);
        // Three in all, loose ones and planted ones together: a fourth would be a loose one left
        // behind.
        EXPECT_EQ(player->all(kStick).size(), 3) << "the loose one has gone";
    };
    beginSticks();
    harness->down(at(322, 685));
    harness->move(at(600, 800));
    letGo();
    expectTimeline(Beats{arrives(0.3, kStick, at(322, 685))} + offered(0.3, at(152, 870)));

    // The hand points at the first one that is still loose.
    insert(at(240, 752), 97, offered(1.15, at(152, 870)));
    // The stick at 152 was still loose before, so the hand stayed with it; now it moves on to the
    // last, at 322. The grooves fill at 97, 242 and 386.5.
    insert(at(152, 810), 242, offered(1.15, at(322, 745)));
    insert(at(322, 685), 386.5f, finish(1.15));
    expectNextLeadsTo("LollyPop_Level_5");
}

TEST_P(Moulds, AStickCaughtOnItsWayHomeGoesBackToWhereItWasCaught) {
    begin("LollyPop_Level_4", 400);
    // Spoonfuls this quick leave the input on, so that a stick can be taken the moment it is offered.
    for (int spoonful = 0; spoonful < 3; ++spoonful) {
        awaitOffer();
        player->tap(kLadle);
        ASSERT_TRUE(player->waitToSee(kHand));
        grab(kLadle);
        dropAt(at(450, 450));
    }
    ASSERT_TRUE(player->waitToSee(kHand));
    harness->down(at(322, 685));
    harness->move(at(622, 785));
    harness->wait(0.1);
    harness->up();
    awaitInput();
    const Point caught = player->where(kStick);
    ASSERT_GT((caught - at(322, 685)).length(), art(50));
    harness->down(caught);
    harness->move(at(700, 700));
    letGo();
    // Caught in flight, the stick took that point for its place: a drop off the mould returns it
    // there and not to 322, 685.
    expectTimeline({arrives(0.3, kStick, caught)});
    EXPECT_TRUE(player->finishScene());
}

// ---- The freezer

TEST_P(Cooking, TheFreezerIsOpenedLoadedRunAndEmptied) {
    // One candy's freezer. The defaults are what the chocolate and the gummy share; the lollipop
    // replaces them all. Points are in the design, except `shelf` and `takenOut`, which are in the
    // freezer picture's own space.
    struct Case {
        const char* step;
        std::string liquid;
        std::string frozen;
        const char* next;
        Point freezer{328, 635};
        double untilMouldRests = 1.2;
        Point rest{523, 316};
        Point mouldHint{528, 473};
        Point targetHint{381, 618};
        Point target{327, 707};
        Point shelf{336, 248};
        Scale onShelf{0.8f, 0.5f};
        bool praised = true;
        Point buttonHint{454, 969};
        Point takenOut{344, 56};
        float scaleOut = 1;
    };
    const std::string freezer = "Ch_screen4_freez.png";
    const std::string openDoor = "Ch_screen4_freez_door_open.png";
    // Different numbers for the two shapes and the colour, so that one used in the place of
    // another would give a wrong picture name.
    game.Selected_CandyShape = 3;
    game.Selected_LollyPop_Shape = 4;
    game.Selected_LollyPop_color = 5;
    for (const Case& candy : {
             Case{"Chocolate_Candy4", "Ch_screen4_bake_ani1.png", "Ch_screen4_bake_ani2.png", "Chocolate_Candy5"},
             Case{"Gummy_Candy4", "gummy_mold3_liquid5.png", "gummy_mold3_fridge5.png", "Gummy_Candy5"},
             Case{.step = "LollyPop_Level_5",
             .liquid = "lolly3_shape4_1_5.png",
             .frozen = "lolly3_shape4_2_5.png",
             .next = "LollyPop_Level_6",
             .freezer = {380, 662},
             .untilMouldRests = 0.6,
             .rest = {284, 358},
             .mouldHint = {256, 500},
             .targetHint = {381, 720},
             .target = {381, 720},
             .shelf = {330, 265},
             .onShelf = {0.7f, 0.5f},
             .praised = false,
             .buttonHint = {506, 969},
             .takenOut = {331, 40},
             .scaleOut = 0.9f},
         }) {
        begin(candy.step);
        expectAt(freezer, layout->byMin(candy.freezer));
        // Read from the freezer once it stands, so they follow it. The open door is touched lower
        // than the closed one, at 96 instead of 323, hence two areas.
        const Point closedDoorArea = on(freezer, {339, 323});
        const Point openDoorArea = on(freezer, {336, 96});
        // Its upper half: the door reaches over the lower.
        const Point button = on(freezer, {457, 540});
        const Point buttonHint = over(candy.freezer.x, candy.buttonHint);
        const auto expectDeaf = [&](Point part) {
            poke(part);
            EXPECT_TRUE(takesInput()) << candy.step << ": it isn't that part's turn";
        };
        awaitOffer();
        expectAt(kHand, closedDoorArea);
        expectDeaf(button);

        // The order is fixed: open, load, shut, start, stop, open. Each stage waits for its own
        // part, and parts that are out of turn are tried in between.
        poke(closedDoorArea);
        expectTimeline(Beats{sound(0, "whoo_came.mp3"), appears(0, openDoor), vanishes(0, "Ch_screen4_freez_door.png"),
                             vanishes(0, kHand),
                             arrives(candy.untilMouldRests, candy.liquid, layout->byMin(candy.rest))} +
                       offered(candy.untilMouldRests, layout->byMin(candy.mouldHint)));

        take(candy.liquid, "button.mp3", layout->byMin(candy.targetHint));
        dropAt(layout->byMin(candy.target));
        // The mould shrinks to fit the shelf, by different factors in width and height, as
        // `onShelf` says. The lollipop gets only a chime here, the others the full success.
        expectTimeline(Beats{arrives(0, candy.liquid, on(freezer, candy.shelf)),
                             measures(0.4, candy.liquid, sizeOf(candy.liquid, candy.onShelf)), inputBack(1.2)} +
                       (candy.praised ? success(0.4) : Beats{sound(0.4, kChime)}));
        awaitOffer();
        expectAt(kHand, openDoorArea);
        expectDeaf(button);

        poke(openDoorArea);
        expectTimeline(Beats{sound(0, "whoo_came.mp3"), vanishes(0, openDoor)} + offered(0.5, buttonHint));
        expectDeaf(closedDoorArea);

        poke(button);
        // Runs for five seconds, with a new door picture at 1, 3 and 5; with the last one the
        // mould inside changes to the frozen one. The hand is then back at the button, for
        // stopping it.
        expectTimeline(Beats{sound(0, "button.mp3"), appears(0, "Ch_screen4_freez_bt_on.png"),
                             appears(0, "Ch_screen4_freez_light2.png"), appears(1, "Ch_screen4_freez_door1.png"),
                             appears(3, "Ch_screen4_freez_door2.png"), appears(5, "Ch_screen4_freez_door3.png"),
                             appears(5, candy.frozen), sound(5, "frozen_machine_finish.mp3")} +
                       offered(5, buttonHint));

        poke(button);
        expectTimeline({sound(0, "button.mp3"), appears(0, "Ch_screen4_freez_bt_off.png"),
                        appears(0, "Ch_screen4_freez_light1.png"), inputBack(0.8)});

        poke(closedDoorArea);
        expectTimeline(Beats{sound(0, "whoo_came.mp3"), appears(0, openDoor),
                             arrives(0.5, candy.frozen, on(freezer, candy.takenOut))} +
                       finish(0.5));
        EXPECT_NEAR(player->all(candy.frozen).at(0).box.width(), sizeOf(candy.liquid, candy.scaleOut).width, 0.1);
        expectNextLeadsTo(candy.next);
    }
}

// ---- The sugar dish

class Sugar : public Cooking {
protected:
    static constexpr const char* kGummy = "gummy_candy1_2.png";

    Point dishPoint() const { return at(377, 408); }

    // Takes the gummy by the place where it lies and not through `take`, as all three share one
    // picture name and the finger has to land on the right one.
    void carryToDish(const std::string& gummy, Point from) {
        startClock();
        harness->down(from);
        expectTimeline({sound(0, "button.mp3"), handAt(0, at(381, 550))});
        dropAt(at(368, 360));
        expectTimeline(Beats{arrives(0, gummy, dishPoint())} + offered(0.2, at(361, 550)));
    }
};

TEST_P(Sugar, EachGummyOfEveryShapeIsRubbedFiftyTimesAndPutBack) {
    // One shape's three gummies, from left to right: where they lie, and where the finger has to
    // bring each one back to.
    struct Row {
        std::array<float, 3> x;
        float y;
        std::array<float, 3> targetX;
        float targetY;
    };
    const std::array<Row, 5> rows{{
        {{213, 378, 541}, 797, {214, 378, 540}, 902},
        {{162, 377, 592}, 792, {170, 381, 550}, 908},
        {{159, 364, 569}, 776, {155, 364, 566}, 884},
        {{184, 373, 562}, 778, {184, 372, 525}, 881},
        {{199, 379, 563}, 776, {191, 369, 554}, 884},
    }};
    const std::array<float, 3> placeHints{226, 377, 530};
    int shape = 0;
    for (const Row& row : rows) {
        game.Selected_CandyShape = ++shape;
        const std::string gummy = numbered("gummy_candy%d_2.png", shape);
        begin("Gummy_Candy5", 446);
        expectTimeline(offered(0, at(361, 959)));
        // The middle one first and the left one last, so that the hand's next hint goes to the
        // leftmost each time.
        for (const std::size_t n : {1, 2, 0}) {
            const Point place = at(row.x.at(n), row.y);
            carryToDish(gummy, place);

            grab(gummy);
            startClock();
            // Fifty rubs, one every 0.2 seconds with the first at 0, end at 49 times 0.2 = 9.8.
            // With frames of a sixtieth, the scrubbing sound starts again every 46 frames.
            expectTimeline(repeated("scrubber.mp3", 0.76, 9.8) + success(9.8) + Beats{arrives(11, gummy, dishPoint())} +
                               offered(11.5, at(369, 618)),
                           [&] { harness->move(at(400, 460)); });
            harness->up();
            EXPECT_EQ(player->all(numbered("gummy_candy_sugar%d.png", shape)).back().opacity, kOpaque);
            EXPECT_NEAR(player->all(gummy).back().box.width(), sizeOf(gummy, 0.5f).width, 0.1) << "upright again";

            take(gummy, "button.mp3", over(row.x.at(n), {placeHints.at(n), 960}));
            dropAt(at(row.targetX.at(n), row.targetY));
            // With the middle one done, the hand goes to one that is still bare.
            expectTimeline(Beats{arrives(0, gummy, place)} + success(0) +
                           (n == 0 ? finish(0.5) : offered(0.2, at(row.x.front(), 959))));
            poke(place);
            EXPECT_TRUE(takesInput()) << "one that is done stays where it is";
        }
    }
    expectNextLeadsTo("Gummy_Candy6");
}

TEST_P(Sugar, AGummyThatIsLetGoKeepsWhatItHasAndTheOthersWait) {
    const auto coat = [&] { return player->all("gummy_candy_sugar1.png").at(0).opacity; };
    begin("Gummy_Candy5", 446);
    awaitOffer();
    carryToDish(kGummy, at(213, 797));
    player->drag(at(378, 797), at(378, 700));
    EXPECT_TRUE(takesInput()) << "another one can't be taken meanwhile";

    grab(kGummy);
    // Two moves inside the dish and one outside. A rub adds 5 to the coat's opacity, so 10 stands
    // for two, and the gummy stays at the last point inside.
    for (const Point finger : {at(400, 460), at(410, 450), at(384, 900)}) {
        harness->move(finger);
        harness->wait(0.2);
    }
    letGo();
    expectTimeline(offered(0.3, at(361, 550)));
    EXPECT_EQ(coat(), 10) << "the move outside the dish doesn't count";
    expectAt(kGummy, at(410, 450));

    ASSERT_TRUE(player->playUntil([&] { return coat() == kOpaque; }));
    awaitInput();
    grab(kGummy);
    // That is the place of the right gummy, while this one lay on the left: it isn't accepted
    // there and returns to the dish.
    harness->move(at(541, 902));
    letGo();
    expectTimeline(Beats{arrives(0.5, kGummy, dishPoint())} + offered(0.5, at(369, 618)));
}

// ---- What a child does instead

class Mishaps : public Cooking {
protected:
    // A tool as it is offered, and how it goes home when it is let go. `name` is enough of its
    // picture's name to find it whether it is held or at rest; `rest` and `hint` are in the
    // design.
    struct Tool {
        const char* step;
        float anchorRow;
        /// The picture is the one that it has when it is back.
        const char* name;
        const char* picture;
        Point rest;
        double secondsHome;
        Point hint;
        // Null where the tool goes home in silence.
        const char* returnSound = nullptr;
        // For a spoon that has to be filled by a tap before it can be carried without dipping.
        bool needsDip = false;
        /// Whether the hand keeps the art's own distance from it.
        bool handStaysClose = false;
    };

    /// Plays its step until it is on offer.
    void reach(const Tool& tool) {
        begin(tool.step, tool.anchorRow);
        // With a pause, or the cook would be quicker than we are.
        ASSERT_TRUE(player->playUntil([&] { return player->waitToSee(tool.name, 1).has_value(); }));
        awaitOffer();
        if (tool.needsDip) {
            player->tap(tool.name);
            awaitOffer();
        }
    }

    /// A corner that is no tool's target.
    Point nowhere() const { return layout->byHeight({5, 5}); }

    Beats wayHome(const Tool& tool) {
        // What every tool does on its way home: the hand hides, the tool flies back in its own
        // time, and then it is offered again. The return sound comes at once, where there is one.
        Beats beats =
            Beats{vanishes(0, kHand), arrives(tool.secondsHome, tool.picture, layout->byOffset(tool.rest))} +
            offered(tool.secondsHome, tool.handStaysClose ? over(tool.rest.x, tool.hint) : layout->byOffset(tool.hint));
        if (tool.returnSound)
            beats.push_back(sound(0, tool.returnSound));
        return beats;
    }

    static constexpr const char* kBack = "tool_back_to_place.mp3";
    const Tool kJug{"Chocolate_Candy1", 446, "lolly1_water", kRestingJug, {615, 776}, 0.7, {600, 924}};
    // The numbers in the names follow from the game's state: bottle 2 is the chocolate that SetUp
    // chooses, and gummy_candy1_2 belongs to the first shape.
    const std::vector<Tool> kTools{
        kJug,
        Tool{"Chocolate_Candy1", 446, "Ch_screen1_sugar_bowl", "Ch_screen1_sugar_bowl", {624, 753}, 0.7, {600, 924}},
        Tool{"Chocolate_Candy3", 714, kSpoon, kSpoon, {254, 821}, 0.5, {211, 903}, nullptr, true, true},
        Tool{"Chocolate_Candy4", 0, "Ch_screen4_bake", "Ch_screen4_bake", {523, 316}, 0.5, {528, 473}},
        Tool{"Chocolate_Candy5",
             443,
             "Ch_screen5_chocolate_plate",
             "Ch_screen5_chocolate_plate",
             {649, 758},
             0.5,
             {597, 957}},
        Tool{"Chocolate_Candy6",
             0,
             "Ch_screen6_color_bottle",
             "Ch_screen6_color_bottle_2_1",
             {679, 616},
             0.5,
             {667, 825}},
        Tool{"Gummy_Candy1", 435, "lolly1_water", kRestingJug, {650, 785}, 0.5, {655, 950}, kBack},
        Tool{"Gummy_Candy1", 435, "gummy_gelatine1", "gummy_gelatine1", {608, 767}, 0.5, {600, 950}, kBack},
        Tool{"Gummy_Candy3_1", 400, kLadle, kLadle, {664, 786}, 0.3, {650, 875}, nullptr, true},
        Tool{"Gummy_Candy5", 446, "gummy_candy1_2", "gummy_candy1_2", {541, 797}, 0.5, {361, 959}},
        Tool{"LollyPop_Level_1", 435, "lolly_sugar1", "lolly_sugar1", {608, 767}, 0.5, {620, 950}, kBack},
        Tool{"LollyPop_Level_5", 0, "lolly3_shape", "lolly3_shape", {284, 358}, 0.5, {256, 500}},
    };

    void SetUp() override {
        Cooking::SetUp();
        game.Selected_Chocolate = 2;
    }
};

TEST_P(Mishaps, AToolGoesHomeWhereverAndHoweverTheFingerLeftIt) {
    // Lifting the finger plainly; lifting it while the question whether to leave is up; pressing
    // with it again to close that question; and lifting it while the game is paused. The last two
    // start the clock themselves, at the moment from which the way home is counted.
    const std::array<std::function<void()>, 4> waysToLetGo{
        [&] { letGo(); },
        [&] { askToLeaveAndStay([&] { harness->up(); }); },
        // With a mouse, the press that closes the popup is the same finger again, and may last.
        [&] {
            harness->back();
            harness->up();
            harness->down(player->where("web_close.png"));
            player->waitUntil([this] { return !player->sees("Alert_Exit.png"); });
            startClock();
            // The finger is down again, but it holds nothing: moving it must not bring the tool
            // along.
            harness->move(nowhere());
        },
        [&] {
            harness->pause();
            harness->up();
            startClock();
            harness->resume();
        },
    };
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        reach(tool);
        for (const auto& letGoSomehow : waysToLetGo) {
            // A full spoon stays full, or this would dip it.
            grab(tool.name);
            harness->move(nowhere());
            expectAt(tool.name, nowhere());
            // Only of a sound that loops can we tell that it was cut short.
            audio().loopEffect("yogurt.mp3");
            letGoSomehow();
            expectTimeline(wayHome(tool));
            EXPECT_FALSE(audio().isAnyEffectLooping());
        }
        EXPECT_TRUE(player->finishScene());
    }
}

TEST_P(Mishaps, OnlyTheFingerThatHoldsAToolMovesItOrLetsItGo) {
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        reach(tool);
        grab(tool.name);
        harness->move(nowhere());
        // A second finger lands on the tool, moves away and lifts. The tool must stay with finger
        // 0, whose lift alone sends it home, even after a popup has come and gone.
        harness->down(nowhere(), 1);
        harness->move(at(380, 600), 1);
        harness->up(1);
        askToLeaveAndStay();
        harness->wait(1);
        expectAt(tool.name, nowhere());
        letGo();
        expectTimeline(wayHome(tool));
    }
}

TEST_P(Mishaps, TapsAndTheBackKeyDoNothingWhileAToolComesInOrPours) {
    begin("Chocolate_Candy1", 446);
    harness->wait(1);
    // The jug is already at its place after 1 second but isn't offered until 1.7, so it can't be
    // dragged.
    player->drag(at(615, 776), at(560, 776));
    expectAt(kRestingJug, at(615, 776));

    awaitOffer();
    grab(kRestingJug);
    dropAt(at(364, 689));
    int frame = 0;
    // Runs in every frame of the pour: a press on the pouring jug, a move, a lift and the back
    // key, in turn. None of them may shift a beat.
    const auto meddle = [&] {
        switch (frame++ % 4) {
        case 0: harness->down(at(504, 793)); break;
        case 1: harness->move(at(364, 689)); break;
        case 2: harness->up(); break;
        default: harness->back(); break;
        }
    };
    expectTimeline(Beats{sound(0.6, "pouring_juice.mp3"), arrives(7.7, kRestingJug, at(1383, 776))} + success(5.6),
                   meddle);
}

TEST_P(Mishaps, OnlyTheStoryBoardsClosingBringsATool) {
    reach(kJug);
    // Closes a popup while the jug is on offer. That must not be taken for the closing of the
    // story board, or a second tool would come in beside the first.
    askToLeaveAndStay();
    harness->wait(3);
    EXPECT_FALSE(player->sees("Ch_screen1_sugar_bowl"));
    expectAt(kRestingJug, at(615, 776));
}

// The lollipop's first tool can be taken the moment that it is offered, and the input comes on once more soon after.
TEST_P(Mishaps, AToolCaughtOnItsWayHomeStopsThere) {
    begin("LollyPop_Level_1", 435);
    ASSERT_TRUE(player->waitToSee(kHand));
    grab(kRestingJug);
    harness->move(at(650, 300));
    harness->up();
    awaitInput();
    // Let go off its target, the jug starts home and can be taken again once the input is on. Held
    // still for a second, longer than the way home takes, it must not drift on.
    const Point caught = player->where(kHeldJug);
    harness->down(caught);
    harness->wait(1);
    expectAt(kHeldJug, caught);
    harness->up();
    EXPECT_TRUE(player->finishScene());
}

TEST_P(Mishaps, APourThatStartsAsTheStepFadesOutIsNotHeardForGood) {
    begin("LollyPop_Level_1", 435);
    player->tap("BT_Menu.png");
    ASSERT_TRUE(player->waitToSee(kHand));
    grab(kRestingJug);
    dropAt(at(355, 650));
    // The pour is heard 1.2 seconds after the drop, so at 1 it is still silent. The step is left
    // just before: the sound must start while the old step fades, and stop with it.
    harness->wait(1);
    player->tap("BT_Home.png");
    ASSERT_EQ(harness->scene(), "LevelSelect");
    EXPECT_TRUE(player->waitUntil([] { return audio().isAnyEffectLooping(); }, 0.5));
    harness->wait(0.5);
    EXPECT_FALSE(audio().isAnyEffectLooping());
}

// ---- Spooning, as a child does it: straight from the bowl to the mould

struct Ladling {
    const char* step;
    float anchorRow;
    const char* spoon;
    const char* spoonful;
    const char* dipSound;
    const char* pickUpSound;
    const char* mould;
    const char* fill;
    std::size_t cavities;
};

// Runs on every pair of a screen and a Ladling, which holds the names and sounds in which the
// chocolate's spoon and the candies' ladle differ: `spoonful` shows only while the spoon is full,
// `fill` once for every filled cavity.
class Spooning : public StepTest, public testing::WithParamInterface<std::tuple<Size, Ladling>> {
protected:
    static constexpr const char* kPour = "pour ice to cup.mp3";

    void SetUp() override {
        launch(std::get<Size>(GetParam()));
        // The numbers that the picture names in the table below rely on: colour 3 and shape 1.
        game.Selected_LollyPop_color = 3;
        game.Selected_CandyShape = game.Selected_LollyPop_Shape = 1;
    }

    const Ladling& ladling() const { return std::get<Ladling>(GetParam()); }

    void beginFilling() {
        begin(ladling().step, ladling().anchorRow);
        awaitOffer();
        harness->events.clear();
    }

    /// The finger moves evenly, a step a frame, for so long.
    void slide(Point from, Point to, double seconds) {
        // At least one frame, so that the finger arrives in any case. With frames of a sixtieth,
        // 0.2 seconds are 12 moves and 3 seconds are 180.
        const int frames = std::max(1, static_cast<int>(std::lround(seconds / Harness::kFrame)));
        for (int frame = 1; frame <= frames; ++frame)
            harness->move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }

    void drag(double seconds) {
        const Point spoon = player->where(ladling().spoon);
        harness->down(spoon);
        slide(spoon, player->where(ladling().mould), seconds);
        harness->up();
    }

    // Two counts of the same thing, one by ear and one by eye: a pour that fills nothing, or a
    // cavity that fills without a pour, sets them apart.
    std::size_t pours() const { return player->times("sound", kPour).size(); }
    std::size_t filled() const { return player->all(ladling().fill).size(); }

    /// Until the spoon is on offer again, or the mould is full.
    void awaitNextOffer() {
        // After the last cavity no hand comes back, so a full mould has to end the wait as well.
        ASSERT_TRUE(player->waitUntil([&] { return filled() == ladling().cavities || player->sees(kHand); }));
        harness->wait(0.35);
    }
};

TEST_P(Spooning, EveryDragThatEndsOverTheMouldFillsTheNextCavity) {
    // Six gestures, each due exactly one spoonful. They run on through one mould: the chocolate's
    // six cavities last for all of them, the candies' three only for half, after which the step
    // begins again.
    const std::vector<std::pair<const char*, std::function<void()>>> gestures{
        {"a quick drag, let go before the dip is over", [&] { drag(0.2); }},
        {"a slow drag", [&] { drag(3); }},
        {"a tap and at once a drag",
         [&] {
             player->tap(player->where(ladling().spoon));
             drag(0.5);
         }},
        {"a drag that waits on the spoon first",
         [&] {
             const Point spoon = player->where(ladling().spoon);
             harness->down(spoon);
             harness->wait(1.5);
             slide(spoon, player->where(ladling().mould), 0.5);
             harness->up();
         }},
        {"a tap, and a drag once the hand is back",
         [&] {
             player->tap(player->where(ladling().spoon));
             ASSERT_TRUE(player->waitToSee(kHand));
             harness->wait(0.35);
             drag(1);
         }},
        {"a drag at an easy pace", [&] { drag(1); }},
    };
    beginFilling();
    std::size_t poured = 0;
    for (const auto& [name, gesture] : gestures) {
        SCOPED_TRACE(name);
        if (filled() == ladling().cavities) {
            beginFilling();
            poured = 0;
        }
        gesture();
        ASSERT_TRUE(player->waitUntil([&] { return pours() == poured + 1; }, 2)) << "refused";
        ++poured;
        ASSERT_NO_FATAL_FAILURE(awaitNextOffer());
        EXPECT_EQ(filled(), poured);
        EXPECT_EQ(pours(), poured);
    }
}

TEST_P(Spooning, WhatNeverReachesTheMouldFillsNothingAndTheDipIsKept) {
    beginFilling();
    const Point spoon = player->where(ladling().spoon);
    const Point mould = player->where(ladling().mould);
    // Of length 1, so the distances below are lengths along the line from spoon to mould; minus
    // goes away from the mould.
    const Point towardsMould = (mould - spoon) * (1 / (mould - spoon).length());

    // A nudge is a tap: it dips the spoon.
    harness->down(spoon);
    harness->move(spoon + towardsMould * art(8));
    harness->up();
    ASSERT_TRUE(player->waitToSee(kHand));
    EXPECT_TRUE(player->heard(ladling().dipSound));
    EXPECT_TRUE(player->find(ladling().spoonful).has_value());

    // Carried off the other way and let go, it flies home and is offered there again.
    const auto carryOff = [&] {
        harness->events.clear();
        harness->down(spoon);
        slide(spoon, spoon - towardsMould * art(150), 0.3);
        harness->up();
        ASSERT_TRUE(player->waitToSee(kHand));
        harness->wait(0.35);
        EXPECT_NEAR((player->where(ladling().spoon) - spoon).length(), 0, 0.1f);
        EXPECT_EQ(pours(), 0);
    };
    ASSERT_NO_FATAL_FAILURE(carryOff());

    // Then it pours without another dip.
    harness->events.clear();
    drag(0.5);
    ASSERT_TRUE(player->waitUntil([&] { return pours() == 1; }, 2));
    const std::string_view dipSound = ladling().dipSound;
    // The chocolate's spoon makes the same sound when dipped and when picked up, so one is due to
    // the pick-up. The ladle's two sounds differ, so its dip sound would mean a second dip.
    EXPECT_EQ(player->times("sound", dipSound).size(), dipSound == ladling().pickUpSound ? 1 : 0);
    ASSERT_NO_FATAL_FAILURE(awaitNextOffer());
    EXPECT_EQ(filled(), 1);

    // The empty one dips on its way, and keeps what it dipped.
    ASSERT_NO_FATAL_FAILURE(carryOff());
    EXPECT_TRUE(player->heard(ladling().dipSound));
    EXPECT_TRUE(player->find(ladling().spoonful).has_value());
}

TEST_P(Spooning, ASecondFingerOnTheTableLeavesTheCarryAlone) {
    // How far the carry has come when the second finger lands: hardly begun, under way with the
    // dip still running, or under way with a spoon already full.
    const std::vector<std::pair<const char*, std::function<void(Point spoon, Point mould)>>> carries{
        {"as the dip begins",
         [&](Point spoon, Point) {
             harness->down(spoon);
             harness->wait(0.1);
         }},
        {"carried while it dips",
         [&](Point spoon, Point mould) {
             harness->down(spoon);
             slide(spoon, spoon + (mould - spoon) * 0.3f, 0.15);
         }},
        {"carried full",
         [&](Point spoon, Point mould) {
             player->tap(spoon);
             ASSERT_TRUE(player->waitToSee(kHand));
             harness->wait(0.35);
             harness->down(spoon);
             slide(spoon, spoon + (mould - spoon) * 0.3f, 0.15);
         }},
    };
    beginFilling();
    std::size_t poured = 0;
    for (const auto& [name, carry] : carries) {
        SCOPED_TRACE(name);
        const Point spoon = player->where(ladling().spoon);
        const Point mould = player->where(ladling().mould);
        carry(spoon, mould);
        // Beside the spoon, on the table.
        const Point table = layout->byOffset({384, 560});
        harness->down(table, 1);
        harness->move(table + Point{art(40), 0}, 1);
        harness->up(1);
        // Finger 0 goes on from about 0.3 of the way, where the last two carries stopped, after
        // the other finger has come and gone. If its touch had been dropped, no pour would follow.
        harness->move(spoon + (mould - spoon) * 0.35f);
        slide(spoon + (mould - spoon) * 0.35f, mould, 0.3);
        harness->up();
        ASSERT_TRUE(player->waitUntil([&] { return pours() == poured + 1; }, 2)) << "the carry was lost";
        ++poured;
        ASSERT_NO_FATAL_FAILURE(awaitNextOffer());
        EXPECT_EQ(filled(), poured);
    }
}

TEST_P(Spooning, TheSpoonTakenByItsHandleGlidesInUnderTheFinger) {
    beginFilling();
    const Box spoon = player->find(ladling().spoon)->box;
    // Up its handle, and below the more-games button.
    const Point handle = spoon.centre() + Point{spoon.width() * 0.35f, spoon.height() * 0.2f};
    // Touched this far off its middle, a spoon that jumped under the finger would move by about
    // this much in one frame. Half of that is the limit for the longest step.
    const float offset = (handle - spoon.centre()).length();
    harness->down(handle);
    const Point mould = player->where(ladling().mould);
    const int frames = 60;
    Point was = spoon.centre();
    float longestStep = 0;
    // Until the mould takes it: the pour then stands it where it pours from.
    for (int frame = 1; frame <= frames && takesInput(); ++frame) {
        harness->move(handle + (mould - handle) * (static_cast<float>(frame) / frames));
        const Point now = player->where(ladling().spoon);
        longestStep = std::max(longestStep, (now - was).length());
        was = now;
    }
    harness->up();
    EXPECT_LT(longestStep, offset / 2);
    EXPECT_TRUE(player->waitUntil([&] { return pours() == 1; }, 2));
}

std::string nameOf(const testing::TestParamInfo<Spooning::ParamType>& test) {
    const auto& [surface, ladling] = test.param;
    return ladling.step + numbered("_at%d", static_cast<int>(surface.width));
}

// Four screens by three spoons: every Spooning test runs twelve times.
INSTANTIATE_TEST_SUITE_P(
    Screens, Spooning,
    testing::Combine(testing::Values(kTablet, kPhone, kLandscapeTablet, kMonitor),
                     testing::Values(Ladling{"Chocolate_Candy3", 714, kSpoon, "Ch_screen3_spoon.png", "button.mp3",
                                             "button.mp3", "Ch_screen3_mold.png", "Ch_screen3_chocolate.png", 6},
                                     Ladling{"Gummy_Candy3_1", 400, kLadle, "lolly_spoon_color3.png", "add butter.mp3",
                                             "tool_pick_up.mp3", "gummy_mold1.png", "gummy_mold1_color3.png", 3},
                                     Ladling{"LollyPop_Level_4", 400, kLadle, "lolly_spoon_color3.png",
                                             "add butter.mp3", "tool_pick_up.mp3", "lolly2_mold1.png",
                                             "lolly2_shape1_3.png", 3})),
    nameOf);

// Derived fixtures don't inherit an instantiation: a suite without a line of its own here would
// run none of its tests.
INSTANTIATE_TEST_SUITE_P(Screens, Cooking, Cooking::shapes(), Cooking::nameOf);
INSTANTIATE_TEST_SUITE_P(Screens, Syrup, Cooking::shapes(), Cooking::nameOf);
INSTANTIATE_TEST_SUITE_P(Screens, Stoves, Cooking::shapes(), Cooking::nameOf);
INSTANTIATE_TEST_SUITE_P(Screens, Moulds, Cooking::shapes(), Cooking::nameOf);
INSTANTIATE_TEST_SUITE_P(Screens, Sugar, Cooking::shapes(), Cooking::nameOf);
INSTANTIATE_TEST_SUITE_P(Screens, Mishaps, Cooking::shapes(), Cooking::nameOf);

// ---- What the twins don't share

TEST_F(StepTest, EveryStepHasItsOwnStoryAdsAndLogLines) {
    // What tells one step from another at its opening. `javaCalls` can't be empty, since its first
    // entry is looked at; a null `story` means that no story board may show.
    struct Case {
        const char* step;
        const char* story;
        std::vector<std::string> javaCalls;
        /// For one touch that comes down, moves and lifts.
        std::vector<std::string> log;
        /// While the first tool comes in.
        bool menuWorks = false;
    };
    const std::vector<std::string> banner{"showAd"};
    const std::vector<std::string> both{"showAd", "loadAdmob"};
    const std::vector<std::string> onRelease{"Move", "temploc loc"};
    const std::vector<std::string> onStove{"nodeStove", "Move", "temploc loc"};
    for (const Case& step : std::vector<Case>{
             {"Chocolate_Candy1", "story_candy_1", banner, onRelease, true},
             {"Chocolate_Candy2", "story_candy_2", both, onStove},
             {"Chocolate_Candy3", "story_candy_3", banner, onRelease},
             {"Chocolate_Candy4", "story_candy_4", both, onRelease},
             {"Chocolate_Candy5", "story_candy_5", banner, onStove},
             {"Chocolate_Candy6", "story_candy_6", both, onRelease},
             {"Chocolate_Candy7", nullptr, {"hideAd"}, {"Move"}, true},
             {"Gummy_Candy1", "story_sugar_1", banner, {"Move"}},
             {"Gummy_Candy2", "story_sugar_2", both, {"Move"}},
             {"Gummy_Candy3", "story_sugar_3", banner, {"began", "Move"}},
             {"Gummy_Candy3_1", "story_sugar_4", banner, {"temploc loc"}},
             {"Gummy_Candy4", "story_sugar_5", both, onRelease},
             {"Gummy_Candy5", "story_sugar_6", banner, onRelease},
             {"Gummy_Candy6", "story_sugar_7", {"hideAd", "loadAdmob"}, {"Move"}, true},
             {"LollyPop_Level_1", "story_lolly_1", banner, {"Move"}, true},
             {"LollyPop_Level_2", "story_lolly_2", both, {"Move"}, true},
             {"LollyPop_Level_3", "story_lolly_3", banner, {"began", "Move"}},
             {"LollyPop_Level_4", "story_lolly_4", both, {"Move", "nodeSpoon"}, true},
             {"LollyPop_Level_5", "story_lolly_5", banner, onRelease, true},
             {"LollyPop_Level_6", "story_lolly_6", {"hideAd", "loadAdmob"}, {}, true},
         }) {
        SCOPED_TRACE(step.step);
        launch();
        const double opened = harness->now();
        // Skips what the launch did. Of the rest, only the calls in the very moment of opening
        // count; later ones don't belong to the step's start.
        const std::size_t earlier = harness->events.size();
        open(step.step);
        std::vector<std::string> calls;
        for (const Event& event : std::span(harness->events).subspan(earlier))
            if (event.kind == "java" && event.seconds == opened)
                calls.push_back(event.subject);
        EXPECT_EQ(calls, step.javaCalls);
        EXPECT_EQ(game.AdManage, step.javaCalls.front() == "hideAd");
        EXPECT_TRUE(step.story ? player->sees(step.story) && !takesInput() : !player->sees("story_"));

        ASSERT_TRUE(player->waitUntil([&] { return !player->sees("black_screen.png"); }));
        harness->wait(0.1);
        EXPECT_EQ(takesInput(), step.menuWorks);

        harness->wait(3);
        logged.clear();
        // Near the edge, away from the tools, so the log holds what the step writes for a touch
        // that takes nothing.
        player->drag({5, 200}, {5, 205});
        std::vector<std::string> labels = logged;
        // Cuts off the coordinates. A line without them stays whole, as `find` then answers npos.
        for (std::string& line : labels)
            line = line.substr(0, line.find(": X= "));
        // The ad layer writes two lines of its own.
        const std::array<std::string, 2> fromAds{"Move", "temp"};
        // Looks for the two lines next to each other and takes out the first such pair, so a
        // step's own "Move" before "temploc loc" isn't mistaken for it. Without a pair the range
        // is empty and nothing goes.
        const auto found = std::ranges::search(labels, fromAds);
        labels.erase(found.begin(), found.end());
        EXPECT_EQ(labels, step.log);
    }
}

} // namespace
} // namespace larder
