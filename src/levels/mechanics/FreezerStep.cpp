/*
 * Builds the freezer scene and queues its tools in the order they are to be used. The action chain
 * of each tool ends in nextTool, which hands the work to the tool queued after it, so the order of
 * the calls in addFreezer is the order of play. The mould is two sprites: one outside that is
 * dragged, and one that is a child of the freezer, shown when the first is dropped. The methods
 * share the door, light, button and mould sprites, which must exist before a tool that uses them
 * is added.
 */
#include "levels/mechanics/FreezerStep.h"

#include "levels/mechanics/DragTool.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/TapTool.h"

namespace larder {
namespace {

constexpr const char* kLightOff = "Ch_screen4_freez_light1.png";
constexpr const char* kLightOn = "Ch_screen4_freez_light2.png";
constexpr const char* kButtonOff = "Ch_screen4_freez_bt_off.png";
constexpr const char* kButtonOn = "Ch_screen4_freez_bt_on.png";
constexpr Size kTargetSize{80, 80};

} // namespace

void FreezerStep::addFreezer(const Recipe& recipe) {
    freezerSprite = add<Sprite>({.at = byMin(recipe.freezerAt), .scale = designScaleMin}, "Ch_screen4_freez.png");
    // Lies between the open door (z 1) and the closed door (z 3), so closing the door covers it.
    // It stays hidden until the drop in addMouldTool.
    innerMouldSprite = freezerSprite->add<Sprite>(
        {.at = recipe.shelf, .scale = recipe.scaleOnArrival, .z = 2, .visible = false}, recipe.liquid);
    doorOpenSprite = addOverlay(*freezerSprite, "Ch_screen4_freez_door_open.png", {.z = 1, .opacity = 0});
    doorSprite = addOverlay(*freezerSprite, "Ch_screen4_freez_door.png", {.z = 3});
    lightSprite = freezerSprite->add<Sprite>({.at = {185, 505}}, kLightOff);
    powerButton = freezerSprite->add<Sprite>({.at = {457, 511}}, kButtonOff);
    // Both areas stay in place throughout; the closed one serves the first and the last opening.
    const DoorArea openDoorArea = addDoorArea("Ch_screen4_freez_door_open_Dummy.png", {336, 96});
    const DoorArea closedDoorArea = addDoorArea("Ch_screen4_freez_door_close_dummy.png", {339, 323});
    mouldSprite =
        add<Sprite>({.at = byMin(recipe.mouldWaits), .scale = designScaleMin * recipe.mouldScale}, recipe.liquid);

    addDoorTool(closedDoorArea, true, {this, sequence(wait(recipe.secondsAfterFirstOpening), nextTool())});
    addMouldTool(recipe);
    addDoorTool(openDoorArea, false, {this, sequence(wait(0.5), nextTool())});
    addPowerTools(recipe);
    // The move takes half a second, but growth by the recipe's default is immediate. The chain is
    // run on the inner mould because takenOutTo is in the freezer's space.
    const Action takeOut = together(moveTo(0.5, recipe.takenOutTo), recipe.growOnTheWayOut);
    addDoorTool(closedDoorArea, true, {innerMouldSprite, sequence(takeOut, nextTool())});
}

// The blinking runs from the start but switches only visibility. The hand is seen once addDoorTool
// raises its opacity.
FreezerStep::DoorArea FreezerStep::addDoorArea(const char* file, Point at) {
    auto* area = freezerSprite->add<Sprite>({.at = at, .z = 8, .opacity = 0}, file);
    Sprite* hand = addOverlay(*area, "Indication_Hand.png", {.opacity = 0});
    hand->run(forever(show(), pulse(0.5, 0.9f, 1), hide(), wait(0.5)));
    return {area, hand};
}

// Opening and closing swap the opacity of two door pictures. The tap handler copies `door` and
// `then`, since it runs after addFreezer's locals are gone.
void FreezerStep::addDoorTool(const DoorArea& door, bool opens, const Cue& then) {
    const auto showHand = [door] { door.hand->opacity = kOpaque; };
    addTool<TapTool>(*door.area, showHand, [=, this] {
        play(kWhoosh);
        doorOpenSprite->opacity = opens ? kOpaque : 0;
        doorSprite->opacity = opens ? 0 : kOpaque;
        door.hand->opacity = 0;
        then.node->run(then.action);
    });
}

void FreezerStep::addMouldTool(const Recipe& recipe) {
    const Point rest = byMin(recipe.mouldRests);
    addTool<DragTool>(DragTool::Recipe{
        .sprite = mouldSprite,
        .rest = rest,
        .entry = {{mouldSprite, sequence(moveTo(recipe.entrySeconds, rest), offerTool())}},
        .hint = {byMin(recipe.mouldHint)},
        .target = addDropTarget(byMin(recipe.targetAt), kTargetSize, recipe.targetScale),
        .targetHint = byMin(recipe.targetHint),
        .drop = {{mouldSprite, hide()},
                 {innerMouldSprite, sequence(show(), scaleTo(0.4, recipe.scaleOnShelf), success(*innerMouldSprite),
                                             wait(0.5), nextTool())}},
    });
}

// Two tools share one button: the first starts the freezing, and the second comes up when the
// freezing has ended, ringing as it gives its hint.
void FreezerStep::addPowerTools(const Recipe& recipe) {
    const Point overButton = closeTo(recipe.freezerAt.x, byMin(recipe.buttonHint));
    const auto pointAtButton = [this, overButton] { hintHand->ArrowMove({overButton}); };
    addTool<TapTool>(*powerButton, pointAtButton, [this, frozen = recipe.frozen] {
        switchPower(true);
        FreezAction(frozen);
    });

    const auto ringAndPoint = [pointAtButton] {
        pointAtButton();
        play({"frozen_machine_finish.mp3"});
    };
    addTool<TapTool>(*powerButton, ringAndPoint, [this] {
        switchPower(false);
        run(sequence(wait(0.5), nextTool()));
    });
}

void FreezerStep::switchPower(bool on) {
    play(kClick);
    powerButton->setPicture(on ? kButtonOn : kButtonOff);
    lightSprite->setPicture(on ? kLightOn : kLightOff);
}

// Both sequences last five seconds: the door changes at 1, 3 and 5 (1 + 2 + 2), and the mould
// turns into its frozen picture at 5, behind the closed door.
void FreezerStep::FreezAction(const std::string& frozen) {
    doorSprite->run(sequence(wait(1), showPicture("Ch_screen4_freez_door1.png"), wait(2),
                             showPicture("Ch_screen4_freez_door2.png"), wait(2),
                             showPicture("Ch_screen4_freez_door3.png"), nextTool()));
    innerMouldSprite->run(sequence(wait(5), showPicture(frozen)));
}

} // namespace larder
