/*
 * Configures the shared syrup step for the lollipop, with the bowl added before what goes into it.
 * As firstEntryLocksInput is false, the first ToolEntry leaves the input as it finds it.
 * LollyPop_Level_2 is the next scene.
 */
#pragma once

#include "app/ScreenManager.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/SyrupStep.h"

namespace larder {

/// The lollipop's syrup: water, sugar and a colour.
class LollyPop_Level_1 : public SyrupStep {
public:
    LollyPop_Level_1()
        : SyrupStep({.story = 1,
                     .anchorRow = 435,
                     .background = "bg1.png",
                     .praises = false,
                     .nextScene = ScreenManager::onLollyPop_Level_2},
                    {.pickUpSound = kToolPickUp, .firstEntryLocksInput = false, .stretchedHand = true}) {}

private:
    void addTools() override {
        addBowl();
        addWater();
        addSugar(SugarBurst::AfterLeaving);
        addColour();
    }
};

} // namespace larder
