/*
 * Checks scenes as they run in time: actions and timers, what ends along with its node, fades
 * between scenes, and particles. A test builds nodes under the fixture's scene or puts its own
 * scene on the stage, lets time pass by frames or by seconds, then reads node state, counters, a
 * screenshot or the composed quads. The expected numbers rest on a frame of 1/60 s, so a second is
 * 60 frames. Four aliases of one fixture class give the tests their suite names, and all of them
 * share its helpers.
 */
#include "support/EngineTest.h"

#include "engine/scene/Emitter.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Motion = EngineTest;
using Life = EngineTest;
using Fade = EngineTest;
using Particles = EngineTest;

TEST_F(Motion, ALongChainEndsWithinAFrameOfItsSum) {
    // A link lasts 0.02 + 0.02 + 0.035 = 0.075 s, since together takes as long as its longest part
    // and show takes no time. Forty links make 3 s, which is 180 frames: still running after 179,
    // over after one more. Time left in a frame when one action ends must therefore carry over
    // into the next action.
    Node* node = scene->add<Node>({});
    // None of these fits into whole frames, so rounding each one up would add 1.5 s.
    const Action link = sequence(wait(0.02), moveTo(0.02, {}), together(wait(0.01), scaleTo(0.035, 1)), show());
    node->run(sequence(std::vector(40, link)));
    frames(179);
    EXPECT_TRUE(node->isRunningActions());
    frames(1);
    EXPECT_FALSE(node->isRunningActions());
}

TEST_F(Motion, AnActionIsRunningAtOnceButFirstPlaysInTheNextFrame) {
    Node* starter = scene->add<Node>({});
    Node* later = scene->add<Node>({});
    // The call plays in the first frame and gives the other node its action in the middle of that
    // frame. That action counts as running at once but must wait for the second frame, even though
    // its node was added after this one.
    starter->run(call([later] { later->run(hide()); }));
    EXPECT_TRUE(starter->isRunningActions());
    frames(1);
    EXPECT_TRUE(later->isRunningActions());
    EXPECT_TRUE(later->visible);
    frames(1);
    EXPECT_FALSE(later->visible);
}

TEST_F(Motion, EachActionStartsFromWhereTheLastLeftOff) {
    Node* node = scene->add<Node>({});
    // The steps depend on each other: place sets the start of the move, and the jump starts where
    // the move ended. Halfway through the first second, x is 10 + 100 / 2 = 60, the scale is (2,
    // 3) and the opacity is 255 - 200 / 2 = 155.
    node->run(sequence(place({10, 20}), together(moveTo(1, {110, 20}), scaleTo(1, {3, 5}), fadeTo(1, 55)),
                       jumpTo(1, {110, 20}, 50, 2)));
    pass(0.5);
    EXPECT_THAT(node->position, IsAt(60, 20));
    EXPECT_THAT((Point{node->scale.x, node->scale.y} * 100), IsAt(200, 300));
    EXPECT_NEAR(node->opacity, 155, 1);
    pass(0.5);
    // Two jumps in one second take half a second each, so the quarters fall on peak, ground, peak,
    // ground: 20 + 50 = 70, then 20 again. x stays at 110 because the jump ends where it began.
    for (const int height : {70, 20, 70, 20}) {
        pass(0.25);
        EXPECT_THAT(node->position, IsAt(110, height));
    }
    EXPECT_EQ(node->opacity, 55);
}

