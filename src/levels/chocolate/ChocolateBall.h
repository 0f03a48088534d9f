#pragma once

#include "app/Design.h"
#include "app/GameState.h"

namespace larder {

/// The finished chocolate on its plate, glazed with the chocolate that the child chose.
struct ChocolateBall {
    explicit ChocolateBall(Node& plate)
        : shadowSprite(plate.add<Sprite>({.at = {215, 86}}, "Ch_screen6_chocolate_candy_shadow.png")),
          candySprite(plate.add<Sprite>({.at = {213, 240}}, "Ch_screen6_chocolate_candy.png")),
          glazeSprite(candySprite->add<Sprite>({.at = {180, 270}},
                                               numbered("Ch_screen6_color_%d.png", game.Selected_Chocolate))) {}

    Sprite* shadowSprite;
    Sprite* candySprite;
    Sprite* glazeSprite;
};

} // namespace larder
