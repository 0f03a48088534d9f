#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A window onto content that is longer than it, dragged with inertia. It opens at the left or the top. Items go into
/// content(), whose origin is its bottom left corner.
class ScrollList : public Widget {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollList(Direction direction, Size window, Size contentSize);

    Node& content() const { return *contentNode; }
    /// Keeps the distance scrolled, as far as the new content reaches.
    void setContentSize(Size contentSize);

    /// At constant speed. A finger that drags the list takes over.
    void scrollToStart(double seconds) { glideTo(0, seconds); }
    void scrollToEnd(double seconds) { glideTo(range(), seconds); }

    /// How far a step of the finger scrolls toward the end.
    float along(Point step) const { return direction == Direction::Horizontal ? -step.x : step.y; }

    void handle(TouchPhase phase, const Touch& touch) override;
    void cancel(int finger) override;

    /// Whether it can be pulled past its ends, and springs back.
    bool bounces = true;

protected:
    void animate(double seconds) override;

private:
    struct Glide {
        float to = 0;
        double secondsLeft = 0;
    };

    float range() const;
    float overshoot() const { return offset - std::clamp(offset, 0.0f, range()); }
    void setOffset(float distance);
    void glideTo(float distance, double seconds);
    void coast(float seconds);

    Direction direction;
    Node* contentNode;
    /// Scrolled from the start.
    float offset = 0;
    float velocity = 0;
    std::optional<Glide> glide;
    std::optional<Touch> grip;
    float draggedThisFrame = 0;
};

} // namespace engine
