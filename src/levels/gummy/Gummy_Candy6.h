/*
 * Puts the chosen gummy on the plate of the shared decorating step, lays the sugar picture over it
 * and adds the hit areas for its shape. Shape and colour come from the game state.
 */
#pragma once

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/gummy/GummyHitAreas.h"
#include "levels/mechanics/PlatedDecoratingStep.h"

namespace larder {

/// The gummy is decorated and eaten.
class Gummy_Candy6 : public PlatedDecoratingStep {
public:
    Gummy_Candy6()
        : PlatedDecoratingStep({.story = 7,
                                .table = Table::FromFront,
                                .banner = false,
                                .interstitial = true,
                                .praises = false,
                                .nextScene = ScreenManager::onLastScreen}) {}

private:
    /// By shape, in the plate's own space.
    static constexpr std::array<Point, 5> kCandyPoints{{{205, 286}, {212, 283}, {201, 228}, {215, 223}, {209, 204}}};

    void addCandy(Sprite& plate) override {
        const int shape = game.Selected_CandyShape;
        // A child of the plate, so it moves along with it. Shape 1 reads entry 0, (205, 286); a
        // shape outside 1 to 5 makes at() throw.
        candySprite = plate.add<Sprite>({.at = kCandyPoints.at(shape - 1)},
                                        numbered("gummy_candy%d_%d.png", shape, game.Selected_LollyPop_color));
        addOverlay(*candySprite, numbered("gummy_candy_sugar%d.png", shape));
        addHitAreas(kGummyHitAreas.at(shape - 1), kHitAreaScale);
    }
};

} // namespace larder
