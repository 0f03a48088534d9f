#pragma once

#include "levels/frame/ToolStep.h"

namespace larder {

/// A stove on the table, with a knob that slides in a slot and a flame that is out at first.
struct Stove {
    struct Model {
        const char* picture;
        const char* knob;
        const char* flame;
        /// In the design space.
        Point at;
        /// The slot, in the stove's own space.
        float slotLeft;
        float slotRight;
        float slotY;
    };

    Stove(ToolStep& step, const Model& model);

    Model model;
    Sprite* stoveSprite;
    Sprite* stoveKnob;
    Sprite* fireSprite;
};

/// Swiping the stove's knob on or off. It follows the finger along its slot, and switches at a threshold.
class Knob : public Tool {
public:
    enum class Turn { On, Off };

    /// `entry`, if there is one, must end in the step's offerTool.
    Knob(ToolStep& step, const Stove& stove, Turn turn, float threshold, Timeline entry = {})
        : Tool(step), stove(stove), turnsOn(turn == Turn::On), threshold(threshold), entry(std::move(entry)) {}

    void enter() override;
    void hint() override;
    bool touch(Point at) override;
    void drag(Point at) override;
    void release() override { step.HandIndication(); }

private:
    Stove stove;
    bool turnsOn;
    float threshold;
    Timeline entry;
};

} // namespace larder
