#pragma once

#include "app/Design.h"
#include "app/GameState.h"

namespace larder {

/// A layer that a screen puts on top of itself. It doesn't swallow touches: the screen keeps its own input off until
/// the popup has gone.
class Popup : public DesignLayer {
public:
    /// While this is true, nothing can switch the screen's input back on.
    virtual bool holdsHostInput() const { return true; }
    /// Whether any popup on this screen says so.
    static bool isAnyOpenOn(const Node& host) {
        return std::ranges::any_of(host.children(), [](const auto& child) {
            const auto* popup = dynamic_cast<const Popup*>(child.get());
            return popup && popup->holdsHostInput();
        });
    }

    void TouchStatus(bool on) { touchListener.enabled = on; }

protected:
    /// Leaves, and tells the screen.
    void close() {
        game.RingIndex = kPopupClosed;
        removeFromParent();
    }
};

} // namespace larder
