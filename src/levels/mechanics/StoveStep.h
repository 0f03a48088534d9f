#pragma once

#include "levels/frame/ToolStep.h"

#include <map>

namespace larder {

/// The second step of every candy: the bowl slides onto the stove, and the child turns it on, stirs, and turns it off.
class StoveStep : public ToolStep {
public:
    using ToolStep::ToolStep;

protected:
    struct Ingredient {
        std::string picture;
        /// On the water; its middle if not given.
        std::optional<Point> at;
    };

    struct Recipe {
        const char* bowl = nullptr;
        const char* water = nullptr;
        std::vector<Ingredient> ingredients;
        /// The mixture's picture from each stirring count on.
        std::map<int, std::string> frames;
        /// How far along its slot the knob switches.
        float onAt = 350;
        float offAt = 235;
    };

    /// Returns the stove.
    const Node* addStoveAndBowl(const Recipe& recipe);
};

} // namespace larder
