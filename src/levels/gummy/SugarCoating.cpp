/*
 * Takes three gummies through the same round: from the row to the dish, rubbed there until coated,
 * then back to the row. progress says which leg is under way and currentGummy whose it is, and
 * hint, touch, drag and release choose by them. A leg ends with the step's takeOver, which drops
 * the finger; after the animation offerTool brings back the hint and the input. Once the third
 * gummy is placed, nextTool runs instead and the tool is done.
 */
#include "levels/gummy/SugarCoating.h"

#include "app/GameState.h"

namespace larder {
namespace {

struct Row {
    std::array<Point, 3> startPoints;
    std::array<Point, 3> targetPoints;
};

/// By shape.
constexpr std::array<Row, 5> kRows{{
    {{{{213, 797}, {378, 797}, {541, 797}}}, {{{214, 902}, {378, 902}, {540, 902}}}},
    {{{{162, 792}, {377, 792}, {592, 792}}}, {{{170, 908}, {381, 908}, {550, 908}}}},
    {{{{159, 776}, {364, 776}, {569, 776}}}, {{{155, 884}, {364, 884}, {566, 884}}}},
    {{{{184, 778}, {373, 778}, {562, 778}}}, {{{184, 881}, {372, 881}, {525, 881}}}},
    {{{{199, 776}, {379, 776}, {563, 776}}}, {{{191, 884}, {369, 884}, {554, 884}}}},
}};
constexpr std::array<Point, 3> kPlaceHints{{{226, 960}, {377, 960}, {530, 960}}};

constexpr const char* kDish = "gummy_candy_sugar_dish.png";
constexpr Point kDishAt{384, 446};
constexpr int kHeldZ = 10;
constexpr float kDegreesPerMove = 10;
constexpr double kSecondsPerSound = 0.76;
constexpr double kSecondsPerCoat = 0.2;
constexpr int kOpacityPerCoat = 5;
constexpr int kCoatedOpacity = 250;

} // namespace

// rubArea is the dish's picture again, unseen and at 0.8 of its size, so rubbing along the rim
// doesn't count. Gummies are numbered from 1, left to right; the number later picks the place hint
// and the depth in the row.
SugarCoating::SugarCoating(ToolStep& step)
    : Tool(step), dishSprite(step.add<Sprite>({.at = step.byOffset(kDishAt), .scale = step.designScaleMin}, kDish)),
      rubArea(step.add<Sprite>({.at = step.byOffset(kDishAt), .scale = step.designScaleMin * 0.8f, .visible = false},
                               kDish)),
      dropTarget(step.addDropTarget(step.byOffset({368, 360}), {200, 320})) {
    const int shape = game.Selected_CandyShape;
    const Row& row = kRows.at(shape - 1);
    for (std::size_t i = 0; i < gummies.size(); ++i) {
        Gummy& gummy = gummies.at(i);
        gummy.number = static_cast<int>(i) + 1;
        gummy.startPoint = step.byOffset(row.startPoints.at(i));
        gummy.gummySprite = step.add<Sprite>({.at = gummy.startPoint, .scale = step.designScaleMin * 0.5f},
                                             numbered("gummy_candy%d_%d.png", shape, game.Selected_LollyPop_color));
        gummy.coatSprite = addOverlay(*gummy.gummySprite, numbered("gummy_candy_sugar%d.png", shape), {.opacity = 0});
        gummy.plateTarget = step.addDropTarget(step.byOffset(row.targetPoints.at(i)), {200, 220}, 0.8f);
        gummy.plateTarget->visible = false;
    }
}

void SugarCoating::hint() {
    switch (progress) {
    case Stage::Choosing: step.hintHand->ArrowMove({rowHint(), kPointingDown, Gesture::Wiggle}); break;
    case Stage::Rubbing: step.hintHand->ArrowMove({step.byOffset({361, 550}), kPointingDown, Gesture::Wiggle}); break;
    case Stage::Sugared: step.hintHand->ArrowMove({step.byOffset({369, 618})}); break;
    }
}

// Outside Choosing currentGummy is set, because a touch has to pick a gummy before a drag can
// change the stage. In Choosing one gummy must still be bare, or find would return the end:
// canBeTakenAt tests placed before it asks, and carryBack makes no further offer after the third.
// With the middle one placed, the left one comes next, then the right.
const SugarCoating::Gummy& SugarCoating::hintedGummy() const {
    if (progress != Stage::Choosing)
        return *currentGummy;
    return gummies[1].placed ? *std::ranges::find(gummies, false, &Gummy::placed) : gummies[1];
}

Point SugarCoating::rowHint() const {
    const Point overMiddle = step.byOffset({361, 959});
    return gummies[1].placed ? Point{hintedGummy().startPoint.x, overMiddle.y} : overMiddle;
}

// A gummy that is still sliding home or spinning can't be caught. The hinted one answers to the
// area from upToFingertip, the others to their plain box.
bool SugarCoating::canBeTakenAt(const Gummy& gummy, Point at) const {
    const bool itsTurn = progress == Stage::Choosing || &gummy == currentGummy;
    if (!itsTurn || gummy.placed || gummy.gummySprite->isRunningActions())
        return false;
    return (&gummy == &hintedGummy() ? step.hintHand->upToFingertip(*gummy.gummySprite) : gummy.gummySprite->box())
        .contains(at);
}

std::optional<Point> SugarCoating::targetHint() const {
    if (progress == Stage::Rubbing)
        return std::nullopt;
    if (progress == Stage::Choosing)
        return step.byOffset({381, 550});
    return step.closeTo(currentGummy->startPoint.x / step.designScaleX,
                        step.byOffset(kPlaceHints.at(currentGummy->number - 1)));
}

bool SugarCoating::touch(Point at) {
    // Where two overlap, the later one lies on top.
    const auto taken =
        std::find_if(gummies.rbegin(), gummies.rend(), [&](const Gummy& gummy) { return canBeTakenAt(gummy, at); });
    if (taken == gummies.rend())
        return false;
    // Must be set before targetHint, which reads the number and start point of the gummy just
    // taken.
    currentGummy = &*taken;
    currentGummy->gummySprite->setZ(kHeldZ);
    step.ToolTapCommon(targetHint());
    return true;
}

void SugarCoating::drag(Point at) {
    switch (progress) {
    case Stage::Choosing: carryToDish(at); break;
    case Stage::Rubbing: rub(at); break;
    case Stage::Sugared: carryBack(at); break;
    }
}

void SugarCoating::carryToDish(Point at) {
    Sprite& gummy = *currentGummy->gummySprite;
    gummy.position = at;
    if (!gummy.box().meets(dropTarget->box()))
        return;
    gummy.position = dishPoint();
    // Changed before offerTool runs, so that the hint it gives is already the one for rubbing.
    progress = Stage::Rubbing;
    step.takeOver();
    step.run(sequence(wait(0.2), step.offerTool()));
}

void SugarCoating::rub(Point at) {
    // Off the rubbing area the gummy stays where it was and gains no sugar, though the finger
    // still holds it.
    if (!rubArea->boxHolds(at))
        return;
    Sprite& gummy = *currentGummy->gummySprite;
    gummy.position = at;
    gummy.rotation += kDegreesPerMove;
    // A wait that is still running holds back the next sound, and the next layer of sugar.
    if (!dishSprite->isRunningActions()) {
        play({"scrubber.mp3"});
        dishSprite->run(wait(kSecondsPerSound));
    }
    if (step.background->isRunningActions())
        return;
    step.background->run(wait(kSecondsPerCoat));
    step.hintHand->visible = false;
    // From 0 in steps of 5, the 50th layer reaches 250, which is no longer below the limit, and
    // the code goes on. At 0.2 seconds a layer that takes about 10 seconds of rubbing, and it can
    // be spread over several grips, since release leaves the opacity alone.
    if ((currentGummy->coatSprite->opacity += kOpacityPerCoat) < kCoatedOpacity)
        return;

    currentGummy->coatSprite->opacity = kOpaque;
    progress = Stage::Sugared;
    play(kStopAllEffects);
    step.takeOver();
    // Rubbing has piled up turns of 10 degrees, so rotateTo sets the gummy upright after the spin.
    // The offer comes last, which keeps the input off until the gummy lies still in the dish.
    gummy.run(sequence(step.success(gummy), rotateBy(0.2, 360), rotateTo(0.5, 0), moveTo(0.5, dishPoint()), wait(0.5),
                       step.offerTool()));
}

void SugarCoating::carryBack(Point at) {
    Sprite& gummy = *currentGummy->gummySprite;
    gummy.position = at;
    if (!gummy.box().meets(currentGummy->plateTarget->box()))
        return;
    currentGummy->placed = true;
    // It snaps to its start point; plateTarget just catches it.
    gummy.position = currentGummy->startPoint;
    gummy.setZ(currentGummy->number);
    progress = Stage::Choosing;
    step.takeOver();
    const bool allPlaced = std::ranges::all_of(gummies, &Gummy::placed);
    step.run(sequence(step.success(gummy),
                      allPlaced ? sequence(wait(0.5), step.nextTool()) : sequence(wait(0.2), step.offerTool())));
}

void SugarCoating::release() {
    const Gummy* gummy = currentGummy;
    switch (progress) {
    case Stage::Choosing:
        // The depth is restored after the slide, so the gummy passes over its neighbours on the
        // way. The captured pointer stays good because gummies is a fixed array inside the tool.
        gummy->gummySprite->run(sequence(moveTo(0.5, gummy->startPoint),
                                         call([gummy] { gummy->gummySprite->setZ(gummy->number); }), step.offerTool()));
        break;
    case Stage::Rubbing: step.run(sequence(wait(0.3), step.offerTool())); break;
    case Stage::Sugared: gummy->gummySprite->run(sequence(moveTo(0.5, dishPoint()), step.offerTool())); break;
    }
}

} // namespace larder
