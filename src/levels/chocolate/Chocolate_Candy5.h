#pragma once

#include "engine/scene/Emitter.h"
#include "levels/mechanics/Stirring.h"

namespace larder {

/// The child chooses a chocolate for the glaze, tips it into a bowl and melts it.
class Chocolate_Candy5 : public ToolStep {
public:
    Chocolate_Candy5();

private:
    void addTools() override;
    void addPlate(Node& dropTarget);
    void showChocolate(int chocolate);

    Sprite* bowlSprite = nullptr;
    Sprite* mixSprite = nullptr;
    Sprite* chocolateSprite = nullptr;
    Emitter* chocolateParticle = nullptr;
    Stirring* stirring = nullptr;
};

} // namespace larder
