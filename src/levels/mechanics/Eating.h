#pragma once

#include "engine/scene/Canvas.h"
#include "levels/frame/LevelScreen.h"

namespace larder {

/// Eating the decorated candy. The scene is flattened once into a picture, which is also the child's photo; each bite
/// then erases a piece of that picture and shows what stands behind it. The step owns it.
class Eating {
public:
    struct Recipe {
        /// The plate or the stick, with everything on it.
        Node* carrier = nullptr;
        /// A touch in its box is a bite.
        Node* biteArea = nullptr;
        float biteScale = 1;
        int bitesForCamera = 0;
        /// What the camera button does when it is earned.
        Action revealCamera;
    };

    Eating(LevelScreen& step, Recipe recipe);

    /// Flattens the scene. From then on `edible` lives only in the picture.
    void GeneratingRenderTexture(const std::vector<Node*>& edible);
    /// Saves that picture as the photo.
    void GeneratingRenderTexture2() const;
    bool hasBegun() const { return eatTexture->visible; }
    void touch(Point at);

private:
    /// Erases one bite from the picture.
    void drawTextureRendering(Point bite);

    LevelScreen& step;
    Recipe recipe;
    Canvas* eatTexture;
    Sprite* biteMask;
    int biteCount = 0;
};

} // namespace larder
