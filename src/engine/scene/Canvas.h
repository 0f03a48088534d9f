#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture is painted with other nodes, as they stand on the surface, and then stays as it is.
/// It takes no memory until it is first painted.
class Canvas : public Sprite {
public:
    explicit Canvas(Size canvasSize);

    /// Clears it to `background` first.
    void repaint(std::initializer_list<const Node*> nodes, Colour background);
    /// Over what it holds.
    void paintOver(const Node& node);
    /// A copy of what it holds, to be saved.
    Image picture() const;
};

/// A picture of the nodes as they stand on the surface, to be saved. What lies beyond `size` is cut off.
Image photograph(std::initializer_list<const Node*> nodes, Size size, Colour background = kBlack);

} // namespace engine
