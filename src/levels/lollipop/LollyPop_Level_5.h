/*
 * Sets up the shared freezer step for the lollipop, giving it positions, scales and timings of its
 * own besides the pictures. Shape and colour from the game state pick a liquid and a frozen
 * picture of the same mould.
 */
#pragma once

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/mechanics/FreezerStep.h"

namespace larder {

/// The lollipops set in the freezer. Their tray comes from the left.
class LollyPop_Level_5 : public FreezerStep {
public:
    LollyPop_Level_5()
        : FreezerStep({.story = 5,
                       .table = Table::FromFrontUnstretched,
                       .praises = false,
                       .nextScene = ScreenManager::onLollyPop_Level_6},
                      {.firstEntryLocksInput = false}) {}

private:
    void addTools() override {
        const int shape = game.Selected_LollyPop_Shape;
        const int colour = game.Selected_LollyPop_color;
        // The mould waits and rests at the same height, 358, with x going from -500 to 284, so a
        // change to one height needs the same in the other. The target and its hint share (381,
        // 720) and belong together in the same way.
        addFreezer({
            .liquid = numbered("lolly3_shape%d_1_%d.png", shape, colour),
            .frozen = numbered("lolly3_shape%d_2_%d.png", shape, colour),
            .freezerAt = {380, 662},
            .targetAt = {381, 720},
            .targetScale = 2,
            .secondsAfterFirstOpening = 0.1,
            .mouldWaits = {-500, 358},
            .mouldRests = {284, 358},
            .mouldScale = 0.9f,
            .entrySeconds = 0.5,
            .mouldHint = {256, 500},
            .targetHint = {381, 720},
            .buttonHint = {506, 969},
            .shelf = {330, 265},
            .scaleOnArrival = {0.8f, 0.55f},
            .scaleOnShelf = {0.7f, 0.5f},
            .takenOutTo = {331, 40},
            .growOnTheWayOut = scaleTo(0.3, 0.9f),
        });
        // Copies the pointer to the mould, so it has to follow addFreezer.
        releaseLog = {{"Move", this}, {"temploc loc", mouldSprite}};
    }
};

} // namespace larder
