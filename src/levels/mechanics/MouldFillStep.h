#pragma once

#include "levels/frame/ToolStep.h"

#include <array>

namespace larder {

/// The fourth step of gummy and lollipop: three spoonfuls of syrup into the three cavities of the chosen mould.
class MouldFillStep : public ToolStep {
public:
    using ToolStep::ToolStep;

protected:
    using ThreePoints = std::array<Point, 3>;

    struct Recipe {
        std::string mould;
        std::string fill;
        /// In the mould's own space.
        ThreePoints cavityPoints;
        /// Where the spoon stands while it pours, in the design space.
        ThreePoints pourPoses;
    };

    void addMouldAndSpoon(const Recipe& recipe);
    /// Where the hand points while something is carried to the mould.
    Point mouldHint() const { return byOffset({415, 600}); }

    Sprite* mouldSprite = nullptr;
    Sprite* spoonProbe = nullptr;
};

} // namespace larder
