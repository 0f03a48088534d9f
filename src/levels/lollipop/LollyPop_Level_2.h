/*
 * Fills in the shared stove step for the lollipop, with the drop and the stirring frames chosen by
 * the stored colour.
 */
#pragma once

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/mechanics/StoveStep.h"

namespace larder {

/// The lollipop's syrup is stirred on the stove.
class LollyPop_Level_2 : public StoveStep {
public:
    LollyPop_Level_2()
        : StoveStep(
              {.story = 2, .anchorRow = 512, .interstitial = true, .nextScene = ScreenManager::onLollyPop_Level_3},
              {.firstEntryLocksInput = false}) {}

private:
    void addTools() override {
        const int colour = game.Selected_LollyPop_color;
        // Ingredients and frames are matched by colour: colour 4 gives lolly1_color_drop4.png and
        // lolly1_color4_1.png to lolly1_color4_3.png. Fields not named here keep the defaults of
        // the base's settings.
        addStoveAndBowl({
            .bowl = "lolly1_bowl.png",
            .water = "lolly1_bowl_water.png",
            .ingredients = {{"lolly1_bowl_sugar.png", Point{123, 132}},
                            {numbered("lolly1_color_drop%d.png", colour), Point{263, 276}}},
            .frames = {{20, numbered("lolly1_color%d_1.png", colour)},
                       {40, numbered("lolly1_color%d_2.png", colour)},
                       {60, numbered("lolly1_color%d_3.png", colour)}},
        });
        moveLog = {{"Move", this}};
    }
};

} // namespace larder
