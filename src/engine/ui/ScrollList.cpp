/*
 * Scrolls a content node inside a clipped window, by touches, glides and its own momentum. Touches
 * move the content at once and add up their steps; animate() then turns a frame's sum into a
 * velocity, or follows a glide, or coasts once the finger is gone. Every move goes through
 * setOffset(), which keeps the offset and the node's position in step.
 */
#include "engine/ui/ScrollList.h"

#include "engine/Services.h"
#include "engine/scene/Stage.h"

#include <utility>

namespace engine {
namespace {

/// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kBrakePastEnd = 30;
constexpr float kSpring = 12;
constexpr float kVelocityMemory = 20;

constexpr float kGivePastEnd = 0.35f;
constexpr float kMaxSpeed = 4000;
constexpr float kRestingSpeed = 8;

} // namespace

ScrollList::ScrollList(Direction direction, Size window, Size contentSize)
    : direction(direction), contentNode(add<Node>({.anchor = Point{}})) {
    size = window;
    anchor = {};
    clipsChildren = true;
    setContentSize(contentSize);
}

float ScrollList::range() const {
    const Size inner = contentNode->size;
    return std::max(0.0f, direction == Direction::Horizontal ? inner.width - size.width : inner.height - size.height);
}

void ScrollList::setContentSize(Size contentSize) {
    contentNode->size = contentSize;
    setOffset(std::clamp(offset, 0.0f, range()));
}

void ScrollList::setOffset(float distance) {
    offset = bounces ? distance : std::clamp(distance, 0.0f, range());
    // A vertical list starts with its content shifted down: a window 100 high with content 300
    // high has y = -200 at offset 0, showing the top, and y = 0 at offset 200, showing the bottom.
    contentNode->position = direction == Direction::Horizontal
                                ? Point{-offset, 0}
                                : Point{0, size.height - contentNode->size.height + offset};
}

void ScrollList::glideTo(float distance, double seconds) {
    glide = Glide{distance, seconds};
    velocity = 0;
}

void ScrollList::handle(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began && !grip) {
        grip = touch;
        velocity = 0;
    }
    if (!grip || grip->finger != touch.finger)
        return;
    const float step = along(toLocal(touch.at) - toLocal(grip->at));
    // A list that is scaled to nothing has no direction to be dragged in.
    if (isSwitchedOn() && std::isnormal(step)) {
        glide.reset();
        draggedThisFrame += step;
        setOffset(offset + step * (overshoot() * step > 0 ? kGivePastEnd : 1));
    }
    grip = phase == TouchPhase::Ended ? std::nullopt : std::optional(touch);
}

void ScrollList::cancel(int finger) {
    if (grip && grip->finger == finger) {
        grip.reset();
        velocity = 0;
    }
}

void ScrollList::animate(double seconds) {
    const auto step = static_cast<float>(seconds);
    if (step <= 0)
        return;
    // A finger that came down on an item is not heard lifting if the item has been removed since.
    if (grip && !stage().isStillDown(*grip))
        cancel(grip->finger);
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    if (glide) {
        // The share of the way covered grows as the time left shrinks, which keeps the speed
        // constant: with 100 to go in 0.5 s, a frame of 0.1 s moves 20, and the next moves a
        // quarter of 80, 20 again.
        setOffset(std::lerp(offset, glide->to, static_cast<float>(std::min(1.0, seconds / glide->secondsLeft))));
        if ((glide->secondsLeft -= seconds) <= 0)
            glide.reset();
    } else if (grip || dragged != 0) {
        // A finger that rests counts as speed 0, so the velocity fades before it lifts and the
        // list isn't flung.
        const float speed = std::clamp(dragged / step, -kMaxSpeed, kMaxSpeed);
        velocity = std::lerp(speed, velocity, std::exp(-kVelocityMemory * step));
    } else {
        coast(step);
    }
}

void ScrollList::coast(float seconds) {
    const float past = overshoot();
    velocity *= std::exp(-(past == 0 ? kFriction : kBrakePastEnd) * seconds);
    if (std::abs(velocity) < kRestingSpeed)
        velocity = 0;
    // Under half a unit the rest is taken back at once, as the decay alone would only creep toward
    // the end.
    const float springBack = std::abs(past) < 0.5f ? past : past * (1 - std::exp(-kSpring * seconds));
    setOffset(offset + velocity * seconds - springBack);
}

} // namespace engine
