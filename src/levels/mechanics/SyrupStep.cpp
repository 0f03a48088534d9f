/*
 * Fills a bowl one ingredient after another, each with a drag tool of its own. addBowl has to run
 * first: the other methods hang their pictures on bowlSprite, and ingredient reads dropTarget. An
 * ingredient method adds its picture to the bowl unseen, takes the common recipe from ingredient,
 * and adds a drop in which the vessel, the stream and the bowl's picture are timed to one Flow.
 * Colour takes two stages: a list to choose from, and a bottle tool that is built when the list
 * calls back.
 */
#include "levels/mechanics/SyrupStep.h"

#include "app/GameState.h"
#include "levels/mechanics/ColourList.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/Pouring.h"

namespace larder {
namespace {

constexpr Sound kSprinkling{"put_sugar.mp3", true};
constexpr Point kBowl{367, 435};
constexpr int kToolZ = 7;

/// Where the jug and the bottle rest and leave to, and where the bag and the packet do.
constexpr Point kVesselRest{650, 785};
constexpr Point kVesselExit{1418, 785};
constexpr Point kPacketRest{608, 767};
constexpr Point kPacketExit{1376, 767};

// The sprinkling gets 4 seconds before the effects are stopped, and the turn back to 0 comes half
// a second later. That turn undoes the -50 degrees addGelatine gives its packet beforehand.
Action shakeOut() {
    return sequence(DelaySound(kSprinkling), wait(4), DelaySound(kStopAllEffects), wait(0.5), rotateTo(0.2, 0));
}

} // namespace

// Never meant to be seen: what counts is the place and the size, which is the picture's own times
// probeScale on top of the screen's stretch.
Sprite* SyrupStep::addProbe(const char* file, float probeScale, Point at) {
    return add<Sprite>({.at = at, .scale = stretched() * probeScale, .visible = false}, file);
}

// Turns a design point into a screen point, then has closeTo adjust it against the bowl's x, 367,
// so callers pass plain design numbers.
Point SyrupStep::overBowl(Point pose) const {
    return closeTo(kBowl.x, byOffset(pose));
}

// Runs on the background rather than on the ingredient's sprite, so the 0.4 second wait before the
// voice doesn't hold up the entry.
Cue SyrupStep::say(Sound line) const {
    return {background, sequence(wait(0.4), DelaySound(line))};
}

// The part the four ingredients share; callers then set probe, pictures and drop on the result.
// rest must already be a screen point, while hint is a design point and is converted here. The
// tool is offered when the entry is over: for water, 0.1 + 0.7 = 0.8 seconds after the start.
DragTool::Recipe SyrupStep::ingredient(Sprite* sprite, Point rest, Sound voice, Action entry, Point hint) {
    return {
        .sprite = sprite,
        .rest = rest,
        .entry = {say(voice), {sprite, sequence(wait(0.1), std::move(entry), offerTool())}},
        .hint = {byOffset(hint)},
        .target = dropTarget,
        .targetHint = byOffset({380, 600}),
        .returnSound = Sound{"tool_back_to_place.mp3"},
    };
}

void SyrupStep::addBowl() {
    // Water and colour share this probe. Sugar brings its own.
    dropProbe = addProbe("detectDiff.png", 2);
    dropTarget = addProbe("detect_hotizontal.png", 1.5f, byOffset({355, 650}));
    bowlSprite = add<Sprite>({.at = byOffset(kBowl), .scale = designScaleMin, .z = 2}, "lolly1_bowl.png");
    moveLog = {{"Move", this}};
}

void SyrupStep::addWater() {
    auto* bowlWaterSprite = bowlSprite->add<Sprite>({.at = {246, 252}, .opacity = 0}, "lolly1_bowl_water.png");
    const Jug jug(*this, {.at = byOffset({1377, 763}), .scale = designScaleMin, .z = kToolZ});
    const Point rest = byOffset(kVesselRest);
    const Flow flow{.from = 1.2, .seconds = 5};

    DragTool::Recipe water = ingredient(jug.jugSprite, rest, kSayAddWater, moveTo(0.7, rest), {655, 950});
    water.probe = dropProbe;
    water.heldPicture = Jug::kHeld;
    water.restPicture = Jug::kResting;
    // The tilt takes 0.5 seconds and the wait 5.7, so the jug turns upright at 6.2, just when the
    // flow that began at 1.2 has run its 5 seconds. Change the flow and this wait has to change
    // with it. nextTool comes last, after the jug has left.
    water.drop = {
        {jug.jugSprite, sequence(place(overBowl({495, 744})), rotateTo(0.5, Jug::kTilt), showPicture(Jug::kPouring),
                                 wait(5.7), rotateTo(0.2, 0), showPicture(Jug::kHeld), moveTo(0.5, rest),
                                 showPicture(Jug::kResting), moveTo(0.5, byOffset(kVesselExit)), nextTool())},
        {jug.waterParticle, flow.stream(kPouring)},
        {bowlWaterSprite, sequence(flow.fill(), wait(0.2), success(*bowlSprite))},
    };
    addTool<DragTool>(water);
}

void SyrupStep::addSugar(SugarBurst burst) {
    auto* bowlSugarSprite = bowlSprite->add<Sprite>({.at = {180, 196}, .opacity = 0}, "lolly1_bowl_sugar.png");
    auto* sugarBagSprite =
        add<Sprite>({.at = byOffset(kPacketExit), .scale = designScaleMin, .z = kToolZ}, "lolly_sugar1.png");
    Sprite* sugarSprite = addOverlay(*sugarBagSprite, "lolly_sugar2.png");
    auto* sugarParticle = sugarBagSprite->add<Emitter>({.at = {25, 55}, .visible = false, .globalZ = 1}, "sugar.plist");
    const Point rest = byOffset(kPacketRest);
    const Flow flow{.from = 0.4, .seconds = 4};
    // Kept apart because either order of the burst uses it; nextTool follows both, so the next
    // tool never starts before the bag is gone.
    const Action leave = moveTo(0.5, byOffset(kPacketExit));

    DragTool::Recipe sugar = ingredient(sugarBagSprite, rest, kSayAddSugar, moveTo(0.5, rest), {620, 950});
    // A probe of another picture than the shared one, moved by -100 in both directions through
    // probeOffset.
    sugar.probe = addProbe("detectSpr_img.png", 1);
    sugar.probeOffset = byMin({-100, -100});
    sugar.drop = {
        {sugarBagSprite, sequence(moveTo(0.25, overBowl({425, 705})), shakeOut(), moveTo(0.5, rest),
                                  burst == SugarBurst::AtRest ? sequence(success(*bowlSprite), leave)
                                                              : sequence(leave, success(*bowlSprite)),
                                  nextTool())},
        {sugarSprite, flow.drain()},
        {sugarParticle, flow.stream()},
        {bowlSugarSprite, flow.fill()},
    };
    addTool<DragTool>(sugar);
}

void SyrupStep::addGelatine() {
    auto* bowlGelatineSprite = bowlSprite->add<Sprite>({.at = {250, 250}, .opacity = 0}, "bowl_gelatine.png");
    auto* gelatineSprite =
        add<Sprite>({.at = byOffset({1377, 763}), .scale = designScaleMin, .z = kToolZ}, "gummy_gelatine1.png");
    auto* gelatineParticle =
        gelatineSprite->add<Emitter>({.at = {44, 204}, .rotation = 50, .visible = false}, "yeast-1.plist");
    const Point rest = byOffset(kPacketRest);
    const Flow flow{.from = 0.5, .seconds = 4};

    DragTool::Recipe gelatine = ingredient(gelatineSprite, rest, {"add gelatin.mp3"}, moveTo(0.5, rest), {600, 950});
    // Replaces the shared target that ingredient has just filled in; the target's hint stays as it
    // was.
    gelatine.target = addDropTarget(byOffset({308, 608}), {48, 90}, {4.5f, 4}, "detectDiff.png");
    // The packet is tilted by 0.5 seconds, when the flow begins, and shakeOut's 4 seconds of
    // sprinkling match the flow's 4.
    gelatine.drop = {
        {gelatineSprite, sequence(place(overBowl({563, 609})), rotateTo(0.5, -50), shakeOut(), moveTo(0.5, rest),
                                  moveTo(0.5, byOffset(kPacketExit)), success(*bowlSprite), nextTool())},
        {gelatineParticle, flow.stream()},
        {bowlGelatineSprite, flow.fill()},
    };
    addTool<DragTool>(gelatine);
}

// The drop waits at scale 0 and the bottle out to the right, both with the pictures of colour 1.
// addBottleTool swaps them, since the choice isn't known until the list has called back.
void SyrupStep::addColour() {
    colourDropSprite = bowlSprite->add<Sprite>({.at = {320, 341}, .scale = 0}, "lolly1_color_drop1.png");
    bottleSprite =
        add<Sprite>({.at = byOffset({1448, 727}), .scale = designScaleMin, .z = kToolZ}, "lolly1_color_bottle1_1.png");
    addTool<ColourList>(say({"choose your flavour.mp3"}), [this] { addBottleTool(); });
}

void SyrupStep::addBottleTool() {
    // Reads the chosen colour at the moment of the call, so this method must run after the choice.
    // With colour 3, the resting bottle is lolly1_color_bottle3_1.png.
    const auto coloured = [](const char* pattern) { return numbered(pattern, game.Selected_LollyPop_color); };
    const std::string resting = coloured("lolly1_color_bottle%d_1.png");
    const std::vector streamFrames{coloured("lolly1_color_ani%d_1.png"), coloured("lolly1_color_ani%d_2.png")};
    bottleSprite->setPicture(resting);
    colourDropSprite->setPicture(coloured("lolly1_color_drop%d.png"));
    auto* streamSprite = bottleSprite->add<Sprite>(
        {.at = {61, 300}, .rotation = 80, .visible = false, .anchor = Point{0.5f, 1}}, streamFrames.back());
    const Point rest = byOffset(kVesselRest);
    const Flow flow{.from = 0.5, .seconds = 3};

    DragTool::Recipe colour =
        ingredient(bottleSprite, rest, {"add flavour.mp3"}, sequence(moveTo(0.5, rest), wait(0.2)), {630, 975});
    // Overrides the hint from ingredient, so that its x follows the bottle's resting place.
    colour.hint.at = closeTo(kVesselRest.x, colour.hint.at);
    colour.probe = dropProbe;
    colour.heldPicture = coloured("lolly1_color_bottle%d_2.png");
    colour.restPicture = resting;
    // The bottle is tilted at 0.5 seconds, when the flow begins, and its burst comes at 3.7,
    // shortly after the flow's end at 3.5. The stream has two cues, one for the flow and one that
    // flips its two pictures forever, and the drop grows to full size over the same 3 seconds.
    colour.drop = {
        {bottleSprite,
         sequence(call(onFeedBackSound), moveTo(0.25, overBowl({586, 727})), rotateTo(0.25, -80), wait(3.2),
                  success(*colourDropSprite), rotateTo(0.25, 0), wait(0.25), moveTo(0.25, rest), showPicture(resting),
                  moveTo(0.25, byOffset(kVesselExit)), nextTool())},
        {streamSprite, flow.stream(kPouring)},
        {streamSprite, sequence(wait(flow.from), forever(flipBook(streamFrames, 0.2)))},
        {colourDropSprite, sequence(wait(flow.from), scaleTo(flow.seconds, 1))},
    };
    addTool<DragTool>(colour);
}

} // namespace larder
