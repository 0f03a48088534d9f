#pragma once

#include "levels/frame/ToolStep.h"

#include <array>

namespace larder {

/// Three gummies, one at a time: into the sugar dish, rubbed about until coated, and back to their row.
class SugarCoating : public Tool {
public:
    explicit SugarCoating(ToolStep& step);

    void enter() override { step.run(step.offerTool()); }
    void hint() override;
    bool touch(Point at) override;
    void drag(Point at) override;
    void release() override;

private:
    enum class Stage { Choosing, Rubbing, Sugared };

    struct Gummy {
        int number = 0;
        Sprite* gummySprite = nullptr;
        Sprite* coatSprite = nullptr;
        Sprite* plateTarget = nullptr;
        Point startPoint;
        bool placed = false;
    };

    /// The one in the dish, or else one that is still bare: the middle one first.
    const Gummy& hintedGummy() const;
    Point rowHint() const;
    bool canBeTakenAt(const Gummy& gummy, Point at) const;
    std::optional<Point> targetHint() const;
    void carryToDish(Point at);
    void rub(Point at);
    void carryBack(Point at);
    Point dishPoint() const { return step.byOffset({377, 408}); }

    Sprite* dishSprite;
    Sprite* rubArea;
    Sprite* dropTarget;
    std::array<Gummy, 3> gummies;
    Gummy* currentGummy = nullptr;
    Stage progress = Stage::Choosing;
};

} // namespace larder
