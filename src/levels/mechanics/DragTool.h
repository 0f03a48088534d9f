#pragma once

#include "levels/frame/ToolStep.h"

namespace larder {

/// A thing that the child carries to a target: a jug, a bag, a bottle, a mould. It follows the finger, gliding in under
/// it from wherever it was taken, and the moment its box meets the target's the step takes over and plays the drop. Let
/// go sooner, it flies home.
class DragTool : public Tool {
public:
    /// Points are on the surface.
    struct Recipe {
        Sprite* sprite = nullptr;
        Point rest;
        /// Must end in the step's offerTool.
        Timeline entry;
        Hint hint;
        /// Switches the input off from the hint until it is due back.
        bool hintLocksInput = false;

        Node* target = nullptr;
        Point targetHint;
        /// If set, this follows the finger at an offset and is tested in the sprite's place.
        Node* probe = nullptr;
        Point probeOffset;

        /// For a thing that looks different in the hand.
        std::string heldPicture;
        std::string restPicture;
        double returnSeconds = 0.5;
        std::optional<Sound> returnSound;

        /// Must end in the step's nextTool.
        Timeline drop;
    };

    DragTool(ToolStep& step, Recipe recipe) : Tool(step), recipe(std::move(recipe)) {}

    void enter() override;
    void hint() override;
    bool touch(Point at) override;
    void drag(Point at) override;
    void release() override;

protected:
    bool canBeTakenAt(Point at) const;
    /// The finger at `at` holds it from now on.
    void takeUp(Point at);
    virtual void drop() { start(recipe.drop); }

    Recipe recipe;
    /// Its flight home after a release.
    Stopper homing;
    /// Where it stands from the finger. It shrinks with each move, so that the tool doesn't jump to the finger.
    Point grip;
};

} // namespace larder
