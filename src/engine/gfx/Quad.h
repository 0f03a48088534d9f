#pragma once

#include "engine/gfx/Image.h"

#include <vector>

namespace engine {

class Texture;

enum class Blend {
    Over,
    /// Makes the target transparent under the picture's ink.
    Erase,
};

constexpr Box kEverywhere{-1e9f, -1e9f, 1e9f, 1e9f};

/// One thing to draw: a part of a texture, or a plain colour, somewhere on the target.
struct Quad {
    /// Null for a plain colour.
    Texture* texture = nullptr;
    /// Maps the unit square, which stands for the whole texture, onto the target.
    Transform place;
    /// The part of the unit square to draw.
    Box part{0, 0, 1, 1};
    Colour tint = kWhite;
    Blend blend = Blend::Over;
    Box clip = kEverywhere;
    float globalZ = 0;
    bool isParticle = false;
};

/// Back to front. It borrows its textures, so it is good only until the scene changes.
using DrawList = std::vector<Quad>;

} // namespace engine
