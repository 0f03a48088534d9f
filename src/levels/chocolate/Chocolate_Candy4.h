/*
 * Gives FreezerStep the pictures of the liquid and the frozen chocolate and leaves the freezing to
 * it.
 */
#pragma once

#include "app/ScreenManager.h"
#include "levels/mechanics/FreezerStep.h"

namespace larder {

/// The chocolates set in the freezer.
class Chocolate_Candy4 : public FreezerStep {
public:
    Chocolate_Candy4()
        : FreezerStep({.story = 4,
                       .table = Table::FromFront,
                       .interstitial = true,
                       .nextScene = ScreenManager::onChocolate_Candy5}) {}

private:
    // The log line reads freezerSprite from the base class, so keep it after addFreezer().
    void addTools() override {
        addFreezer({.liquid = "Ch_screen4_bake_ani1.png", .frozen = "Ch_screen4_bake_ani2.png"});
        releaseLog = {{"Move", this}, {"temploc loc", freezerSprite}};
    }
};

} // namespace larder
