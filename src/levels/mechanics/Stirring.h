#pragma once

#include "levels/frame/ToolStep.h"

#include <map>

namespace larder {

/// Stirring a bowl until what is in it has melted. Every move of the spoon over the bowl turns the contents; a count
/// that rises ten times a second at most changes their picture and ends the work.
class Stirring : public Tool {
public:
    /// Points and the box are in the design space, by the offset rule.
    struct Recipe {
        Point spoonWaits;
        Point spoonRests;
        float spoonScale = 1;
        Point hint;
        Point target;
        /// The spoon doesn't leave this.
        Box box;
        /// The mixture's picture from each count on. The last count ends the stirring.
        std::map<int, std::string> frames;
    };

    struct Bowl {
        Sprite* bowl = nullptr;
        Sprite* mixture = nullptr;
        /// If set, these are turned until the first frame, and the mixture is hidden so long.
        Sprite* ingredients = nullptr;
    };

    /// It makes its own target, unless it can take over an earlier tool's.
    Stirring(ToolStep& step, const Bowl& bowl, Recipe recipe, Sprite* earlierTarget = nullptr);

    /// For a mixture that the child chooses after the step was built.
    void setFrames(std::map<int, std::string> frames) { recipe.frames = std::move(frames); }

    void enter() override;
    void hint() override;
    bool touch(Point at) override;
    void drag(Point at) override;
    void release() override;

private:
    bool isInBox(Point at) const;
    void stir();
    void count();
    void finish();

    Bowl contents;
    Recipe recipe;
    Sprite* spoonSprite;
    Sprite* dropTarget;
    int stirCount = 0;
};

} // namespace larder
