/*
 * Fills in the shared stove step for the gummy, choosing its pictures by the colour held in the
 * game state.
 */
#pragma once

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/mechanics/StoveStep.h"

namespace larder {

/// The gummy's syrup is stirred on the stove.
class Gummy_Candy2 : public StoveStep {
public:
    Gummy_Candy2()
        : StoveStep({.story = 2, .anchorRow = 512, .interstitial = true, .nextScene = ScreenManager::onGummy_Candy3}) {}

private:
    void addTools() override {
        // Picks the drop and the three frames alike: colour 2 gives lolly1_color_drop2.png and
        // gummy1_color2_1.png to gummy1_color2_3.png.
        const int colour = game.Selected_LollyPop_color;
        addStoveAndBowl({
            .bowl = "lolly1_bowl.png",
            .water = "lolly1_bowl_water.png",
            .ingredients = {{"lolly1_bowl_sugar.png", Point{123, 132}},
                            {"bowl_gelatine.png", Point{200, 200}},
                            {numbered("lolly1_color_drop%d.png", colour), Point{263, 276}}},
            .frames = {{20, numbered("gummy1_color%d_1.png", colour)},
                       {40, numbered("gummy1_color%d_2.png", colour)},
                       {60, numbered("gummy1_color%d_3.png", colour)}},
            .onAt = 358,
            .offAt = 228,
        });
        // Logged for any moving finger, whether or not it holds a tool.
        moveLog = {{"Move", this}};
    }
};

} // namespace larder
