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
    void route(Node& scene, TouchPhase phase, const Touch& touch);
    void routeBackKey(Node& scene) const;

    bool isDown(int finger) const { return fingers.contains(finger); }
    /// Forgets every finger. A widget that held one does not fire.
    void cancelAll();

private:
    struct Finger {
        bool taken = false;
        std::weak_ptr<Widget> holder;
    };

    void cancel(int finger);

    std::map<int, Finger> fingers;
};

} // namespace engine
