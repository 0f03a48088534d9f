#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture. Its first picture gives it its size; later ones are stretched to that.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& file);
    explicit Sprite(TexturePtr texture);

    void setPicture(const std::string& file);

    /// Null shows nothing.
    TexturePtr texture;
    Blend blend = Blend::Over;

protected:
    void draw(DrawList& quads, const Quad& base) const override;

    /// The part of the picture that shows, as fractions.
    Box shownPart{0, 0, 1, 1};
};

} // namespace engine
