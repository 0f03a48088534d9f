/*
 * Checks a step of the game against beats, each due at a certain second. A beat without a
 * condition names an event that the harness records; one with a condition is tried at every frame.
 * The fixture's gestures restart the clock, and expectTimeline then runs the game until just past
 * the last beat and compares both sorts. The expectation therefore follows straight after the
 * gesture, as the two share the clock's start and the index of the first event.
 */
#include "support/StepTest.h"

#include "screens/Screen.h"

namespace larder {
namespace {

// Stands for whichever of kVoices is played: expectEvents puts it in place of the file's name, so
// a beat needn't know which voice comes.
constexpr const char* kPraise = "praise";
constexpr std::array kVoices{"awesome.mp3",           "fabuslous.mp3",    "fantastic.mp3",
                             "have_so_much_funn.mp3", "impressive.mp3",   "nicework.mp3",
                             "perfect-04.mp3",        "thank_kindly.mp3", "woderful.mp3"};
/// Far less than anything moves in a frame.
constexpr float kExactly = 0.05f;
/// As far as the hand bobs.
constexpr float kBob = 10.5f;

using Condition = std::function<bool(Harness&)>;

// Matches by the start of the file name, and wants some opacity and an area. The captures are
// copies, because the condition is called after this has returned.
Condition shown(const std::string& name, const std::function<bool(const Shown&)>& is = {}) {
    return [=](Harness& harness) {
        return std::ranges::any_of(harness.look(), [&](const Shown& picture) {
            return picture.file.starts_with(name) && picture.opacity > 0 && !picture.box.empty() &&
                   (!is || is(picture));
        });
    };
}

Condition shownNear(const std::string& name, Point centre, float tolerance) {
    return shown(name, [=](const Shown& picture) { return (picture.box.centre() - centre).length() <= tolerance; });
}

Condition flying(const std::string& name) {
    // Unlike shown, this wants the whole file name, and looks at particles alone.
    return [name](Harness&) {
        return std::ranges::any_of(stage().compose(),
                                   [&](const Quad& quad) { return quad.isParticle && quad.texture->file() == name; });
    };
}

const Screen& runningScreen() {
    const Node& scene = *stage().scene();
    // The scene must have a Screen as its first child; with another type there, the cast throws.
    return dynamic_cast<const Screen&>(*scene.children().front());
}

bool isOnTime(double actual, double due) {
    return std::abs(actual - due) <= kTwoFrames;
}

} // namespace

Beats operator+(Beats first, const Beats& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

namespace beat {

Beat sound(double at, const std::string& file) {
    return {at, file};
}

Beat praise(double at) {
    return {at, kPraise};
}

Beat scene(double at, const std::string& name) {
    return {at, name};
}

// The condition remembers its last look: exchange hands back the old state and stores the new, so
// it is true only at the look where a loop seen before has stopped. A loop that ended before the
// first look goes unnoticed.
Beat loopEnds(double at) {
    return {at, "the looping sound ends", [wasLooping = false](Harness&) mutable {
                return std::exchange(wasLooping, audio().isAnyEffectLooping()) && !wasLooping;
            }};
}

Beat inputBack(double at) {
    return {at, "the input is back", [](Harness&) { return runningScreen().acceptsInput(); }};
}

Beat appears(double at, const std::string& name) {
    return {at, name + " appears", shown(name)};
}

// Also true of a picture that hasn't appeared yet, so if it is absent at the start, the timeline
// notes a turn there as well.
Beat vanishes(double at, const std::string& name) {
    return {at, name + " vanishes", std::not_fn(shown(name))};
}

Beat opaque(double at, const std::string& name) {
    return {at, name + " is opaque", shown(name, [](const Shown& picture) { return picture.opacity == kOpaque; })};
}

Beat arrives(double at, const std::string& name, Point centre) {
    return {at, name + " arrives", shownNear(name, centre, kExactly)};
}

Beat measures(double at, const std::string& name, Size size) {
    return {at, name + " has its size", shown(name, [size](const Shown& picture) {
                return Point{picture.box.width() - size.width, picture.box.height() - size.height}.length() <= kExactly;
            })};
}

Beat handAt(double at, Point centre) {
    return {at, "the hand points", shownNear(kHand, centre, kBob)};
}

Beat flows(double at, const std::string& name) {
    return {at, name + " flows", flying(name)};
}

Beat driesUp(double at, const std::string& name) {
    return {at, name + " dries up", std::not_fn(flying(name))};
}

Beats offered(double at, Point hand) {
    return {handAt(at, hand), inputBack(at + 0.3)};
}

Beats success(double at) {
    return {sound(at, "particle.mp3"), praise(at)};
}

Beats nextShown(double at) {
    return success(at) + Beats{appears(at, "BT_Level_Next.png"), inputBack(at)};
}

Beats finish(double at) {
    // finish(2) wants this sound and the twinkles at 2, then at 2.5 the sound again with praise,
    // the Next button and the input.
    return Beats{sound(at, "particle.mp3"), flows(at, "particle_twinkle.png")} + nextShown(at + 0.5);
}

} // namespace beat

void StepTest::begin(const std::string& step, float anchorRow) {
    openStep(step);
    layout.emplace().anchorRow(anchorRow);
    startClock();
}

bool StepTest::takesInput() {
    return runningScreen().acceptsInput();
}

void StepTest::awaitInput() {
    ASSERT_TRUE(player->waitUntil(takesInput));
}

void StepTest::awaitOffer() {
    ASSERT_TRUE(player->waitToSee(kHand));
    // offered wants the input 0.3 s after the hand, so this wait ends just past it.
    harness->wait(0.35);
}

void StepTest::grab(std::string_view name) {
    harness->down(player->where(name));
}

void StepTest::pick(const std::string& pattern, int item) {
    const std::optional<Point> place = player->scrollTo(pattern, item);
    ASSERT_TRUE(place) << numbered(pattern, item);
    press(*place);
}

void StepTest::watchVideo() {
    player->tap("BT_video_ad.png");
}

void StepTest::askToLeaveAndStay(const std::function<void()>& meanwhile) {
    // A finger of its own closes the alert without lifting the one that a test may be holding
    // down.
    constexpr int kOtherFinger = 5;
    harness->back();
    ASSERT_TRUE(player->sees("Alert_Exit.png"));
    meanwhile();
    harness->down(player->where("web_close.png"), kOtherFinger);
    harness->up(kOtherFinger);
    ASSERT_TRUE(player->waitUntil([this] { return !player->sees("Alert_Exit.png"); }));
    startClock();
}

void StepTest::startClock() {
    clockStart = harness->now();
    // Events before this index are neither matched nor reported as unexpected.
    firstEvent = harness->events.size();
}

void StepTest::dropAt(Point target) {
    startClock();
    harness->move(target);
    harness->up();
}

void StepTest::letGo() {
    startClock();
    harness->up();
}

void StepTest::poke(Point target) {
    startClock();
    player->tap(target);
}

void StepTest::press(Point target) {
    // letGo starts the clock after the touch, so events of the touch itself are left out; poke
    // starts it before and counts them in.
    harness->down(target);
    letGo();
}

void StepTest::expectTimeline(const Beats& beats, const std::function<void()>& eachFrame) {
    struct Watch {
        Beat beat;
        bool held = false;
        std::vector<double> turnedTrue;
    };
    std::vector<Watch> watches;
    for (const Beat& beat : beats)
        if (beat.holds)
            watches.push_back({beat});

    // There must be at least one beat, as max needs one. With the last at 1.5, the run lasts until
    // 1.5 plus two frames, so that a turn that is late but within tolerance is still seen.
    const double end = clockStart + std::ranges::max(beats, {}, &Beat::at).at + kTwoFrames;
    while (true) {
        // exchange stores the new answer and returns the old, so only a turn from false to true is
        // noted. A condition that holds at the first look counts as turning true then.
        for (Watch& watch : watches)
            if (!std::exchange(watch.held, watch.beat.holds(*harness)) && watch.held)
                watch.turnedTrue.push_back(harness->now() - clockStart);
        if (harness->now() + Harness::kFrame > end)
            break;
        // eachFrame takes the place of the harness's own frame, so it must move the game on
        // itself, or the loop doesn't end.
        eachFrame ? eachFrame() : harness->frame();
    }

    for (const Watch& watch : watches)
        EXPECT_TRUE(std::ranges::any_of(watch.turnedTrue, [&](double time) { return isOnTime(time, watch.beat.at); }))
            << harness->scene() << ": " << watch.beat.what << " at " << testing::PrintToString(watch.turnedTrue)
            << ", not at " << watch.beat.at;
    expectEvents(beats);
}

void StepTest::expectEvents(const Beats& beats) {
    Beats due = beats;
    std::erase_if(due, [](const Beat& beat) { return beat.holds != nullptr; });
    for (const Event& event : std::span(harness->events).subspan(firstEvent)) {
        if (event.kind == "java")
            continue;
        const std::string what = std::ranges::count(kVoices, event.subject) > 0 ? kPraise : event.subject;
        const double time = event.seconds - clockStart;
        // A matched beat is struck off, so a sound played twice needs two beats, and a beat still
        // left after the loop had no event on time.
        const auto match =
            std::ranges::find_if(due, [&](const Beat& beat) { return beat.what == what && isOnTime(time, beat.at); });
        if (match == due.end())
            ADD_FAILURE() << harness->scene() << ": " << what << " is not due at " << time;
        else
            due.erase(match);
        // What the next scene does is its own business.
        if (event.kind == "scene")
            break;
    }
    for (const Beat& beat : due)
        ADD_FAILURE() << harness->scene() << ": no " << beat.what << " at " << beat.at;
}

void StepTest::expectNextLeadsTo(const std::string& scene) {
    press(player->where("BT_Level_Next.png"));
    expectTimeline({beat::sound(0, "button.mp3"), beat::scene(0.4, scene)});
}

void StepTest::expectAt(std::string_view name, Point centre) {
    const Point actual = player->where(name);
    EXPECT_LE((actual - centre).length(), kExactly) << harness->scene() << ": " << name << " is at " << actual.x << ", "
                                                    << actual.y << ", not at " << centre.x << ", " << centre.y;
}

} // namespace larder
