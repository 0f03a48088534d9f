/*
 * Turns raw presses, drags and lifts into an even stream for the receiver. A finger that goes down
 * inside the surface gets a trail with the last point handed on and the newest one reported; touch
 * hands on full steps at once, and flush the remainder. Moves and lifts without a trail are
 * dropped.
 */
#include "desktop/DragSmoother.h"

#include "app/Design.h"

namespace larder {
namespace {

constexpr float kLongestDesignStep = 6;

} // namespace

// The smaller ratio of surface to design counts: with 0.5 across and 0.75 down, the longest step
// is 6 * 0.5 = 3.
DragSmoother::DragSmoother(Size surface, Receiver receiver)
    : surface(surface), longestStep(kLongestDesignStep *
                                    std::min(surface.width / kDesignSize.width, surface.height / kDesignSize.height)),
      receiver(std::move(receiver)) {}

void DragSmoother::touch(TouchPhase phase, const Touch& touch) {
    const Point at{std::clamp(touch.at.x, 0.0f, surface.width), std::clamp(touch.at.y, 0.0f, surface.height)};
    if (phase == TouchPhase::Began) {
        // The edge itself is left out, because touch screens report the bars beside the surface as lying on it.
        if (0 < at.x && at.x < surface.width && 0 < at.y && at.y < surface.height) {
            fingers[touch.finger] = {at, at};
            receiver(phase, touch);
        }
        return;
    }
    const auto known = fingers.find(touch.finger);
    if (known == fingers.end())
        return;
    Trail& trail = known->second;
    trail.latest = at;
    // With a longest step of 6, a straight jump of 20 gives moves at 6, 12 and 18; the last 2 wait
    // for flush or the lift.
    for (Point way = at - trail.handedOn; way.length() > longestStep; way = at - trail.handedOn)
        moveTo(trail.handedOn + way * (longestStep / way.length()), touch.finger, trail);
    // The remainder goes out before the lift, so the finger arrives first. Erasing ends trail, so
    // only the copy in at is used afterwards.
    if (phase == TouchPhase::Ended) {
        moveTo(at, touch.finger, trail);
        fingers.erase(known);
        receiver(phase, {at, touch.finger});
    }
}

void DragSmoother::flush() {
    for (auto& [finger, trail] : fingers)
        moveTo(trail.latest, finger, trail);
}

void DragSmoother::moveTo(Point at, int finger, Trail& trail) {
    if (at == trail.handedOn)
        return;
    trail.handedOn = at;
    receiver(TouchPhase::Moved, {at, finger});
}

} // namespace larder
