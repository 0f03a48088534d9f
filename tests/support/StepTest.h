#pragma once

#include "app/Design.h"
#include "support/GameTest.h"

#include <span>

namespace larder {

constexpr const char* kHand = "Indication_Hand.png";

/// Something that is due at a time of a timeline, to within two frames.
struct Beat {
    double at = 0;
    std::string what;
    /// It must turn true then. Empty for a sound or a switch of scene, which `what` names.
    std::function<bool(Harness&)> holds;
};

using Beats = std::vector<Beat>;

Beats operator+(Beats first, const Beats& second);

/// As with a Player, a name matches every file that starts with it. Pictures count off the surface too.
namespace beat {

Beat sound(double at, const std::string& file);
/// Any of the nine voices.
Beat praise(double at);
Beat scene(double at, const std::string& name);
Beat loopEnds(double at);
Beat inputBack(double at);

Beat appears(double at, const std::string& name);
Beat vanishes(double at, const std::string& name);
Beat opaque(double at, const std::string& name);
Beat arrives(double at, const std::string& name, Point centre);
/// The size of the upright box around it.
Beat measures(double at, const std::string& name, Size size);
Beat handAt(double at, Point centre);
/// Particles of this picture.
Beat flows(double at, const std::string& name);
Beat driesUp(double at, const std::string& name);

/// The hand points at a tool, which can be taken a moment later.
Beats offered(double at, Point hand);
/// A chime and a word of praise.
Beats success(double at);
/// Next comes with its stars, and the input with it.
Beats nextShown(double at);
/// The sparkle over the whole screen, and then Next.
Beats finish(double at);

} // namespace beat

/// Plays one step move by move, and checks what follows each move against a table of times.
class StepTest : public GameTest {
protected:
    /// Opens a step; the clock starts as its story board goes.
    void begin(const std::string& step, float anchorRow = 0);
    /// A design point, laid out around that anchor row.
    Point at(float x, float y) const { return layout->byOffset({x, y}); }
    /// So many design points of the art.
    float art(float points) const { return points * layout->designScaleMin; }
    Size art(Size size) const { return {art(size.width), art(size.height)}; }

    static bool takesInput();
    void awaitInput();
    /// Waits until a tool is on offer.
    void awaitOffer();
    /// Puts the finger on a picture's middle.
    void grab(std::string_view name);
    /// Taps one item of a list, which is scrolled to it first.
    void pick(const std::string& pattern, int item);
    /// Answers the video offer that is open.
    void watchVideo();
    /// Opens the exit question with the back key and stays, with a finger of its own.
    void askToLeaveAndStay(const std::function<void()>& meanwhile = [] {});

    /// Each of these starts the clock anew.
    void startClock();
    void dropAt(Point target);
    void letGo();
    /// What answers as the finger comes down: a door, a spoon, the candy.
    void poke(Point target);
    /// What answers as it lifts: a button.
    void press(Point target);

    /// Runs until the last beat is over. No other sound may be heard on the way. `eachFrame` must run one frame.
    void expectTimeline(const Beats& beats, const std::function<void()>& eachFrame = {});
    /// Presses Next.
    void expectNextLeadsTo(const std::string& scene);
    /// That a picture which can be seen has its middle there.
    void expectAt(std::string_view name, Point centre);

    std::optional<Design> layout;

private:
    void expectEvents(const Beats& beats);

    double clockStart = 0;
    std::size_t firstEvent = 0;
};

/// The same on a tall screen and on a wide one, which between them tell all the placing rules apart.
class ShapedStepTest : public StepTest, public testing::WithParamInterface<Size> {
public:
    static auto shapes() { return testing::Values(kPhone, kLandscapeTablet); }
    static std::string nameOf(const testing::TestParamInfo<Size>& test) {
        return test.param.width < test.param.height ? "Tall" : "Wide";
    }

protected:
    void SetUp() override { launch(GetParam()); }
};

} // namespace larder
