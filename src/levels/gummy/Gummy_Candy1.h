/*
 * Configures the shared syrup step for the gummy: the constructor passes the frame and tool
 * settings up, and addTools calls the base's helpers in order, the bowl first. Gummy_Candy2 is
 * named as the next scene.
 */
#pragma once

#include "app/ScreenManager.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/SyrupStep.h"

namespace larder {

/// The gummy's syrup: water, sugar, gelatine and a colour.
class Gummy_Candy1 : public SyrupStep {
public:
    Gummy_Candy1()
        : SyrupStep({.story = 1,
                     .anchorRow = 435,
                     .background = "bg1.png",
                     .praises = false,
                     .nextScene = ScreenManager::onGummy_Candy2},
                    {.pickUpSound = kToolPickUp, .stretchedHand = true}) {}

private:
    void addTools() override {
        addBowl();
        addWater();
        addSugar(SugarBurst::AtRest);
        addGelatine();
        addColour();
    }
};

} // namespace larder