TEST_F(Motion, RotateToTakesTheShortWayAndRotateByTheWholeAngle) {
    struct Turn {
        float from;
        Action action;
        float halfWay;
    };
    // From 350 to 10 the short way is +20, halfway 360, the same as 0. From 0 to 270 it is -90,
    // halfway -45. A start at 720 counts as 0, so -60 is near. By contrast, rotateBy 360 makes the
    // full turn and is at 190 halfway.
    for (const Turn& turn : {Turn{350, rotateTo(1, 10), 0}, Turn{0, rotateTo(1, 270), -45},
                             Turn{720, rotateTo(1, -60), -30}, Turn{10, rotateBy(1, 360), 190}}) {
        Node* node = scene->add<Node>({.rotation = turn.from});
        node->run(turn.action);
        pass(0.5);
        // The remainder compares angles modulo a full turn, so 690 passes for -30 and the test
        // doesn't fix which of the equal angles the node stores.
        EXPECT_NEAR(std::remainder(node->rotation - turn.halfWay, 360), 0, 0.01) << "from " << turn.from;
    }
}

TEST_F(Motion, ABounceLandsSeveralTimesAndNeverOvershoots) {
    for (const float landing : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f, 1.0f})
        EXPECT_NEAR(bounceOut(landing), 1, 1e-4);
    EXPECT_NEAR(bounceOut(0), 0, 1e-4);
    // Midway between the first two landings, the curve has dropped back to three quarters of the
    // way.
    EXPECT_NEAR(bounceOut(1.5f / 2.75f), 0.75, 1e-4);
}

TEST_F(Motion, TimersFireAsOftenAsTheirTimeHasPassed) {
    int fast = 0;
    int slow = 0;
    int once = 0;
    int eachFrame = 0;
    // An interval shorter than a frame has to fire several times in some frames: 1000 calls in 600
    // frames.
    const Stopper stopper = scene->every(0.01, [&] { ++fast; });
    scene->every(0.1, [&] { ++slow; });
    scene->after(0.25, [&] { ++once; });
    scene->everyFrame([&] { ++eachFrame; });
    EXPECT_FALSE(scene->isRunningActions());
    // Timers are apart from actions: they don't count as running actions, and stopping the actions
    // leaves them going, as the counts below show.
    scene->stopActions();
    pass(10);
    EXPECT_THAT((std::array{fast, slow, once, eachFrame}), ElementsAre(1000, 100, 1, 600));
    stopper.stop();
    pass(1);
    EXPECT_THAT((std::array{fast, slow}), ElementsAre(1000, 110));
}

TEST_F(Motion, ALoopThatTakesNoTimeDoesNotHangTheFrame) {
    // Neither action takes time, so the loop has to give way to the next frame by itself;
    // otherwise frames(2) would never return.
    scene->run(forever(show(), hide()));
    frames(2);
    EXPECT_TRUE(scene->isRunningActions());
}

TEST_F(Motion, NeitherAStallNorTheBackgroundMakesTimeJump) {
    scene->run(moveTo(10, {600, 0}));
    // The move covers 60 units a second, one per frame. A frame reported as 7 s long still moves
    // the scene by 1, and the 3 s in the background add nothing, so the next frame brings it to 2.
    running.frame(7);
    EXPECT_THAT(scene->position, IsAt(1, 0));
    running.enterBackground();
    pass(3);
    running.enterForeground();
    frames(1);
    EXPECT_THAT(scene->position, IsAt(2, 0));
}

TEST_F(Life, WhateverACallbackEndsPlaysNoFurther) {
    struct Ending {
        const char* name;
        std::function<void(Node&)> end;
    };
    const std::vector<Ending> endings{
        {"stops its actions", [](Node& node) { node.stopActions(); }},
        {"removes itself", [](Node& node) { node.removeFromParent(); }},
        {"removes its parent", [](Node& node) { node.parent()->removeFromParent(); }},
        {"switches scenes", [](Node&) { stage().showScene(std::make_shared<Node>()); }},
    };
    for (const Ending& ending : endings) {
        stage().showScene(std::make_shared<Node>());
        // The node sits two levels below the scene, so that removing its parent is a different
        // case from switching the scene.
        Node* node = stage().scene()->add<Node>({})->add<Node>({});
        bool ended = false;
        const Action tooLate = call([&] { ADD_FAILURE() << "played on after it " << ending.name; });
        const Action end = call([&, node] {
            ending.end(*node);
            ended = node->visible; // The node is still there to be used.
        });
        // The late call waits in three places: after the ending within the loop, beside the loop,
        // and in a separate run on the same node. None may play once the callback has ended
        // things, even in the same frame.
        node->run(together(forever(end, tooLate), tooLate));
        node->run(tooLate);
        frames(3);
        EXPECT_TRUE(ended) << ending.name;
    }
}

