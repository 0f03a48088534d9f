/*
 * Fills a scrolling world with backgrounds, clouds, sweets and mascots, and starts a looping
 * action on nearly all that should move. Positions are given in design units and pass through
 * byHeight, so they follow the height of the screen. Nothing is kept or updated afterwards: the
 * actions run by themselves on the nodes.
 */
#include "screens/CandyLand.h"

namespace larder::CandyLand {
namespace {

constexpr float kHop = 100;
constexpr float kSmallHop = 50;

// The cloud drifts for 20 seconds, then jumps to returnsAt, which is out of sight on the other
// side. The first round is slower, as it is shorter: the cloud at 286 covers 1377 units to 1663,
// and later 1883 units from -220.
void addCloud(Node& world, const Design& design, Point start, float leavesAt, float returnsAt) {
    world.add<Sprite>({.at = design.byHeight(start), .scale = design.designScaleMin}, "BG_selection_cloud.png")
        ->run(forever(moveTo(20, design.byHeight({leavesAt, start.y})), place(design.byHeight({returnsAt, start.y}))));
}

// The jump ends where it began. The position is read when the action is built, so a sweet must be
// in its place by then.
Action hop(const Node& sweet, float height = kHop) {
    return jumpTo(1, sweet.position, height, 1);
}

// The hop itself lasts a second, so a pause of 4.5 gives one hop every 5.5 seconds.
void hopEvery(double pause, Node* sweet, float height = kHop) {
    sweet->run(forever(wait(pause), hop(*sweet, height)));
}

void pulseEverySecond(Node* sweet) {
    sweet->run(forever(wait(1), pulse(0.5, 0.9f, sweet->scale.x)));
}

/// A double somersault.
void CandyAction(double pause, Node* sweet) {
    // Two full turns take exactly as long as the hop, so the sweet lands upright. The first wait
    // happens once, outside the loop.
    sweet->run(sequence(wait(1), forever(together(hop(*sweet), rotateBy(1, 720)), wait(pause))));
}

} // namespace

void addLandscape(Node& world, const Design& design) {
    const Pose wholeWorld{.at = design.byHeight({0, 512}), .scale = design.stretched(), .anchor = Point{0, 0.5f}};
    world.add<Sprite>(wholeWorld, "BG_selection1.png");
    addCloud(world, design, {286, 963}, 1663, -220);
    addCloud(world, design, {1244, 840}, -220, 1663);
    const Pose swinging{.at = design.byHeight({786, 678}), .scale = design.designScaleMin, .anchor = Point{0.4f, 0.2f}};
    world.add<Sprite>(swinging, "BT_select2_1.png")->run(forever(rotateTo(1.5, 10), rotateTo(1.5, -10)));
    world.add<Sprite>(wholeWorld, "BG_selection.png");
}

void addSweets(Node& world, const Design& design) {
    constexpr Point kTopLeft{0, 1};
    const auto sweet = [&](int picture, Point at, std::optional<Point> anchor = std::nullopt) {
        return world.add<Sprite>({.at = design.byHeight(at), .scale = design.designScaleMin, .anchor = anchor},
                                 numbered("BG_selection_candy%d.png", picture));
    };
    const auto mascot = [&](const char* file, Point at) {
        return world.add<Sprite>({.at = design.byHeight(at), .scale = design.stretched()}, file);
    };

    sweet(1, {1437, 358});
    Node* firstToHop = sweet(2, {70, 310}, kTopLeft);
    // It hops before it waits, while the others all wait for at least a second first.
    firstToHop->run(forever(hop(*firstToHop), wait(1)));
    hopEvery(1, sweet(3, {190, 156}, kTopLeft));
    pulseEverySecond(sweet(4, {890, 306}));
    hopEvery(3, sweet(5, {1171, 75}));
    CandyAction(1, sweet(6, {637, 74}));
    hopEvery(4.5, sweet(7, {795, 235}));
    hopEvery(1.5, sweet(8, {745, 358}));
    hopEvery(5, sweet(9, {914, 73}));
    pulseEverySecond(sweet(10, {1368, 500}));
    hopEvery(3.5, sweet(5, {101, 45}));
    CandyAction(1.5, sweet(5, {1469, 469}));
    hopEvery(5.5, sweet(8, {236, 46}));
    hopEvery(3.5, mascot("BT_select3_1.png", {357, 660}), kSmallHop);
    hopEvery(2, mascot("BT_select1_1.png", {1142, 577}), kSmallHop);
}

} // namespace larder::CandyLand
