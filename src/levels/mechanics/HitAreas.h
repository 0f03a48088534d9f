#pragma once

#include "app/Larder.h"
#include "engine/core/Geometry.h"

#include <span>

namespace larder {

/// The unseen places on a candy that take a decoration, in the candy's own space.
struct HitAreas {
    std::span<const Point> middles;
    /// Of each, before the step's scale. Together they cover the drawing, and stay within 30 points of its outline.
    Size size;
};

} // namespace larder
