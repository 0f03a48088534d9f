/*
 * Pours the chosen glaze over the candy with one drag tool, a bottle. The number in
 * Selected_Chocolate picks the pictures of the bottle, the stream and the glaze, so it must be set
 * before the step is built. The drop timeline tilts the bottle, fades the glaze in under the
 * stream and takes the bottle away. With no further tool to offer, the step ends in finish().
 */
#include "levels/chocolate/Chocolate_Candy6.h"

#include "app/ScreenManager.h"
#include "levels/chocolate/ChocolateBall.h"
#include "levels/mechanics/DragTool.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/Pouring.h"

namespace larder {

Chocolate_Candy6::Chocolate_Candy6()
    : ToolStep({.story = 6,
                .table = Table::FromFront,
                .interstitial = true,
                .nextScene = ScreenManager::onChocolate_Candy7}) {}

void Chocolate_Candy6::addTools() {
    const auto chosen = [](const char* pattern) { return numbered(pattern, game.Selected_Chocolate); };
    const std::string openBottle = chosen("Ch_screen6_color_bottle_%d.png");
    const std::string closedBottle = chosen("Ch_screen6_color_bottle_%d_1.png");
    const std::vector streamFrames{chosen("Ch_screen6_color_ani_%d.png"), chosen("Ch_screen6_color_ani_%d_1.png")};
    constexpr Point kPlate{389, 327};
    const Point away = byMin({1447, 616});
    const Point rest = byMin({679, 616});

    // Only a set of pointers, so it may go out of scope here; the sprites belong to the plate.
    const ChocolateBall ball(
        *add<Sprite>({.at = byMin(kPlate), .scale = designScaleMin}, "Ch_screen6_chocolate_candy_plate.png"));
    ball.glazeSprite->opacity = 0;
    auto* bottleSprite = add<Sprite>({.at = away, .scale = designScaleMin}, openBottle);
    // A child of the bottle, turned by 100 degrees against the bottle's tilt of -100, so that the
    // stream falls straight while it pours.
    auto* streamSprite =
        bottleSprite->add<Sprite>({.at = {6, 315}, .rotation = 100, .visible = false}, streamFrames.front());
    // The two pictures alternate from the start, even while the stream is hidden; the flow only
    // has to show it.
    streamSprite->run(forever(flipBook(streamFrames, 0.1)));

    // The stream ends at 5.5 seconds and the bottle turns back at 5.7.
    const Flow flow{.from = 0.5, .seconds = 5};
    addTool<DragTool>(DragTool::Recipe{
        .sprite = bottleSprite,
        .rest = rest,
        .entry = {{bottleSprite, sequence(moveTo(0.7, rest), offerTool())}},
        .hint = {byMin({667, 825}), kPointingDown},
        .target = addDropTarget(byMin({391, 631}), {120, 200}),
        .targetHint = byMin({369, 738}),
        .heldPicture = openBottle,
        .restPicture = closedBottle,
        .drop = {{bottleSprite,
                  sequence(place(closeTo(kPlate.x, byMin({544, 790}))), rotateTo(0.5, -100), wait(5.2),
                           rotateTo(0.5, 0), moveTo(0.5, rest), showPicture(closedBottle), wait(0.5),
                           success(*ball.candySprite), wait(0.5), moveTo(0.5, away), wait(1), nextTool())},
                 {streamSprite, flow.stream(kPouring)},
                 {ball.glazeSprite, flow.fill()}},
    });
    releaseLog = {{"Move", this}, {"temploc loc", bottleSprite}};
}

} // namespace larder
