/*
 * Plays the hint hand's gestures as endless loops around one point. ArrowMove() replaces the old
 * loop with a new one and notes the area the fingertip covers, which upToFingertip() later adds to
 * a thing's touch box.
 */
#include "levels/frame/HintHand.h"

namespace larder {
namespace {

/// In the hand's own space, with room for its bobbing.
constexpr Box kFingertip{27, 160, 87, 210};
constexpr float kWiggle = 60;

Action gestureAt(Point at, Gesture gesture) {
    const Point across{Design().designScaleX, 0};
    const Point bob{0, 10};
    // Jumps back to the start and stays hidden for 0.6 seconds, so the way back isn't seen as a
    // swipe.
    const auto swipeTo = [at](Point end) { return sequence(moveTo(0.6, end), place(at), hide(), wait(0.6), show()); };
    switch (gesture) {
    case Gesture::Wiggle:
        return sequence(moveTo(0.3, at - across * kWiggle), moveTo(0.3, at), moveTo(0.3, at + across * kWiggle),
                        moveTo(0.3, at));
    case Gesture::SwipeRight: return swipeTo(at + across * 100);
    case Gesture::SwipeLeft: return swipeTo(at - across * 100);
    case Gesture::Bob: break;
    }
    return sequence(moveTo(0.2, at - bob), moveTo(0.2, at), moveTo(0.2, at + bob));
}

} // namespace

void HintHand::ArrowMove(const Hint& hint) {
    visible = true;
    stopActions();
    position = hint.at;
    rotation = hint.rotation;
    // Must follow position and rotation, since toParent() depends on both.
    fingertip = toParent()(kFingertip);
    // A wiggle goes 60 scaled units to either side, so the box grows by as much.
    if (hint.gesture == Gesture::Wiggle) {
        fingertip.left -= kWiggle * Design().designScaleX;
        fingertip.right += kWiggle * Design().designScaleX;
    }
    run(forever(gestureAt(hint.at, hint.gesture)));
}

void HintHand::putAway() {
    stopActions();
    visible = false;
}

Box HintHand::upToFingertip(const Node& thing) const {
    return visible ? thing.box().joined(fingertip) : thing.box();
}

} // namespace larder
