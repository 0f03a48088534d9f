#include "levels/mechanics/Spoon.h"

#include "engine/ui/Widget.h"

#include <utility>

namespace larder {
namespace {

/// Down into the bowl, and as long back up.
constexpr double kDunkSeconds = 0.5;

} // namespace

bool Spoon::touch(Point at) {
    // A finger that misses it leaves the one that dipped it free to carry it off.
    if (!canBeTakenAt(at))
        return false;
    pressedAt.reset();
    if (!full) {
        dip();
        pressedAt = at;
    } else if (dipping) {
        takeUpDipping(at);
    } else {
        DragTool::touch(at);
    }
    return true;
}

void Spoon::slide(Point at) {
    if (!pressedAt || (at - *pressedAt).length() <= Widget::slop())
        return;
    const Point pressed = *std::exchange(pressedAt, std::nullopt);
    if (dipping)
        takeUpDipping(pressed);
    // Held still until the dip was over, it is taken like any full spoon on offer.
    else if (canBeTakenAt(pressed))
        DragTool::touch(pressed);
    else
        return;
    drag(at);
}

void Spoon::dip() {
    full = dipping = true;
    takenUp = pourWhenDipped = false;
    recipe.targetHint = scoops.each.at(scoopIndex).targetHint;
    play(scoops.dipSound);
    step.hintHand->visible = false;
    start(scoops.each.at(scoopIndex).dip);
    Sprite& spoon = *recipe.sprite;
    trip = spoon.run(sequence(moveTo(kDunkSeconds, recipe.rest - scoops.dunk), moveTo(kDunkSeconds, recipe.rest)));
    spoon.run(sequence(wait(2 * kDunkSeconds), call([this] { dipped(); })));
}

void Spoon::dipped() {
    dipping = false;
    if (pourWhenDipped)
        pour();
    // Taken up meanwhile, it is held, or on its way home to be offered there.
    else if (!takenUp)
        step.HandIndication();
}

void Spoon::takeUpDipping(Point at) {
    takenUp = true;
    trip.stop();
    homing.stop();
    takeUp(at);
}

void Spoon::drop() {
    if (dipping)
        pourWhenDipped = true;
    else
        pour();
}

void Spoon::pour() {
    full = false;
    start(scoops.each.at(scoopIndex++).pour);
}

} // namespace larder
