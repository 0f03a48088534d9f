#pragma once

#include "engine/scene/Touch.h"

#include <functional>
#include <map>

namespace larder {

/// Evens out what mice and touch screens report. A drag comes out as moves at most 6 design points apart, since a
/// quick swipe would jump over the place where the stove's knob switches, and otherwise as at most one a frame.
class DragSmoother {
public:
    using Receiver = std::function<void(engine::TouchPhase, const engine::Touch&)>;

    DragSmoother(engine::Size surface, Receiver receiver);

    /// A press beside the surface is no touch, and a drag that leaves it runs along its edge.
    void touch(engine::TouchPhase phase, const engine::Touch& touch);
    /// Once a frame, after its touches: hands on the rest of each finger's way.
    void flush();
    /// Forgets the fingers that are down, without a word.
    void reset() { fingers.clear(); }

private:
    struct Trail {
        engine::Point handedOn;
        engine::Point latest;
    };

    void moveTo(engine::Point at, int finger, Trail& trail);

    engine::Size surface;
    float longestStep;
    Receiver receiver;
    std::map<int, Trail> fingers;
};

} // namespace larder
