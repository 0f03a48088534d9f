/*
 * Sets up the freezer step for the gummy, with a liquid and a frozen picture of the same mould:
 * shape 2 in colour 3 gives gummy_mold2_liquid3.png and gummy_mold2_fridge3.png.
 */
#pragma once

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/mechanics/FreezerStep.h"

namespace larder {

/// The gummies set in the freezer.
class Gummy_Candy4 : public FreezerStep {
public:
    Gummy_Candy4()
        : FreezerStep({.story = 5,
                       .table = Table::FromFront,
                       .interstitial = true,
                       .nextScene = ScreenManager::onGummy_Candy5}) {}

private:
    void addTools() override {
        const int shape = game.Selected_CandyShape;
        const int colour = game.Selected_LollyPop_color;
        addFreezer({.liquid = numbered("gummy_mold%d_liquid%d.png", shape, colour),
                    .frozen = numbered("gummy_mold%d_fridge%d.png", shape, colour)});
        // Logs the lifted finger twice, in the step's space and in the freezer's.
        releaseLog = {{"Move", this}, {"temploc loc", freezerSprite}};
    }
};

} // namespace larder
