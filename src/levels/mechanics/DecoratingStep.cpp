/*
 * Runs the last step of a candy in two phases. While decorating, a tap in a hit area adds the
 * picture selected in the catalogue and counts its category as used; when none is left unused,
 * DoneAction runs. The first press of Next clears the catalogue away and sends later touches to
 * eating. A further press leaves, once the scene has been flattened.
 */
#include "levels/mechanics/DecoratingStep.h"

#include "engine/core/Random.h"

namespace larder {

// Needs candySprite to be set. The areas are its children, so they move with it, and stay
// invisible because they serve as boxes to test.
void DecoratingStep::addHitAreas(const HitAreas& areas, float areaScale) {
    for (const Point at : areas.middles) {
        hitAreas.push_back(
            candySprite->add<Sprite>({.at = at, .scale = areaScale, .z = 5, .visible = false}, "detectSpr_img.png"));
        hitAreas.back()->size = areas.size;
    }
}

void DecoratingStep::showWhereToTap(Point at) {
    hintHand->ArrowMove({at, kPointingUp});
    hintHand->run(sequence(wait(3), hide()));
}

Action DecoratingStep::growTumbling() {
    return together(scaleTo(0.35, 0.55f), rotateTo(0.35, static_cast<float>(randomInt(1, 360))));
}

void DecoratingStep::onTouchesBegan(const Touch& touch) {
    if (phase == Phase::Decorating)
        placeDecoration(touch.at);
    else
        eating->touch(touch.at);
}

void DecoratingStep::placeDecoration(Point at) {
    const bool onCandy = std::ranges::any_of(hitAreas, [at](const Node* area) { return area->boxHolds(at); });
    if (!onCandy || (candyTapArea && !candyTapArea->boxHolds(at)))
        return;
    hintHand->visible = false;
    const auto grow = catalogue->currentCategory().grow;
    if (!grow)
        return;
    // The input stays off until grow has finished and inputOn runs, so a second tap can't place
    // another decoration meanwhile.
    TouchStatus(false);
    play({"decoration_tap.mp3"});
    auto* decoration = decorated->add<Sprite>({.at = decorated->toLocal(at), .scale = 0}, catalogue->selectedPicture());
    decoration->run(sequence(grow(), inputOn()));
    // Kept so that beginEating can hide it once it is part of the picture.
    edible.push_back(decoration);
    countUse();
}

void DecoratingStep::countUse() {
    if (catalogue->completesWithUse())
        DoneAction();
}

// Between clearForEating and beginEating a press just stops the effects: the phase is already
// Eating, but hasBegun is still false.
void DecoratingStep::onNextLevel() {
    play(kStopAllEffects);
    if (phase == Phase::Decorating) {
        phase = Phase::Eating;
        play(kClick);
        TouchStatus(false);
        hintHand->putAway();
        catalogPanel->visible = false;
        catalogue->hideButtons();
        clearForEating();
    } else if (eating->hasBegun()) {
        beginLeaving();
        takeLeave();
    }
}

void DecoratingStep::beginEating() {
    // The picture must be painted before it is saved, and saving it here, ahead of the first bite,
    // keeps the candy whole in the photo.
    eating->GeneratingRenderTexture(edible);
    eating->GeneratingRenderTexture2();
}

Sprite* DecoratingStep::inviteToEat(const Invitation& invitation) {
    const Point at = invitation.settlesAt;
    const Point swing{0, invitation.swing * designScaleMin};
    auto* banner = add<Sprite>({.at = byHeight({384, 1200}), .scale = designScaleMin * 0.9f, .z = 12, .globalZ = 1},
                               "tap_to_eat.png");
    banner->run(sequence(wait(invitation.delay), DelaySound({"Tap_to_eat.mp3"}), moveTo(1, at),
                         moveTo(0.75, at - swing), moveTo(0.75, at + swing), moveTo(0.75, at), hide(), inputOn()));
    return banner;
}

} // namespace larder
