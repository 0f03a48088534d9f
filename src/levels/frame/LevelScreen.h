#pragma once

#include "levels/frame/VideoLocks.h"
#include "screens/MenuBar.h"

namespace larder {

/// How the table is seen and placed.
enum class Table {
    FromAbove,
    FromFront,
    /// As high as the art's scale makes it, however tall the screen.
    FromFrontUnstretched,
    /// Its middle rises with the screen's height.
    FromFrontRaised,
};

constexpr int kNoStory = 0;

/// What tells one step's frame from another's.
struct StepFrame {
    /// The number of its story board.
    int story = kNoStory;
    /// The design row around which byOffset lays the art out.
    float anchorRow = 0;
    const char* background = "bg.png";
    Table table = Table::FromAbove;
    bool banner = true;
    bool interstitial = false;
    /// Whether a success is praised aloud, and its burst lifted in front of everything.
    bool praises = true;
    /// Empty for a step that moves on without a button.
    std::optional<Point> nextButtonAt = Point{710, 830};
    void (*nextScene)() = nullptr;
};

enum class Feedback { Success, NextStars, FullScreenSparkle };

/// The frame of all twenty steps: backdrop, menu bar, story board, back key, praise and the Next button. A step hands
/// it a StepFrame and builds its own things in addSprites.
class LevelScreen : public Screen {
public:
    explicit LevelScreen(const StepFrame& frame) : frame(frame) {}
    ~LevelScreen() override;

    void init() final;
    void onKeyReleased() final;

    /// A chime and a burst of particles on the middle of `parent`.
    void DelayParticle(Feedback type, Node& parent);
    /// The same, at its place in a timeline.
    Action feedback(Feedback type, Node& parent);
    /// One of the praise voices, by chance.
    static void onFeedBackSound();
    void Next_Wait() const { frame.nextScene(); }

    Sprite* background = nullptr;
    Sprite* tableTop = nullptr;
    MenuBar* levelMenu = nullptr;
    Button* nextButton = nullptr;
    VideoLocks videoLocks{*this};

protected:
    virtual void addSprites() = 0;
    /// Once, when the story board has gone.
    virtual void storyEnded() {}
    virtual void onNextLevel();
    void checkSchedule() override;
    void popupClosed() override;

    /// The press of Next, before whatever follows it.
    Action nextButtonPulse() const { return pulse(0.2, 0.95f, designScaleMin); }

private:
    void addTable();
    void addMenuItem();
    void onHome();
    void onMoreGame();

    StepFrame frame;
    bool toolEntryStarted = false;
};

} // namespace larder
