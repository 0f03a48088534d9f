#pragma once

#include "engine/gfx/Image.h"

namespace engine {

/// How an emitter's particles are born, fly and end, read from a property list with these names as its keys.
/// Lengths are points, times seconds and angles degrees; each spread goes both ways.
struct ParticleRecipe {
    std::string picture;
    /// Each particle takes one of these, written "rrggbb". With none it keeps the picture's colours.
    std::vector<Colour> colours;

    /// So many at once, then `rate` a second for `duration`, or for ever if that is negative.
    float burst = 0;
    float rate = 0;
    float duration = 0;
    float spreadX = 0;
    float spreadY = 0;

    /// Anticlockwise from the right.
    float direction = 0;
    float directionSpread = 0;
    float speed = 0;
    float speedSpread = 0;
    float gravity = 0;
    /// How quickly the air slows a particle.
    float drag = 0;
    float spinSpread = 0;

    float life = 1;
    float lifeSpread = 0;
    float startSize = 0;
    float endSize = 0;
    float sizeSpread = 0;
    /// The last share of its life, in which a particle fades away.
    float fade = 0;

    static std::optional<ParticleRecipe> load(const std::filesystem::path& path);
};

} // namespace engine
