/*
 * Lets three loose sticks be carried to the mould one at a time. The constructor makes two sprites
 * for each index: a loose one waiting to the left, and a hidden one inside the mould. A successful
 * touch sets selectedStick, on which drag, insert and release then work. When the probe meets the
 * mould, insert swaps the loose stick for the next hidden one; release sends it back instead.
 */
#include "levels/lollipop/Sticks.h"

#include "levels/mechanics/KitchenSounds.h"

namespace larder {
namespace {

constexpr const char* kStick = "lolly2_stick.png";
constexpr std::array<Point, 3> stickRestPoints{{{152, 810}, {240, 752}, {322, 685}}};
constexpr std::array<Point, 3> kDropPoints{{{235, 345}, {385, 345}, {531, 345}}};
/// In the mould's own space.
constexpr std::array<Point, 3> mouldStickPoints{{{97, 125}, {242, 125}, {386.5f, 125}}};

} // namespace

Sticks::Sticks(ToolStep& step, Sprite& mould, Node& probe, Point targetHint)
    : Tool(step), mould(mould), probe(probe), targetHint(targetHint) {
    for (std::size_t i = 0; i < looseSticks.size(); ++i) {
        const Point rest = step.byOffset(stickRestPoints.at(i));
        // Waits 768 design units left of its resting place, so that enter can slide it in.
        const Pose waiting{.at = rest - step.byMin({768, 0}), .scale = step.designScaleMin, .rotation = 90};
        looseSticks.at(i) = {step.add<Sprite>(waiting, kStick), rest};
        mouldSticks.at(i) = mould.add<Sprite>({.at = mouldStickPoints.at(i), .visible = false}, kStick);
    }
}

void Sticks::enter() {
    for (const LooseStick& stick : looseSticks)
        stick.stickSprite->run(sequence(wait(0.5), moveTo(0.5, stick.rest + step.byMin({10, 0})),
                                        moveTo(0.1, stick.rest), step.offerTool()));
}

void Sticks::hint() {
    for (const LooseStick& stick : looseSticks)
        stick.stickSprite->tag = stick.inserted ? kUsed : kReady;
    const auto next = std::ranges::find(looseSticks, false, &LooseStick::inserted);
    if (next != looseSticks.end())
        step.hintHand->ArrowMove({next->rest + step.byMin({0, 60})});
}

bool Sticks::touch(Point at) {
    const auto taken = std::ranges::find_if(looseSticks, [at](const LooseStick& stick) {
        return stick.stickSprite->tag == kReady && stick.stickSprite->boxHolds(at);
    });
    if (taken == looseSticks.end())
        return false;
    selectedStick = &*taken;
    // A stick still on its way home would otherwise keep moving and offer the tool while it is
    // held.
    selectedStick->stickSprite->stopActions();
    stickHome = selectedStick->stickSprite->position;
    step.ToolTapCommon(targetHint);
    return true;
}

void Sticks::drag(Point at) {
    selectedStick->stickSprite->position = probe.position = at;
    if (probe.box().meets(mould.box()))
        insert();
}

void Sticks::insert() {
    // The slot follows the count, not the stick: if the right-hand stick comes first, it takes
    // slot 0 and stickCount becomes 1.
    const std::size_t slot = stickCount++;
    // Reads the count after it was raised, so the third insertion sees 3 and calls for the next
    // tool.
    const bool isLast = stickCount == mouldSticks.size();
    const Point groove = step.closeTo(kDesignCentre.x, step.byOffset(kDropPoints.at(slot)));
    const Scale full = step.designScaleMin;
    selectedStick->inserted = true;
    selectedStick->stickSprite->tag = kUsed;
    step.takeOver();
    // At 0.7 seconds the loose stick arrives and hides, its twin in the mould appears and the
    // mould starts to squash. The squash takes 3 x 0.15 = 0.45 seconds, which the second wait
    // matches.
    start({
        {selectedStick->stickSprite, sequence(together(moveTo(0.7, groove), rotateBy(0.7, 180)), hide())},
        {mouldSticks.at(slot),
         sequence(DelaySound(kWhoosh), wait(0.7), show(), wait(0.45), isLast ? step.nextTool() : step.offerTool())},
        {&mould, sequence(wait(0.7), scaleTo(0.15, full * Scale{1, 0.98f}), scaleTo(0.15, full * Scale{0.9f, 1}),
                          scaleTo(0.15, full), step.success(mould))},
    });
}

void Sticks::release() {
    selectedStick->stickSprite->run(sequence(moveTo(0.3, stickHome), step.offerTool()));
}

} // namespace larder
