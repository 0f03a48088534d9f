#include "levels/mechanics/Spoon.h"

namespace larder {

void Spoon::touch(Point at) {
    if (full)
        DragTool::touch(at);
    else if (canBeTakenAt(at))
        dip();
}

void Spoon::dip() {
    const Scoop& scoop = scoops.each.at(scoopIndex);
    full = true;
    recipe.sprite->tag = kUsed;
    recipe.targetHint = scoop.targetHint;
    play(scoops.dipSound);
    step.hintHand->visible = false;
    if (scoops.dipLocksInput)
        step.TouchStatus(false);
    start(scoop.dip);
}

void Spoon::drop() {
    full = false;
    start(scoops.each.at(scoopIndex++).pour);
}

} // namespace larder
