#include "levels/mechanics/DragTool.h"

namespace larder {
namespace {

/// The share of the way between the finger and the tool that is left after each move.
constexpr float kGlide = 0.75f;

} // namespace

void DragTool::enter() {
    start(recipe.entry);
}

void DragTool::hint() {
    if (recipe.hintLocksInput)
        step.TouchStatus(false);
    step.hintHand->ArrowMove(recipe.hint);
    recipe.sprite->tag = kReady;
}

bool DragTool::canBeTakenAt(Point at) const {
    return recipe.sprite->tag == kReady && step.hintHand->upToFingertip(*recipe.sprite).contains(at);
}

bool DragTool::touch(Point at) {
    if (!canBeTakenAt(at))
        return false;
    // Caught on its way home, it must not be offered again in the middle of its drop.
    recipe.sprite->stopActions();
    takeUp(at);
    if (!recipe.heldPicture.empty())
        recipe.sprite->setPicture(recipe.heldPicture);
    return true;
}

void DragTool::takeUp(Point at) {
    grip = recipe.sprite->position - at;
    step.ToolTapCommon(recipe.targetHint);
}

void DragTool::drag(Point at) {
    grip = grip * kGlide;
    recipe.sprite->position = at + grip;
    Node* tested = recipe.probe ? recipe.probe : recipe.sprite;
    tested->position = recipe.sprite->position + recipe.probeOffset;
    if (!tested->box().meets(recipe.target->box()))
        return;
    recipe.sprite->tag = kUsed;
    step.takeOver();
    drop();
}

void DragTool::release() {
    if (recipe.returnSound)
        play(*recipe.returnSound);
    std::vector<Action> wayHome{moveTo(recipe.returnSeconds, recipe.rest)};
    if (!recipe.restPicture.empty())
        wayHome.push_back(showPicture(recipe.restPicture));
    wayHome.push_back(step.offerTool());
    homing = recipe.sprite->run(sequence(wayHome));
}

} // namespace larder
