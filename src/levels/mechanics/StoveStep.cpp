/*
 * Sets up the stove part of a step: a stove, a bowl with water, ingredients and a hidden mixture
 * in it, and three tools in order, knob on, stirring, knob off. Both knobs share one stove and
 * differ in the point where they switch. The bowl's slide is not run here but handed to the first
 * knob, whose timeline ends with offerTool, so the knob is offered once the bowl has arrived.
 */
#include "levels/mechanics/StoveStep.h"

#include "levels/mechanics/Knob.h"
#include "levels/mechanics/Stirring.h"

namespace larder {
namespace {

constexpr Stove::Model kBigStove{
    .picture = "Ch_screen2_stove.png",
    .knob = "Ch_screen2_stove_button.png",
    .flame = "Ch_screen2_stove_fire.png",
    .at = {387, 512},
    .slotLeft = 220,
    .slotRight = 367,
    .slotY = 58,
};

} // namespace

const Node* StoveStep::addStoveAndBowl(const Recipe& recipe) {
    const Stove stove(*this, kBigStove);
    // Starts left of the design at x -383; the first knob's timeline brings it to 383 at the same
    // height in 0.7 seconds.
    auto* bowlSprite = add<Sprite>({.at = byOffset({-383, 514}), .scale = designScaleMin}, recipe.bowl);
    Sprite* bowlWaterSprite = addOverlay(*bowlSprite, recipe.water);
    for (const Ingredient& ingredient : recipe.ingredients)
        bowlWaterSprite->add<Sprite>({.at = ingredient.at.value_or(bowlWaterSprite->centre())}, ingredient.picture);
    // A map runs in key order, so this is the picture of the lowest stirring count. The recipe
    // must have at least one frame, as begin() of an empty map can't be read.
    Sprite* mixSprite = addOverlay(*bowlSprite, recipe.frames.begin()->second, {.visible = false});

    addTool<Knob>(stove, Knob::Turn::On, recipe.onAt,
                  Timeline{{bowlSprite, sequence(moveTo(0.7, byOffset({383, 514})), offerTool())}});
    addTool<Stirring>(Stirring::Bowl{bowlSprite, mixSprite, bowlWaterSprite}, Stirring::Recipe{
                                                                                  .spoonWaits = {1199, 710},
                                                                                  .spoonRests = {431, 710},
                                                                                  .hint = {364, 770},
                                                                                  .target = {389, 504},
                                                                                  .box = {258, 435, 621, 820},
                                                                                  .frames = recipe.frames,
                                                                              });
    addTool<Knob>(stove, Knob::Turn::Off, recipe.offAt);
    return stove.stoveSprite;
}

} // namespace larder
