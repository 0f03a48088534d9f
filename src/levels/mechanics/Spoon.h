#pragma once

#include "levels/mechanics/DragTool.h"

namespace larder {

/// Filling a mould's cavities one by one: a tap dips the empty spoon, and the full one is carried over like any tool.
class Spoon : public DragTool {
public:
    struct Scoop {
        /// Must end in the step's offerTool.
        Timeline dip;
        Point targetHint;
        /// Must end in offerTool, or for the last scoop in nextTool.
        Timeline pour;
    };

    struct Scoops {
        Sound dipSound;
        bool dipLocksInput = false;
        std::vector<Scoop> each;
    };

    /// The recipe's own drop and target hint are not used.
    Spoon(ToolStep& step, Recipe recipe, Scoops scoops)
        : DragTool(step, std::move(recipe)), scoops(std::move(scoops)) {}

    void touch(Point at) override;

private:
    void dip();
    void drop() override;

    Scoops scoops;
    std::size_t scoopIndex = 0;
    bool full = false;
};

} // namespace larder
