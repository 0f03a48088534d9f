/*
 * Runs the glaze from choice to melted chocolate with five tools in a row: the chocolate list, the
 * plate, the knob turned on, the stirring and the knob turned off. They work on shared sprites,
 * which addTools() and addPlate() create and keep as members. The choice reaches them through
 * showChocolate(), which swaps the pictures before the plate comes in. Until then the sprites hold
 * the first chocolate's pictures or none of the glaze is seen.
 */
#include "levels/chocolate/Chocolate_Candy5.h"

#include "app/ScreenManager.h"
#include "levels/chocolate/ChocolateList.h"
#include "levels/mechanics/DragTool.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/Knob.h"
#include "levels/mechanics/Pouring.h"

namespace larder {
namespace {

constexpr Stove::Model kSmallStove{
    .picture = "Ch_screen5_stove.png",
    .knob = "Ch_screen5_stove_2.png",
    .flame = "Ch_screen5_stove_1.png",
    .at = {390, 443},
    .slotLeft = 178,
    .slotRight = 290,
    .slotY = 48,
};
constexpr Point kBowl{386, 452};
constexpr float kOnAt = 270;
constexpr float kOffAt = 190;

// The spoon waits beyond the right edge at the height where it will rest, so it comes in level.
const Stirring::Recipe kMeltGlaze{
    .spoonWaits = {1213, 649},
    .spoonRests = {445, 649},
    .spoonScale = 0.9f,
    .hint = {384, 712},
    .target = {377, 412},
    .box = {323, 441, 574, 701},
};

} // namespace

Chocolate_Candy5::Chocolate_Candy5()
    : ToolStep({.story = 5, .anchorRow = 443, .nextScene = ScreenManager::onChocolate_Candy6}) {}

void Chocolate_Candy5::addTools() {
    const Stove stove(*this, kSmallStove);
    bowlSprite = add<Sprite>({.at = byOffset({-386, 452}), .scale = designScaleMin}, "Ch_screen5_bowl.png");
    mixSprite = addOverlay(*bowlSprite, "Ch_screen5_mix_ani_1.png", {.opacity = 0});

    // The callback is handed over before the plate, its emitter and the stirring exist. That works
    // because it holds only this and reads the members when a chocolate is chosen, after
    // addTools() has finished.
    addTool<ChocolateList>(Cue{bowlSprite, moveTo(0.7, byOffset(kBowl))},
                           [this](int chocolate) { showChocolate(chocolate); });
    // The plate and the spoon are both dropped here, so it is made before either tool.
    Sprite* dropTarget = addDropTarget(byOffset({322, 605}), {140, 310});
    addPlate(*dropTarget);
    addTool<Knob>(stove, Knob::Turn::On, kOnAt);
    // Kept as a member because its frames depend on the choice and are set later by
    // showChocolate().
    stirring = &addTool<Stirring>(Stirring::Bowl{bowlSprite, mixSprite}, kMeltGlaze, dropTarget);
    addTool<Knob>(stove, Knob::Turn::Off, kOffAt);

    moveLog = {{"nodeStove", stove.stoveSprite}};
    releaseLog = {{"Move", this}, {"temploc loc", stove.stoveSprite}};
}

void Chocolate_Candy5::addPlate(Node& dropTarget) {
    auto* plateSprite =
        add<Sprite>({.at = byMin({1417, 758}), .scale = designScaleMin}, "Ch_screen5_chocolate_plate.png");
    chocolateSprite = addOverlay(*plateSprite, "Ch_screen5_plate_chocolate_1.png");
    chocolateParticle = addSpill(*plateSprite, "vaniillaParticle_s.plist", {1.1f, 1});
    const Point rest = byOffset({649, 758});
    // The chocolate falls from 0.4 to 3.9 seconds. The plate takes 0.5 to reach the bowl and waits
    // 3.7, so it goes back at 4.2. Lengthen the wait along with the flow.
    const Flow flow{.from = 0.4, .seconds = 3.5};
    addTool<DragTool>(DragTool::Recipe{
        .sprite = plateSprite,
        .rest = rest,
        .entry = {{plateSprite, sequence(wait(0.5), moveTo(0.5, rest), offerTool())}},
        .hint = {byOffset({597, 957}), kPointingDown},
        .target = &dropTarget,
        .targetHint = byOffset({369, 738}),
        .drop = {{plateSprite, sequence(moveTo(0.5, closeTo(kBowl.x, byOffset({435, 672}))), wait(3.7),
                                        moveTo(0.5, byOffset({649, 768})), wait(0.5),
                                        moveTo(0.5, byOffset({1549, 758})), nextTool())},
                 {chocolateParticle, sequence(flow.stream(kChocolateFalling), success(*bowlSprite))},
                 {chocolateSprite, flow.drain()},
                 {mixSprite, flow.fill()}},
    });
}

// Needs everything that addTools() builds, stirring included. For chocolate 3 the bowl fills with
// Ch_screen5_mix_ani_3.png, and stirring then goes through the pictures that end in _3_2, _3_3 and
// _3_4.
void Chocolate_Candy5::showChocolate(int chocolate) {
    chocolateSprite->setPicture(numbered("Ch_screen5_plate_chocolate_%d.png", chocolate));
    mixSprite->setPicture(numbered("Ch_screen5_mix_ani_%d.png", chocolate));
    chocolateParticle->setPicture(numbered("Ch_screen5_chocolate_%d.png", chocolate));
    stirring->setFrames({{1, numbered("Ch_screen5_mix_ani_%d_2.png", chocolate)},
                         {20, numbered("Ch_screen5_mix_ani_%d_3.png", chocolate)},
                         {40, numbered("Ch_screen5_mix_ani_%d_4.png", chocolate)}});
}

} // namespace larder
