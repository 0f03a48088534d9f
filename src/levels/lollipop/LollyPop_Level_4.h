/*
 * Sets up the filling of the lollipop mould and adds one more tool for the sticks. The stored
 * shape and colour pick the pictures, and the shape picks the cavity points; the pour poses are
 * the same for all shapes.
 */
#pragma once

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/lollipop/Sticks.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/MouldFillStep.h"

namespace larder {

/// The lollipop mould is filled and gets its sticks.
class LollyPop_Level_4 : public MouldFillStep {
public:
    LollyPop_Level_4()
        : MouldFillStep({.story = 4,
                         .anchorRow = 400,
                         .background = "bg1.png",
                         .interstitial = true,
                         .nextScene = ScreenManager::onLollyPop_Level_5},
                        {.pickUpSound = kToolPickUp, .firstEntryLocksInput = false, .stretchedHand = true}) {}

private:
    /// By shape.
    static constexpr std::array<ThreePoints, 5> kCavityPoints{{
        {{{96, 262}, {242, 262}, {386, 262}}},
        {{{96, 261}, {242, 260}, {389, 261}}},
        {{{91, 257}, {242, 257}, {393, 257}}},
        {{{96, 261}, {242, 261}, {387, 261}}},
        {{{93, 261}, {241, 261}, {389, 261}}},
    }};

    void addTools() override {
        // Counts from 1, so shape 5 reads the last row, index 4; outside 1 to 5 at() throws.
        const int shape = game.Selected_LollyPop_Shape;
        addMouldAndSpoon({
            .mould = numbered("lolly2_mold%d.png", shape),
            .fill = numbered("lolly2_shape%d_%d.png", shape, game.Selected_LollyPop_color),
            .cavityPoints = kCavityPoints.at(shape - 1),
            .pourPoses = {{{372, 597}, {522, 583}, {643, 573}}},
        });
        // Tools come in the order they are added, so the sticks follow the filling. The mould and
        // the probe are dereferenced here and must exist by now.
        addTool<Sticks>(*mouldSprite, *spoonProbe, mouldHint());
        moveLog = {{"Move", this}, {"nodeSpoon", mouldSprite}};
    }
};

} // namespace larder
