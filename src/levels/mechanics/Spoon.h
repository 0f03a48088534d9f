#pragma once

#include "levels/mechanics/DragTool.h"

namespace larder {

/// Filling a mould's cavities one by one. The empty spoon dips into the bowl as it is touched: a tap lets it dip where
/// it rests, and a finger that moves on carries it off dipping. The full one is carried over like any tool; brought to
/// the mould before its dip is over, it pours once the dip is.
class Spoon : public DragTool {
public:
    struct Scoop {
        /// What the dip shows besides the spoon's own trip into the bowl. Over within the dip.
        Timeline dip;
        Point targetHint;
        /// Must end in offerTool, or for the last scoop in nextTool.
        Timeline pour;
    };

    struct Scoops {
        Sound dipSound;
        /// How far the spoon goes down into the bowl from where it rests.
        Point dunk;
        std::vector<Scoop> each;
    };

    /// The recipe's own drop and target hint are not used.
    Spoon(ToolStep& step, Recipe recipe, Scoops scoops)
        : DragTool(step, std::move(recipe)), scoops(std::move(scoops)) {}

    bool touch(Point at) override;
    void slide(Point at) override;

private:
    void dip();
    void dipped();
    /// Into the finger, in the middle of a dip.
    void takeUpDipping(Point at);
    void drop() override;
    void pour();

    Scoops scoops;
    std::size_t scoopIndex = 0;
    bool full = false;
    bool dipping = false;
    /// Since the dip began.
    bool takenUp = false;
    bool pourWhenDipped = false;
    Stopper trip;
    /// Where the finger that dipped it came down, while it may still carry it off.
    std::optional<Point> pressedAt;
};

} // namespace larder
