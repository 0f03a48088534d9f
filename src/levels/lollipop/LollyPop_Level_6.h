#pragma once

#include "levels/mechanics/DecoratingStep.h"

namespace larder {

/// The lollipop is decorated and eaten. It stands in a gift box, and the box and the stick can be chosen too.
class LollyPop_Level_6 : public DecoratingStep {
public:
    LollyPop_Level_6();

private:
    void addSprites() override;
    void addLollipop();
    void addCatalogue();
    void storyEnded() override;
    void BoxChange(int box);
    void StickChange(int stick);
    void DoneAction() override;
    void clearForEating() override;
    void takeLeave() override;

    Sprite* stickSprite = nullptr;
    Sprite* boxBackSprite = nullptr;
    Sprite* boxFrontSprite = nullptr;
};

} // namespace larder
