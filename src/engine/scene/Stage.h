#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TouchRouter.h"

namespace engine {

/// Owns the running scene, plays its actions and timers, and hands it input. During a fade the old scene and the new
/// one both run, and neither takes input.
class Stage {
public:
    /// At once.
    void showScene(std::shared_ptr<Node> next);
    /// Through black. If a fade is under way, the scene asked for last is the one that comes.
    void fadeToScene(std::shared_ptr<Node> next, double seconds);
    void clear();

    /// During a fade, the one that is coming.
    Node* scene() const { return current.get(); }
    bool isFading() const { return leaving != nullptr; }

    void advance(double seconds);
    DrawList compose() const;

    void touch(TouchPhase phase, const Touch& touch);
    void releaseBackKey();
    bool isStillDown(const Touch& touch) const { return touches.isStillDown(touch); }
    void liftAllFingers() { touches.cancelAll(); }

    /// Ends a node now, and destroys it once no callback of it can still be running.
    void retire(std::shared_ptr<Node> node);

private:
    bool showsLeavingScene() const { return leaving && fadeProgress < 0.5; }

    std::shared_ptr<Node> current;
    std::shared_ptr<Node> leaving;
    double fadeSeconds = 0;
    double fadeProgress = 0;
    TouchRouter touches;
    std::vector<std::shared_ptr<Node>> retired;
};

} // namespace engine
