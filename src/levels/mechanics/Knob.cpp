/*
 * Lets a finger slide a stove's knob along its slot and lights or puts out the flame when the knob
 * gets past a threshold. The hint tags the knob ready, touch accepts it only with that tag, and
 * drag tags it used once the switch is made. Reaching the threshold ends the tool, not lifting the
 * finger.
 */
#include "levels/mechanics/Knob.h"

namespace larder {

Stove::Stove(ToolStep& step, const Model& model)
    : model(model),
      stoveSprite(step.add<Sprite>({.at = step.byOffset(model.at), .scale = step.designScaleMin}, model.picture)),
      stoveKnob(stoveSprite->add<Sprite>({.at = {model.slotLeft, model.slotY}}, model.knob)),
      fireSprite(addOverlay(*stoveSprite, model.flame, {.opacity = 0})) {}

void Knob::enter() {
    if (entry.empty())
        step.HandIndication();
    else
        start(entry);
}

void Knob::hint() {
    const Point overKnob = step.closeTo(stove.model.at.x, step.byOffset(turnsOn ? Point{325, 334} : Point{425, 334}));
    step.hintHand->ArrowMove({overKnob, kPointingDown, turnsOn ? Gesture::SwipeRight : Gesture::SwipeLeft});
    stove.stoveKnob->tag = kReady;
}

bool Knob::touch(Point at) {
    if (stove.stoveKnob->tag != kReady || !stove.stoveKnob->boxHolds(at))
        return false;
    step.ToolTapCommon();
    return true;
}

// A finger beyond the slot is ignored, not clamped, so the knob stays at its last place. Turning
// on finishes at x equal to or above the threshold, turning off at or below it; the knob then
// jumps to the end of the slot.
void Knob::drag(Point at) {
    Sprite& knob = *stove.stoveKnob;
    const float x = stove.stoveSprite->toLocal(at).x;
    if (x < stove.model.slotLeft || x > stove.model.slotRight)
        return;
    knob.position.x = x;
    logLine("value is %f", static_cast<double>(x));
    if (turnsOn ? x < threshold : x > threshold)
        return;

    knob.tag = kUsed;
    step.takeOver();
    step.hintHand->putAway();
    knob.position.x = turnsOn ? stove.model.slotRight : stove.model.slotLeft;
    step.DelayParticle(Feedback::Success, knob);
    stove.fireSprite->run(sequence(fadeTo(0.5, turnsOn ? kOpaque : 0), wait(0.25), step.nextTool()));
}

} // namespace larder