TEST_F(Life, TimersAndLateCallbacksEndWithTheirNode) {
    Node* node = scene->add<Node>({.tag = 7})->add<Node>({});
    const std::weak_ptr<Node> watch = node->weak_from_this();
    int calls = 0;
    const auto response = node->whileAlive([&](int amount) { calls += amount; });
    node->everyFrame([&] { ++calls; });
    frames(1);
    response(10);

    scene->removeChildByTag(7);
    // The second removal finds no child with that tag and must do no harm.
    scene->removeChildByTag(7);
    response(100);
    frames(2);
    response(100);
    // One frame and one response of 10 make 11. The wrapped callback is still held here, but it
    // neither calls through after the removal nor keeps the node alive.
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(watch.expired());
}

TEST_F(Life, ATextureIsDroppedOnlyWhenNothingHoldsIt) {
    const std::string shown = plain(kWhite);
    const TexturePtr held = textures().get(plain(kWhite));
    // Only a weak pointer is left here, so until dropUnused the cache alone keeps this texture.
    // The test needs plain to give a separate file per call, or the held texture would keep this
    // one alive too.
    const std::weak_ptr<Texture> unused = textures().get(plain(kWhite));
    const Texture* inScene = scene->add<Sprite>({}, shown)->texture.get();
    EXPECT_FALSE(unused.expired());
    textures().dropUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(textures().get(shown).get(), inScene);
    EXPECT_EQ(textures().get(held->file()), held);
}

/// Fills the surface with a colour and counts what reaches it.
struct Counter : Layer {
    explicit Counter(const std::string& picture) {
        add<Sprite>({.scale = 20}, picture);
        touchListener.enabled = true;
        // Capturing this is sound because the timer ends with its node.
        everyFrame([this] { ++frames; });
    }
    void onTouchesBegan(const Touch& /*touch*/) override { ++inputs; }
    void onKeyReleased() override { ++inputs; }

    int frames = 0;
    int inputs = 0;
};

TEST_F(Fade, GoesThroughBlackWhileBothScenesRunAndNeitherTakesInput) {
    const auto old = std::make_shared<Counter>(plain(Colour::rgb(0xf00000)));
    const auto next = std::make_shared<Counter>(plain(Colour::rgb(0x0000f0)));
    stage().showScene(old);
    stage().fadeToScene(next, 1);
    // The first half darkens the old scene and the second lights up the next: at 0.25 s red is
    // half of 0xf0, which is 0x78, at 0.5 s all is black, at 0.75 s blue is at half, and at 1 s it
    // is full.
    for (const std::uint32_t colour : {0x780000, 0x000000, 0x000078, 0x0000f0}) {
        running.touch(TouchPhase::Began, {});
        running.releaseBackKey();
        pass(0.25);
        EXPECT_THAT(running.screenshot().at(100, 100), LooksLike(Colour::rgb(colour)));
    }
    EXPECT_EQ(old->inputs + next->inputs, 0);

    running.touch(TouchPhase::Began, {});
    running.releaseBackKey();
    pass(1);
    EXPECT_THAT((std::array{old->inputs, next->inputs}), ElementsAre(0, 2));
    EXPECT_NEAR(old->frames, 60, 1);
    // The next scene runs from the start of the fade: 60 frames during it and 60 after.
    EXPECT_EQ(next->frames, 120);
}

