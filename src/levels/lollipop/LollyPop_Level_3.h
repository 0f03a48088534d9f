/*
 * Configures the shared mould list for the lollipop. The shape handed to rememberShape goes into
 * Selected_LollyPop_Shape, a field apart from the gummy's, and later lollipop steps read it to
 * pick pictures and points.
 */
#pragma once

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/mechanics/MouldListStep.h"

namespace larder {

/// The child chooses the lollipop's shape.
class LollyPop_Level_3 : public MouldListStep {
public:
    LollyPop_Level_3()
        : MouldListStep({
              .mould = "lolly2_mold%d.png",
              .firstLock = 11,
              .hintsKey = "isMoldScroll",
              .remember = rememberShape,
              .nextScene = ScreenManager::onLollyPop_Level_4,
          }) {}

private:
    static void rememberShape(int shape) {
        game.Selected_LollyPop_Shape = shape;
        logLine("Selected_LollyPop_Shape=%d", shape);
    }
};

} // namespace larder
