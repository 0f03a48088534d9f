#pragma once

#include "engine/gfx/Quad.h"

#include <cstdint>
#include <set>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// What the graphics driver builds a program of its own for. It does so the first time that it meets the kind, in
/// that frame, and without a GPU that takes longer than a frame may.
struct DrawKind {
    bool intoTexture = false;
    /// The picture's SDL pixel format, or 0 for a plain colour.
    std::uint32_t format = 0;
    /// A side whose length is a power of two is sampled in a way of its own.
    bool widthIsPowerOfTwo = false;
    bool heightIsPowerOfTwo = false;
    /// SDL's scale and blend modes.
    int filter = 0;
    int blend = 0;

    friend auto operator<=>(const DrawKind&, const DrawKind&) = default;
};

using DrawKinds = std::set<DrawKind>;

/// Draws on the renderer's current target, in batches. Without a GPU every pixel counts, so it leaves out the clear
/// parts of pictures and whatever an opaque backdrop in front would hide, and filters only what needs it. It adds the
/// kinds of draw that it makes to `met`.
void paint(SDL_Renderer* renderer, const DrawList& quads, Size target, DrawKinds& met);

/// How many ways paint() has of drawing a picture, or a plain colour if `picture` is null.
int waysToPaint(const SDL_Texture* picture);
/// Draws a pixel at the current target's top left corner in one of those ways, unless its kind is in `met` already.
/// Answers whether it drew.
bool paintOneWay(SDL_Renderer* renderer, SDL_Texture* picture, int way, Size target, DrawKinds& met);

} // namespace engine
