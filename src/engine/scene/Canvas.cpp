/*
 * Paints nodes into a texture that the sprite then shows, made at the first paint and kept for
 * later ones, and reads pictures back to be saved.
 */
#include "engine/scene/Canvas.h"

#include "engine/Services.h"
#include "engine/gfx/Display.h"

namespace engine {

Canvas::Canvas(Size canvasSize) : Sprite(TexturePtr()) {
    size = canvasSize;
}

void Canvas::repaint(std::initializer_list<const Node*> nodes, Colour background) {
    if (!texture)
        texture = std::make_shared<Texture>(size);
    display().drawInto(*texture, compose(nodes), background);
}

void Canvas::paintOver(const Node& node) {
    // Before the first paint there is no texture, so repaint makes one.
    if (texture)
        display().drawInto(*texture, compose({&node}));
    else
        repaint({&node}, {});
}

Image Canvas::picture() const {
    return texture ? display().read(*texture) : Image{};
}

Image photograph(std::initializer_list<const Node*> nodes, Size size, Colour background) {
    return display().capture(compose(nodes), {std::floor(size.width), std::floor(size.height)}, background);
}

} // namespace engine
