/*
 * Configures the shared mould list for the gummy, with a callback that stores the shape it is
 * given in Selected_CandyShape, where later gummy steps read it.
 */
#pragma once

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/mechanics/MouldListStep.h"

namespace larder {

/// The child chooses the gummy's shape.
class Gummy_Candy3 : public MouldListStep {
public:
    Gummy_Candy3()
        : MouldListStep({
              .mould = "gummy_mold%d.png",
              .firstLock = 14,
              .hintsKey = "isMoldScroll1",
              .remember = [](int shape) { game.Selected_CandyShape = shape; },
              .nextScene = ScreenManager::onGummy_Candy3_1,
          }) {}
};

} // namespace larder
