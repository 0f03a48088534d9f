#pragma once

#include "levels/frame/ToolStep.h"

namespace larder {

/// Water, sugar and chocolate go into the mixing bowl.
class Chocolate_Candy1 : public ToolStep {
public:
    Chocolate_Candy1();

private:
    struct Helping;

    void addTools() override;
    void addWater();
    void addHelping(const Helping& helping);

    Sprite* bowlSprite = nullptr;
    /// The small bowl comes twice: with the sugar, then with the chocolate.
    Sprite* sugarBowlSprite = nullptr;
    Sprite* dropTarget = nullptr;
};

} // namespace larder
