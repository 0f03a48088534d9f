#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// A node that takes the touches that begin on it. Switching one off switches off the widgets inside it too,
/// without changing their own flags.
class Widget : public Node {
public:
    /// Off, it lets touches through to what lies behind.
    bool enabled = true;
    /// The layers hear the touches that it takes too, and those that the widgets inside it take.
    bool sharesTouches = false;

    /// Whether it is shown, switched on and under this point of the surface.
    bool takes(Point at) const;
    bool keepsTouchesToItself() const;

    virtual void handle(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// The finger is gone without having been lifted.
    virtual void cancel(int /*finger*/) {}

    /// How far a finger may wander before a tap becomes a drag, in points of the surface.
    static float slop();

protected:
    bool isSwitchedOn() const;
};

} // namespace engine
