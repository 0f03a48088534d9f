/*
 * Has the child fill a mould of six cavities, one spoonful at a time, with a single Spoon tool. A
 * table gives the places for each cavity, and addTools() turns each row into a scoop made of a
 * dip, a hint and a pour. A pour also prepares the next scoop by moving the shared drop target on.
 * The first five pours offer the spoon again; the sixth sends it away and calls for the next tool.
 */
#include "levels/chocolate/Chocolate_Candy3.h"

#include "app/ScreenManager.h"
#include "levels/mechanics/KitchenSounds.h"
#include "levels/mechanics/Spoon.h"

#include <array>

namespace larder {
namespace {

constexpr Point kMould{503, 386};
constexpr Point kSpoonRest{254, 821};

// One row for each scoop. Apart from fill, the points are design points for overMould(), so they
// keep their distance from the mould.
struct Cavity {
    /// In the mould's own space.
    Point fill;
    Point pourPose;
    Point target;
    Point hint;
};

// The rows are in pouring order: the upper three cavities from left to right, then the lower
// three.
constexpr std::array<Cavity, 6> kCavities{{
    {{98, 261}, {425, 575}, {354, 421}, {354, 601}},
    {{245, 261}, {571, 575}, {507, 418}, {499, 601}},
    {{390, 261}, {712, 575}, {656, 417}, {640, 601}},
    {{98, 107}, {425, 418}, {353, 257}, {354, 438}},
    {{245, 107}, {571, 418}, {507, 268}, {499, 438}},
    {{390, 107}, {712, 418}, {653, 267}, {640, 438}},
}};

} // namespace

Chocolate_Candy3::Chocolate_Candy3()
    : ToolStep({.story = 3, .anchorRow = 714, .nextScene = ScreenManager::onChocolate_Candy4}) {}

void Chocolate_Candy3::addTools() {
    // The bowl and the mould each keep their own height on a tall screen.
    Design mould;
    mould.anchorRow(kMould.y);
    // Holds mould by reference, so use it only while addTools() runs. The timelines keep the
    // finished points.
    const auto overMould = [&mould](Point p) { return mould.closeTo(kMould.x, mould.byOffset(p)); };
    const Point rest = byOffset(kSpoonRest);

    auto* bowlSprite =
        add<Sprite>({.at = byOffset({-300, 714}), .scale = designScaleMin * 0.7f}, "Ch_screen1_bowl.png");
    addOverlay(*bowlSprite, "Ch_screen2_mix_ani5.png");
    auto* mouldSprite =
        add<Sprite>({.at = mould.byOffset({1271, 386}), .scale = designScaleMin}, "Ch_screen3_mold.png");
    auto* spoonSprite =
        add<Sprite>({.at = byOffset({-300, 821}), .scale = designScaleMin * 0.8f}, "Ch_screen2_spoon.png");
    // A child of the spoon, so the chocolate moves and tilts with it. It stays transparent until a
    // dip.
    auto* spoonfulSprite =
        spoonSprite->add<Sprite>({.at = {64, 72}, .scale = 1.4f, .opacity = 0}, "Ch_screen3_spoon.png");
    // Wide enough to take a spoon that is aimed at the mould's middle, whichever cavity is next.
    Sprite* dropTarget = addDropTarget(overMould(kCavities.front().target), {320, 110});

    // The chocolate appears at once, half a second into the dip.
    const Timeline dip{{spoonfulSprite, sequence(wait(0.5), fadeTo(0, kOpaque))}};
    const Action leave = sequence(wait(0.5), moveTo(0.5, byOffset({1022, 821})), nextTool());
    Spoon::Scoops scoops{.dipSound = kClick, .dunk = byHeight({10, 5})};
    for (std::size_t n = 0; n < kCavities.size(); ++n) {
        const Cavity& cavity = kCavities.at(n);
        const bool isLast = n + 1 == kCavities.size();
        auto* cavityFill = mouldSprite->add<Sprite>({.at = cavity.fill, .opacity = 0}, "Ch_screen3_chocolate.png");
        // The rows run side by side. Spoon and cavity fade against each other for 3 seconds, and
        // the spoon goes back at 3.2, when it is empty. The target jumps ahead straight away: the
        // pour into cavity 0 places it at {507, 418} for cavity 1. The last pour keeps its own
        // target, because at(6) would throw.
        const Timeline pour{
            {spoonSprite, sequence(place(overMould(cavity.pourPose)), DelaySound(kSpoonEmptying), rotateTo(0.5, -10),
                                   rotateTo(0.5, 0))},
            {spoonSprite, sequence(wait(3.2), moveTo(0.5, rest), isLast ? leave : offerTool())},
            {cavityFill, fadeTo(3, kOpaque)},
            {spoonfulSprite, sequence(fadeTo(3, 0), success(*cavityFill))},
            {dropTarget, place(overMould(kCavities.at(isLast ? n : n + 1).target))},
        };
        // The hand goes with the mould, so that it points at the cavity on every screen.
        scoops.each.push_back({dip, overMould(cavity.hint), pour});
    }

    // Mould, bowl and spoon all take 0.7 seconds to come in, so the spoon is offered once
    // everything is in place.
    const DragTool::Recipe spoon{
        .sprite = spoonSprite,
        .rest = rest,
        .entry = {{mouldSprite, moveTo(0.7, mould.byOffset(kMould))},
                  {bowlSprite, moveTo(0.7, byOffset({191, 714}))},
                  {spoonSprite, sequence(moveTo(0.7, rest), offerTool())}},
        .hint = {closeTo(kSpoonRest.x, byOffset({211, 903}))},
        .target = dropTarget,
    };
    addTool<Spoon>(spoon, scoops);
    releaseLog = {{"Move", this}, {"temploc loc", mouldSprite}};
}

} // namespace larder
