#pragma once

#include "app/Sound.h"
#include "levels/frame/HintHand.h"
#include "levels/frame/LevelScreen.h"
#include "levels/frame/Tool.h"

namespace larder {

/// What tells one tool step's handling from another's.
struct ToolStyle {
    Sound pickUpSound = kClick;
    /// Whether the menu bar is off while the first tool comes in.
    bool firstEntryLocksInput = true;
    /// Whether the hand stretches with the screen instead of keeping its shape.
    bool stretchedHand = false;
};

/// A step that hands the child its tools one after another, with a hand that shows what to do, and reveals Next after
/// the last. A step's addTools builds its things and lists its tools with addTool.
class ToolStep : public LevelScreen {
public:
    explicit ToolStep(const StepFrame& frame, const ToolStyle& style = {}) : LevelScreen(frame), style(style) {}

    template <class T, class... Arguments>
    T& addTool(Arguments&&... arguments) {
        return static_cast<T&>(*tools.emplace_back(std::make_unique<T>(*this, std::forward<Arguments>(arguments)...)));
    }
    /// Never seen: only its box counts. Size it so that a tool pulled to the middle of what the child sees is taken,
    /// and one that has only just been picked up is not.
    Sprite* addDropTarget(Point at, Size box, Scale targetScale = 1, const char* file = "web_close.png");

    /// Brings in the next tool, or finishes the step.
    void ToolEntry();
    /// Offers the current tool, and gives the input back shortly after.
    void HandIndication();
    /// The current tool is picked up; the hand may go on to where it belongs.
    void ToolTapCommon(std::optional<Point> targetHint = std::nullopt);
    /// The held tool has arrived: the finger lets go, and the input is off while its animation plays.
    void takeOver();

    /// For timelines.
    Action nextTool();
    Action offerTool();
    Action success(Node& on) { return feedback(Feedback::Success, on); }

    void onTouchesBegan(const Touch& touch) final;
    void onTouchesMoved(const Touch& touch) final;
    void onTouchesEnded(const Touch& touch) final;

    HintHand* hintHand = nullptr;

protected:
    /// A log line with the touch in some node's space.
    struct TouchLog {
        const char* label = nullptr;
        const Node* space = nullptr;
    };

    /// Builds the step's things and lists its tools.
    virtual void addTools() = 0;
    virtual void finish();
    /// Shows Next with stars and praise, once `leadIn` has played.
    void revealNext(Action leadIn);

    std::vector<TouchLog> moveLog;
    std::vector<TouchLog> releaseLog;

private:
    void addSprites() final;
    void storyEnded() final;
    void checkSchedule() final;
    Tool* currentTool() const;
    bool holdsTool(const Touch& touch) const { return dragging && touch.press == grip.press; }
    void release();

    ToolStyle style;
    std::vector<std::unique_ptr<Tool>> tools;
    /// Counted from 1.
    std::size_t toolNumber = 0;
    bool dragging = false;
    /// The last touch that the tool took.
    Touch grip;
};

} // namespace larder
