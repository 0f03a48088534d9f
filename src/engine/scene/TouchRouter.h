#pragma once

#include "engine/scene/Touch.h"

#include <map>
#include <memory>

namespace engine {

class Node;
class Widget;

/// Decides who gets each touch. The frontmost widget under a new finger takes it and keeps it until it lifts; any
/// other finger is heard by all listening layers. Part of the stage.
class TouchRouter {
public:
    void route(Node& scene, TouchPhase phase, Touch touch);
    void routeBackKey(Node& scene) const;

    /// Whether the finger hasn't lifted since this touch.
    bool isStillDown(const Touch& touch) const;
    /// Forgets every finger. A widget that held one does not fire.
    void cancelAll();

private:
    struct Finger {
        int press = 0;
        /// By a widget that doesn't share it.
        bool taken = false;
        std::weak_ptr<Widget> holder;
    };

    void cancel(int finger);

    std::map<int, Finger> fingers;
    int presses = 0;
};

} // namespace engine
