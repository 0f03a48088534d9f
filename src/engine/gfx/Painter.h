#pragma once

#include "engine/gfx/Quad.h"

struct SDL_Renderer;

namespace engine {

/// Draws on the renderer's current target, in batches. Without a GPU every pixel counts, so it leaves out the clear
/// parts of pictures and whatever an opaque backdrop in front would hide, and filters only what needs it.
void paint(SDL_Renderer* renderer, const DrawList& quads, Size target);

} // namespace engine
