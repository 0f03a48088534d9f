/*
 * Builds three drag tools that fill one mixing bowl: first a jug of water, then a small bowl that
 * comes in twice, with sugar and with chocolate. Each tool has an entry timeline, which brings it
 * in and offers it, and a drop timeline, which pours, takes it away and calls for the next tool.
 * The mixing bowl's contents are transparent overlays that a Flow fills while the tool above them
 * empties. All three share one drop target, so it has to exist before the first tool is added.
 */
#include "levels/chocolate/Chocolate_Candy1.h"

#include "app/ScreenManager.h"
#include "levels/mechanics/DragTool.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/Pouring.h"

namespace larder {
namespace {

constexpr Point kBowl{384, 446};
constexpr Point kToolHint{600, 924};
constexpr Point kBowlHint{364, 770};

} // namespace

// What differs between the two visits of the small bowl. addHelping() supplies the movements and
// the timing that they share.
struct Chocolate_Candy1::Helping {
    Sprite* inSmallBowl;
    Emitter* spill;
    const char* inMixingBowl;
    Sound voice;
    double secondsToSayIt;
    Sound falling;
};

Chocolate_Candy1::Chocolate_Candy1()
    : ToolStep({.story = 1, .anchorRow = 446, .nextScene = ScreenManager::onChocolate_Candy2},
               {.firstEntryLocksInput = false}) {}

// The order of the calls is the order of the recipe: water, sugar, chocolate. The chocolate's
// overlay starts hidden in the small bowl, so that only sugar is seen on the first visit.
void Chocolate_Candy1::addTools() {
    bowlSprite = add<Sprite>({.at = byOffset(kBowl), .scale = designScaleMin}, "Ch_screen1_bowl.png");
    // Narrow, since the tools rest right beside it.
    dropTarget = addDropTarget(byOffset({364, 689}), {40, 500});
    addWater();

    sugarBowlSprite = add<Sprite>({.at = byHeight({1392, 753}), .scale = designScaleMin}, "Ch_screen1_sugar_bowl.png");
    addHelping({
        .inSmallBowl = addOverlay(*sugarBowlSprite, "Ch_screen1_sugar.png"),
        .spill = addSpill(*sugarBowlSprite, "sugar.plist", 0.8f),
        .inMixingBowl = "Ch_screen1_bowl_sugar.png",
        .voice = kSayAddSugar,
        .secondsToSayIt = 0.98,
        .falling = {"add_powder.mp3", true},
    });
    // The second visit needs an emitter of its own. It takes its behaviour from the plist and only
    // its picture is exchanged for chocolate.
    Emitter* chocolateParticle = addSpill(*sugarBowlSprite, "vaniillaParticle_s.plist", 1);
    chocolateParticle->setPicture("Ch_screen5_chocolate_0.png");
    addHelping({
        .inSmallBowl = addOverlay(*sugarBowlSprite, "Ch_screen1_chocolate.png", {.visible = false}),
        .spill = chocolateParticle,
        .inMixingBowl = "Ch_screen1_bowl_chocolate.png",
        .voice = {"add chocolate.mp3"},
        .secondsToSayIt = 0.84,
        .falling = kChocolateFalling,
    });
    releaseLog = {{"Move", this}, {"temploc loc", sugarBowlSprite}};
}

void Chocolate_Candy1::addWater() {
    Sprite* bowlWaterSprite = addOverlay(*bowlSprite, "Ch_screen1_bowl_water.png", {.opacity = 0});
    const Jug jug(*this, {.at = byHeight({1383, 776}), .scale = designScaleMin});
    const Point rest = byOffset({615, 776});
    // The water runs from 0.6 to 5.6 seconds. The jug has tilted by 0.5 and stays so for 5.2 more,
    // so it turns back at 5.7, just after the stream has ended.
    const Flow flow{.from = 0.6, .seconds = 5};
    // The jug arrives after 0.8 seconds, but it is offered only at 0.4 + 1.3 = 1.7, to leave time
    // for the voice.
    addTool<DragTool>(DragTool::Recipe{
        .sprite = jug.jugSprite,
        .rest = rest,
        .entry = {{jug.jugSprite, sequence(wait(0.1), moveTo(0.7, rest))},
                  {this, sequence(wait(0.4), DelaySound(kSayAddWater), wait(1.3), offerTool())}},
        .hint = {byOffset(kToolHint)},
        .hintLocksInput = true,
        .target = dropTarget,
        .targetHint = byOffset(kBowlHint),
        .heldPicture = Jug::kHeld,
        .restPicture = Jug::kResting,
        .returnSeconds = 0.7,
        .drop = {{jug.jugSprite, sequence(place(closeTo(kBowl.x, byOffset({504, 793}))), showPicture(Jug::kPouring),
                                          rotateTo(0.5, Jug::kTilt), wait(5.2), rotateTo(0.5, 0),
                                          showPicture(Jug::kHeld), moveTo(0.5, rest), showPicture(Jug::kResting),
                                          wait(0.5), moveTo(0.5, byOffset({1383, 776})), nextTool())},
                 {jug.waterParticle, sequence(flow.stream(kPouring), success(*bowlSprite))},
                 {bowlWaterSprite, flow.fill()}},
    });
}

// Adds one visit of the small bowl. Both visits move the same sprite: the first leaves it beyond
// the right edge, and the second brings it back from there with the other filling shown.
void Chocolate_Candy1::addHelping(const Helping& helping) {
    Sprite* layer = addOverlay(*bowlSprite, helping.inMixingBowl, {.opacity = 0});
    const Point rest = byOffset({624, 753});
    // The filling falls from 0.4 to 5.4 seconds. The bowl takes 0.5 to get there and waits 5.2, so
    // it leaves at 5.7 with the pour done.
    const Flow flow{.from = 0.4, .seconds = 5};
    // The entry also moves the shared drop target from where the water needed it to where the
    // small bowl does. With sugar the tool is offered at 0.4 + 0.98 = 1.38 seconds.
    addTool<DragTool>(DragTool::Recipe{
        .sprite = sugarBowlSprite,
        .rest = rest,
        .entry = {{helping.inSmallBowl, show()},
                  {dropTarget, place(byOffset({380, 607}))},
                  {sugarBowlSprite, sequence(wait(0.1), moveTo(0.7, rest))},
                  {this, sequence(wait(0.4), DelaySound(helping.voice), wait(helping.secondsToSayIt), offerTool())}},
        .hint = {byOffset(kToolHint)},
        .target = dropTarget,
        .targetHint = byOffset(kBowlHint),
        .returnSeconds = 0.7,
        .drop = {{sugarBowlSprite,
                  sequence(moveTo(0.5, closeTo(kBowl.x, byOffset({477, 692}))), wait(5.2), moveTo(0.5, rest), wait(0.5),
                           moveTo(0.5, byOffset({1524, 753})), nextTool())},
                 {helping.spill, sequence(flow.stream(helping.falling), success(*bowlSprite))},
                 {helping.inSmallBowl, flow.drain()},
                 {layer, flow.fill()}},
    });
}

} // namespace larder
