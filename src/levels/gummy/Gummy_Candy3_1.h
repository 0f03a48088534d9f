/*
 * Sets up the filling of the gummy mould. The stored shape and colour pick the pictures, and the
 * shape also picks a row of three points from each table.
 */
#pragma once

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/MouldFillStep.h"

namespace larder {

/// The gummy mould is filled.
class Gummy_Candy3_1 : public MouldFillStep {
public:
    Gummy_Candy3_1()
        : MouldFillStep(
              {.story = 4, .anchorRow = 400, .background = "bg1.png", .nextScene = ScreenManager::onGummy_Candy4},
              {.pickUpSound = kToolPickUp, .stretchedHand = true}) {}

private:
    /// By shape.
    static constexpr std::array<ThreePoints, 5> kCavityPoints{{
        {{{107, 251}, {262, 147}, {410, 251}}},
        {{{128, 263}, {257, 131}, {384, 263}}},
        {{{122, 275}, {261, 125}, {392, 275}}},
        {{{131, 264}, {259, 135}, {383, 265}}},
        {{{133, 273}, {260, 125}, {383, 274}}},
    }};
    // Read with the same index as the cavities, so a further shape needs a row in both tables.
    static constexpr std::array<ThreePoints, 5> kPourPoses{{
        {{{342, 597}, {500, 490}, {643, 573}}},
        {{{342, 577}, {480, 450}, {623, 573}}},
        {{{342, 587}, {480, 450}, {623, 573}}},
        {{{342, 597}, {480, 450}, {623, 573}}},
        {{{342, 597}, {480, 450}, {623, 573}}},
    }};

    void addTools() override {
        // Shapes count from 1 and rows from 0: shape 3 reads row 2. A shape outside 1 to 5 makes
        // at() throw.
        const int shape = game.Selected_CandyShape;
        addMouldAndSpoon({
            .mould = numbered("gummy_mold%d.png", shape),
            .fill = numbered("gummy_mold%d_color%d.png", shape, game.Selected_LollyPop_color),
            .cavityPoints = kCavityPoints.at(shape - 1),
            .pourPoses = kPourPoses.at(shape - 1),
        });
        // The pointer is copied here, so the mould has to be there first.
        releaseLog = {{"temploc loc", mouldSprite}};
    }

    /// Without the sparkle.
    void finish() override { revealNext(wait(1.5)); }
};

} // namespace larder
