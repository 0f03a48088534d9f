#pragma once

#include "levels/frame/ToolStep.h"

#include <array>

namespace larder {

/// Three loose sticks, carried to the mould in any order. They fill its grooves from left to right.
class Sticks : public Tool {
public:
    /// `probe` follows the finger and is tested against the mould.
    Sticks(ToolStep& step, Sprite& mould, Node& probe, Point targetHint);

    void enter() override;
    void hint() override;
    bool touch(Point at) override;
    void drag(Point at) override;
    void release() override;

private:
    struct LooseStick {
        Sprite* stickSprite = nullptr;
        Point rest;
        bool inserted = false;
    };

    void insert();

    Sprite& mould;
    Node& probe;
    Point targetHint;
    std::array<LooseStick, 3> looseSticks;
    std::array<Sprite*, 3> mouldSticks{};
    LooseStick* selectedStick = nullptr;
    /// Where the held stick was taken.
    Point stickHome;
    std::size_t stickCount = 0;
};

} // namespace larder
