/*
 * Sets out a bowl, a mould and a spoon, and scripts three scoops that carry syrup from one to the
 * other. The scripts are timelines handed to Spoon, which plays a dip when the empty spoon is
 * touched and a pour when the full one is dropped. They must fit the timing in Spoon, and each
 * pour must end by offering the spoon again or by clearing the table.
 */
#include "levels/mechanics/MouldFillStep.h"

#include "app/GameState.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/Spoon.h"

namespace larder {
namespace {

constexpr Point kMould{384, 400};
constexpr float kSpoonAngle = 25;
// The scale of the syrup in the bowl after each dip. The length of this array also sets the number
// of scoops, so the recipe needs a cavity and a pose for each entry.
constexpr std::array kSyrupLeft{0.9f, 0.8f, 0.7f};

} // namespace

void MouldFillStep::addMouldAndSpoon(const Recipe& recipe) {
    const int colour = game.Selected_LollyPop_color;
    const Point bowlAway = byOffset({1360, 735});
    const Point rest = byOffset({664, 786});

    spoonProbe = add<Sprite>({.scale = stretched(), .visible = false}, "detectSpr_img.png");
    auto* bowlSprite = add<Sprite>({.at = bowlAway, .scale = designScaleMin * 0.5f}, "lolly1_bowl.png");
    Sprite* mixSprite = addOverlay(*bowlSprite, numbered("lolly1_color%d_3.png", colour));
    mouldSprite = add<Sprite>({.at = byOffset(kMould), .scale = designScaleMin}, recipe.mould);
    auto* spoonSprite =
        add<Sprite>({.at = byOffset({1422, 786}), .scale = designScaleMin * 0.7f, .z = 4, .rotation = kSpoonAngle},
                    "lolly_spoon.png");
    Sprite* spoonfulSprite = addOverlay(*spoonSprite, numbered("lolly_spoon_color%d.png", colour), {.opacity = 0});

    // Ends the last pour. ToolEntry is called as the bowl and the spoon start to leave, not after
    // they have gone.
    const Action clearAway = call([=, this] {
        bowlSprite->run(moveTo(0.5, bowlAway));
        spoonSprite->run(moveTo(0.5, byOffset({1432, 786})));
        ToolEntry();
    });
    Spoon::Scoops scoops{.dipSound = {"add butter.mp3"}, .dunk = byMin({10, 10})};
    for (std::size_t n = 0; n < kSyrupLeft.size(); ++n) {
        auto* cavityFill = mouldSprite->add<Sprite>({.at = recipe.cavityPoints.at(n), .scale = 0, .z = 1}, recipe.fill);
        // The spoonful appears at half a second, when Spoon has the spoon at the bottom of the
        // bowl; the rest is over at one second, with the dip.
        const Timeline dip{
            {spoonSprite, sequence(rotateTo(0.5, 10), rotateTo(0.5, kSpoonAngle))},
            {spoonfulSprite, sequence(wait(0.5), fadeTo(0, kOpaque))},
            {mixSprite, sequence(wait(0.5), scaleTo(0.5, kSyrupLeft.at(n)))},
        };
        // After a tilt of 0.2 seconds, the spoonful fades while the cavity grows from 0 to full
        // size, both over 2 seconds. Scoops 0 and 1 then offer the spoon again, and scoop 2 clears
        // away.
        const Timeline pour{
            {spoonfulSprite, sequence(wait(0.2), fadeTo(2, 0))},
            {spoonSprite, sequence(place(closeTo(kMould.x, byOffset(recipe.pourPoses.at(n)))), rotateTo(0.2, 20),
                                   DelaySound(kSpoonEmptying), wait(2), rotateTo(0.2, kSpoonAngle), moveTo(0.5, rest),
                                   n + 1 < kSyrupLeft.size() ? offerTool() : clearAway)},
            {cavityFill, sequence(wait(0.2), scaleTo(2, 1), success(*mouldSprite))},
        };
        scoops.each.push_back({dip, mouldHint(), pour});
    }

    const DragTool::Recipe spoon{
        .sprite = spoonSprite,
        .rest = rest,
        .entry = {{bowlSprite, moveTo(0.7, byOffset({592, 735}))},
                  {spoonSprite, sequence(moveTo(0.7, rest), offerTool())}},
        .hint = {byOffset({650, 875})},
        .target = mouldSprite,
        .probe = spoonProbe,
        .probeOffset = byMin({-75, -75}),
        .returnSeconds = 0.3,
    };
    addTool<Spoon>(spoon, scoops);
}

} // namespace larder
