/*
 * Plays a scene with random input and then checks that the game can still be finished. playRound()
 * launches a harness, repeats mashOnce() until the time is up, lets calmDown() settle things and
 * hands over to finishScene(). The random choices here draw on one generator, so a round depends
 * on the order of the pick() calls: adding or moving one changes what a given seed does. The same
 * seed may also play differently with another standard library, as the distribution's algorithm
 * isn't standardised.
 */
#include "harness/Masher.h"

#include "app/GameState.h"
#include "app/NativeMethods.h"

namespace larder {
namespace {

constexpr std::array<Size, 4> kSurfaces{{{768, 1024}, {1080, 2340}, {1024, 768}, {480, 800}}};
constexpr int kHighestLock = 74;

} // namespace

Point Masher::anywhere() {
    const Size surface = visibleSize();
    // Braces evaluate x before y; in a plain function call the order of the two picks would be up
    // to the compiler, and rounds would differ between builds.
    return {static_cast<float>(pick(0, static_cast<int>(surface.width))),
            static_cast<float>(pick(0, static_cast<int>(surface.height)))};
}

Point Masher::onSomething() {
    const std::vector<Shown> shown = all("");
    // Without pictures the range below would be 0 to -1, which the distribution doesn't allow.
    if (shown.empty())
        return anywhere();
    const Box box = shown[pick(0, static_cast<int>(shown.size()) - 1)].box;
    return box.centre() + Point{static_cast<float>(pick(-20, 20)), static_cast<float>(pick(-20, 20))};
}

/// A drag that may jump, may follow the hand, and may never end.
void Masher::chase(int finger) {
    harness.down(onSomething(), finger);
    for (int moves = pick(1, 8); moves > 0; --moves) {
        // Looked up afresh for each move, because the hand may have moved or gone in the frame
        // before.
        const std::optional<Shown> hand = find("Indication_Hand.png");
        const Point belowHand = hand ? hand->box.centre() - Point{0, static_cast<float>(pick(0, 160))} : anywhere();
        harness.move(pick(0, 1) == 0 ? belowHand : onSomething(), finger);
    }
    // One drag in four leaves its finger down, until a later lift or calmDown().
    if (pick(0, 3) != 0)
        harness.up(finger);
}

void Masher::mashOnce() {
    const int finger = pick(0, 1);
    const int roll = pick(0, 99);
    // The limits are cumulative percentages: 25 taps, 30 drags, 5 lone lifts, 3 back, 2
    // background, 5 rewards, 10 popups, 8 proper steps and 12 waits.
    if (roll < 25) {
        harness.down(roll < 8 ? anywhere() : onSomething(), finger);
        harness.up(finger);
    } else if (roll < 55) {
        chase(finger);
    } else if (roll < 60) {
        harness.up(finger);
    } else if (roll < 63) {
        // Again and again, while whatever was under way plays on beneath the popup.
        for (int presses = pick(1, 3); presses > 0; --presses) {
            harness.back();
            harness.wait(pick(0, 120) * Harness::kFrame);
        }
    } else if (roll < 65) {
        harness.pause();
        chase(finger);
        harness.resume();
    } else if (roll < 70) {
        // Rolls 65 to 67 ask for an item first; 68 and 69 let the reward arrive for whatever index
        // is set already.
        if (roll < 68)
            game.requestVideoItemIndex = pick(1, kHighestLock);
        native::myCppFunction();
    } else if (roll < 80) {
        closePopup();
    } else if (roll < 88) {
        // Doing it right now and then gets the mashing deep into a step.
        act();
    } else {
        harness.wait(pick(1, 30) * Harness::kFrame);
    }
}

void Masher::calmDown() {
    // Lifts both fingers that mashOnce() uses, as either may still be down.
    harness.up(0);
    harness.up(1);
    harness.sync();
    harness.wait(2);
}

Masher::Round Masher::playRound(const std::string& scene, std::uint32_t seed, const Config& config) {
    // The seed picks the surface too: seed 5 leaves remainder 1 and gets 1080 x 2340.
    Harness harness({.surface = kSurfaces.at(seed % kSurfaces.size()), .config = config, .seed = seed});
    Masher masher(harness, seed);
    // A name with neither prefix, such as "Splash", gets the gummy candy.
    game.FoodIndex = scene.starts_with("Chocolate") ? kChocolateCandy
                     : scene.starts_with("Lolly")   ? kLollipop
                                                    : kGummyCandy;
    game.Selected_Chocolate = masher.pick(1, 8);
    game.Selected_LollyPop_color = masher.pick(1, 8);
    game.Selected_CandyShape = masher.pick(1, 5);
    game.Selected_LollyPop_Shape = masher.pick(1, 5);
    // A scene that launching has already asked for isn't opened a second time.
    if (scene != harness.scene())
        harness.open(scene);

    // Once the scene changes, the end moves up to 2 s later and stays there: a change seen at 20 s
    // sets 22, and a pass at 21 s keeps it, as 23 is later.
    double until = masher.pick(6, 70);
    while (harness.now() < until && !harness.engine().ended) {
        masher.mashOnce();
        // Through the fade and a little into whatever comes next.
        if (harness.scene() != scene)
            until = std::min(until, harness.now() + 2);
    }
    masher.calmDown();

    // Holds one fault, and later checks overwrite earlier ones: a missing file wins over a looping
    // sound, and that over a scene that can't be finished.
    std::string fault;
    // Copied now, because finishScene() moves the game on to another scene.
    const std::string stuckIn = harness.scene();
    if (!harness.engine().ended && !masher.finishScene())
        fault = "can't finish " + stuckIn;
    harness.wait(1);
    if (audio().isAnyEffectLooping())
        fault = "a sound of " + stuckIn + " loops on";
    if (const auto missing = std::ranges::find(harness.events, "missing", &Event::kind);
        missing != harness.events.end())
        fault = "missing " + missing->subject;
    return {harness.now(), fault};
}

} // namespace larder
