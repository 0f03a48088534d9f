/*
 * Turns one tap on a node into a callback, with the node's tag as the state. hint arms it with
 * kReady; the first touch inside the box marks it kUsed, so further taps are passed over.
 */
#pragma once

#include "levels/frame/ToolStep.h"

namespace larder {

/// A thing that only wants one tap: a door, a button.
class TapTool : public Tool {
public:
    TapTool(ToolStep& step, Node& area, std::function<void()> showHint, std::function<void()> onTap)
        : Tool(step), area(area), showHint(std::move(showHint)), onTap(std::move(onTap)) {}

    void enter() override { step.run(step.offerTool()); }

    void hint() override {
        showHint();
        area.tag = kReady;
    }

    bool touch(Point at) override {
        if (area.tag != kReady || !area.boxHolds(at))
            return false;
        // Set before onTap, so a touch arriving during the callback finds it used.
        area.tag = kUsed;
        step.takeOver();
        onTap();
        return true;
    }

private:
    Node& area;
    std::function<void()> showHint;
    std::function<void()> onTap;
};

} // namespace larder
