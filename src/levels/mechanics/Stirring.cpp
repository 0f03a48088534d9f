/*
 * Turns the contents of a bowl while a spoon is moved over it, and changes their picture as a
 * count rises. Drag leads to stir, stir to count, and the last frame to finish, which sends the
 * spoon away and calls the next tool. Lifting the finger earlier sends the spoon back to be
 * offered again, with the count kept. The step and its background serve as timers, so other
 * actions running on them also hold back the sound or the count.
 */
#include "levels/mechanics/Stirring.h"

namespace larder {
namespace {

constexpr const char* kSpoon = "Ch_screen2_spoon.png";
constexpr const char* kSpoonInBowl = "Ch_screen2_spoon1.png";
constexpr Sound kStirring{"yogurt.mp3"};
constexpr double kSecondsPerSound = 1.56;
constexpr double kSecondsPerCount = 0.1;
constexpr float kDegreesPerMove = 5;
constexpr Size kTargetSize{80, 80};

} // namespace

// Members are initialised in the order they are declared, so recipe must stay declared before the
// two sprites that read it.
Stirring::Stirring(ToolStep& step, const Bowl& bowl, Recipe values, Sprite* earlierTarget)
    : Tool(step), contents(bowl), recipe(std::move(values)),
      spoonSprite(step.add<Sprite>(
          {.at = step.byOffset(recipe.spoonWaits), .scale = step.designScaleMin * recipe.spoonScale}, kSpoon)),
      dropTarget(earlierTarget ? earlierTarget : step.addDropTarget(step.byOffset(recipe.target), kTargetSize)) {}

void Stirring::enter() {
    // A target taken over from an earlier tool may stand elsewhere.
    dropTarget->position = step.byOffset(recipe.target);
    spoonSprite->run(sequence(moveTo(0.7, step.byOffset(recipe.spoonRests)), step.offerTool()));
}

void Stirring::hint() {
    step.hintHand->ArrowMove({step.closeTo(recipe.spoonRests.x, step.byOffset(recipe.hint))});
    spoonSprite->tag = kReady;
}

bool Stirring::touch(Point at) {
    if (spoonSprite->tag != kReady || !spoonSprite->boxHolds(at))
        return false;
    // Ends any movement still under way, which would pull against the finger.
    spoonSprite->stopActions();
    step.ToolTapCommon();
    return true;
}

bool Stirring::isInBox(Point at) const {
    const Point low = step.byOffset({recipe.box.left, recipe.box.bottom});
    const Point high = step.byOffset({recipe.box.right, recipe.box.top});
    return low.x < at.x && at.x < high.x && low.y < at.y && at.y < high.y;
}

// Outside the box the spoon stays where it was, yet the finger's moves still stir as long as the
// spoon overlaps the target.
void Stirring::drag(Point at) {
    if (isInBox(at))
        spoonSprite->position = at;
    if (spoonSprite->box().meets(dropTarget->box()))
        stir();
}

// Each move adds 5 degrees, so 72 moves make a full turn. Without ingredients, the mixture must
// already be visible.
void Stirring::stir() {
    spoonSprite->setPicture(kSpoonInBowl);
    (contents.mixture->visible ? contents.mixture : contents.ingredients)->rotation += kDegreesPerMove;
    // A wait that is still running holds back the next sound, and the next count.
    if (!step.isRunningActions()) {
        step.run(wait(kSecondsPerSound));
        play(kStirring);
    }
    if (!step.background->isRunningActions()) {
        step.background->run(wait(kSecondsPerCount));
        count();
    }
}

// Only a count that is a key in frames has an effect. With keys 10 and 20, count 10 shows the
// first picture, 11 to 19 change nothing, and 20 shows the second and finishes. An empty map would
// never finish.
void Stirring::count() {
    const auto frame = recipe.frames.find(++stirCount);
    if (frame == recipe.frames.end())
        return;
    if (contents.ingredients)
        contents.ingredients->visible = false;
    contents.mixture->visible = true;
    contents.mixture->setPicture(frame->second);
    if (std::next(frame) == recipe.frames.end())
        finish();
}

void Stirring::finish() {
    spoonSprite->setPicture(kSpoon);
    spoonSprite->tag = kUsed;
    step.takeOver();
    play(kStopAllEffects);
    spoonSprite->run(sequence(moveTo(0.5, step.byOffset({431, 710})), step.success(*contents.bowl), wait(0.5),
                              moveTo(0.5, step.byOffset({1199, 710})), step.nextTool()));
}

void Stirring::release() {
    spoonSprite->setPicture(kSpoon);
    spoonSprite->run(sequence(moveTo(0.5, step.byOffset(recipe.spoonRests)), step.offerTool()));
}

} // namespace larder
