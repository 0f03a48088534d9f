#pragma once

#include "app/ScreenManager.h"
#include "levels/chocolate/ChocolateBall.h"
#include "levels/chocolate/ChocolateHitAreas.h"
#include "levels/mechanics/PlatedDecoratingStep.h"

namespace larder {

/// The chocolate is decorated and eaten. It follows the glaze without a story board.
class Chocolate_Candy7 : public PlatedDecoratingStep {
public:
    Chocolate_Candy7()
        : PlatedDecoratingStep({.table = Table::FromFront,
                                .banner = false,
                                .praises = false,
                                .nextScene = ScreenManager::onLastScreen}) {}

private:
    void addCandy(Sprite& plate) override {
        const ChocolateBall ball(plate);
        candySprite = ball.candySprite;
        edible.push_back(ball.shadowSprite);
        addHitAreas(kChocolateHitAreas, kHitAreaScale);
    }
};

} // namespace larder
