#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
    /// On the surface.
    Point at;
    /// Tells apart the fingers that are down together.
    int finger = 0;
    /// Tells apart the times that it has come down, since a mouse is always the same finger. The stage fills it in.
    int press = 0;
};

} // namespace engine
