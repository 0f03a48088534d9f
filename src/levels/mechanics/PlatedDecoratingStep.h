#pragma once

#include "levels/mechanics/DecoratingStep.h"

namespace larder {

/// The decorating step of chocolate and gummy: the candy stands on a plate, with three categories below it.
class PlatedDecoratingStep : public DecoratingStep {
public:
    using DecoratingStep::DecoratingStep;

    void onTouchesEnded(const Touch& touch) final;

protected:
    /// Sets candySprite, and adds its hit areas.
    virtual void addCandy(Sprite& plate) = 0;

    static constexpr float kHitAreaScale = 1.5f;

private:
    void addSprites() final;
    void addCatalogue();
    void DoneAction() final;
    void clearForEating() final;
    void takeLeave() final;

    Sprite* plateSprite = nullptr;
    Sprite* categoryBar = nullptr;
};

} // namespace larder