TEST_F(Fade, TheLastSwitchWinsWithoutAFlash) {
    // The two moments catch the first fade while its old scene darkens and while its new one
    // brightens. The second fade must start from that same brightness, checked before another
    // frame passes.
    for (const double into : {0.25, 0.75}) {
        stage().showScene(std::make_shared<Counter>(plain(kWhite)));
        const auto overtaken = std::make_shared<Counter>(plain(kWhite));
        stage().fadeToScene(overtaken, 1);
        pass(into);
        const Colour before = running.screenshot().at(100, 100);
        stage().fadeToScene(std::make_shared<Counter>(plain(Colour::rgb(0x00ff00))), 1);
        EXPECT_THAT(running.screenshot().at(100, 100), LooksLike(before)) << into;
        pass(1);
        EXPECT_THAT(running.screenshot().at(100, 100), LooksLike(Colour::rgb(0x00ff00))) << into;
        EXPECT_TRUE(overtaken->isRemoved());
    }
}

std::string recipe(const std::string& picture, const std::map<std::string, float>& numbers) {
    // The picture name goes in unescaped, so it must not contain characters that XML reserves.
    std::string xml = "<plist><dict><key>picture</key><string>" + picture + "</string>";
    for (const auto& [key, value] : numbers)
        xml += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    return xml + "</dict></plist>";
}

TEST_F(Particles, ABurstWaitsUntilItIsShownAndThenEnds) {
    writeFile(resources.path() / "burst.plist",
              recipe(plain(kWhite), {{"burst", 12}, {"life", 1}, {"direction", 90}, {"speed", 100}, {"startSize", 8}}));
    auto* emitter = scene->add<Emitter>({.at = {30, 0}, .visible = false}, "burst.plist");
    // The wait is longer than a particle's life of 1 s: a burst fired while hidden would be gone
    // by now.
    pass(2);
    emitter->visible = true;
    pass(0.5);
    // Asserted, because the loop below would pass on an empty list. After 0.5 s at speed 100 in
    // direction 90, the particles are 50 above the emitter, at (30, 50); at 1.1 s they have
    // outlived their 1 s.
    ASSERT_EQ(stage().compose().size(), 12);
    for (const Quad& particle : stage().compose())
        EXPECT_LT((particle.place(Point{0.5f, 0.5f}) - Point{30, 50}).length(), 2);
    pass(0.6);
    EXPECT_THAT(stage().compose(), IsEmpty());
}

TEST_F(Particles, AStreamKeepsItsRateForItsDuration) {
    // At 90 a second, each living 0.5 s, about 45 are alive at once. With a duration of 2 s the
    // last is gone by 2.5 s, so none remain at 3 s; a duration of -1 goes on without end.
    for (const auto& [duration, inTheEnd] : {std::pair{2.0f, 0}, {-1.0f, 45}}) {
        writeFile(resources.path() / "stream.plist",
                  recipe(plain(kWhite), {{"rate", 90}, {"duration", duration}, {"life", 0.5f}}));
        auto* emitter = scene->add<Emitter>({}, "stream.plist");
        pass(1.5);
        EXPECT_NEAR(static_cast<int>(stage().compose().size()), 45, 2);
        pass(1.5);
        EXPECT_NEAR(static_cast<int>(stage().compose().size()), inTheEnd, 2);
        // Clears the stage, since the next round counts all the quads on it.
        emitter->removeFromParent();
    }
}

TEST_F(Particles, ABrokenRecipeIsReportedAndShowsNothing) {
    // One unknown key is enough to refuse the whole recipe, though its picture and burst are
    // valid.
    writeFile(resources.path() / "typo.plist", recipe(plain(kWhite), {{"burst", 5}, {"sped", 1}}));
    writeFile(resources.path() / "cut.plist", "<plist><dict><key>");
    for (const char* file : {"typo.plist", "cut.plist", "absent.plist"})
        scene->add<Emitter>({}, file);
    frames(2);
    EXPECT_THAT(missing, ElementsAre("typo.plist", "cut.plist", "absent.plist"));
    EXPECT_THAT(stage().compose(), IsEmpty());
}

} // namespace
} // namespace engine
