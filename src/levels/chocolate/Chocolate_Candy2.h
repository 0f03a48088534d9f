/*
 * Sets up the melting on the stove and leaves the play itself to StoveStep. The bowl and its
 * layers are the pictures that Chocolate_Candy1 ended with, so the mixture looks the same as the
 * scene changes.
 */
#pragma once

#include "app/ScreenManager.h"
#include "levels/mechanics/StoveStep.h"

namespace larder {

/// The chocolate melts on the stove.
class Chocolate_Candy2 : public StoveStep {
public:
    Chocolate_Candy2()
        : StoveStep(
              {.story = 2, .anchorRow = 512, .interstitial = true, .nextScene = ScreenManager::onChocolate_Candy3}) {}

private:
    // The last of the mixing frames is also what lies in the bowl when Chocolate_Candy3 starts, so
    // change the two together.
    void addTools() override {
        const Node* stove = addStoveAndBowl({
            .bowl = "Ch_screen1_bowl.png",
            .water = "Ch_screen1_bowl_water.png",
            .ingredients = {{"Ch_screen1_bowl_sugar.png"}, {"Ch_screen1_bowl_chocolate.png"}},
            .frames = {{20, "Ch_screen2_mix_ani1.png"},
                       {40, "Ch_screen2_mix_ani2.png"},
                       {60, "Ch_screen2_mix_ani3.png"},
                       {80, "Ch_screen2_mix_ani4.png"},
                       {100, "Ch_screen2_mix_ani5.png"}},
        });
        moveLog = {{"nodeStove", stove}};
        releaseLog = {{"Move", this}, {"temploc loc", this}};
    }
};

} // namespace larder
