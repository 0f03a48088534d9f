#pragma once

#include "app/Design.h"

namespace larder {

enum class Gesture { Wiggle, Bob, SwipeRight, SwipeLeft };

/// The hand's picture points up; these turn it.
constexpr float kPointingUp = 0;
constexpr float kPointingDown = 180;
constexpr float kPointingAslant = 210;

/// Where the hand stands in its parent, and what it does there.
struct Hint {
    Point at;
    float rotation = kPointingAslant;
    Gesture gesture = Gesture::Bob;
};

/// The hand that shows the child what to do next. Hiding it doesn't stop it: a swipe shows it again.
class HintHand : public Sprite {
public:
    HintHand() : Sprite("Indication_Hand.png") {}

    /// Shows it and repeats the gesture for ever.
    void ArrowMove(const Hint& hint);
    /// Hides it for good, until the next hint.
    void putAway();
    /// The finger stops a little short of some things. This is the box of the one that it points at, a sibling of the
    /// hand, made big enough to take a touch on the fingertip too.
    Box upToFingertip(const Node& thing) const;

private:
    /// Everywhere that it goes during the hint.
    Box fingertip;
};

} // namespace larder
