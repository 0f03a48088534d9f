#pragma once

#include "engine/gfx/Image.h"

namespace engine {

/// Where a picture has ink, so that no memory and no pixels are spent on the rest. Boxes are fractions of its size.
/// The defaults suit a picture of which nothing is known.
struct Coverage {
    /// Around all of its ink, with a clear pixel to spare for filtering to fade into.
    Box inked{0, 0, 1, 1};
    /// Pieces of that box which together hold all the ink: a frame's hollow middle is not among them.
    std::vector<Box> pieces{inked};
    /// The tallest run of rows that are opaque from side to side.
    Box opaque;
    /// Set if the whole picture is this one colour.
    std::optional<Colour> plain;

    /// Measures the picture, and cuts it down to its inked box.
    static Coverage trim(Image& image);
};

} // namespace engine
