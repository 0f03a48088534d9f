#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
    /// On the surface.
    Point at;
    /// Tells apart the fingers that are down together.
    int finger = 0;
};

} // namespace engine
