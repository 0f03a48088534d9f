/*
 * Draws a texture as one quad stretched over the node's size, or nothing if there is no texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/Services.h"
#include "engine/gfx/TextureCache.h"

namespace engine {

Sprite::Sprite(const std::string& file) : Sprite(textures().get(file)) {}

Sprite::Sprite(TexturePtr picture) : texture(std::move(picture)) {
    if (texture)
        size = texture->size();
}

void Sprite::setPicture(const std::string& file) {
    texture = textures().get(file);
}

void Sprite::draw(DrawList& quads, const Quad& base) const {
    if (!texture)
        return;
    Quad& quad = quads.emplace_back(base);
    quad.texture = texture.get();
    // Maps the unit square to the node's size: at 200 by 100, corner (1, 1) lands on (200, 100).
    quad.place = base.place * Transform{{size.width, 0}, {0, size.height}, {}};
    quad.part = shownPart;
    quad.blend = blend;
}

} // namespace engine
