/*
 * Sends made-up touches through a running engine and checks which layers, buttons and lists react,
 * and in what order. Callbacks from `note` append a name to `heard`; `tap` empties that record as
 * it answers, while `send` and `drag` let it grow until a test reads it. `layer` listens behind
 * whatever a test adds to it, so its name normally means that nothing in front kept the touch. The
 * fixtures build their nodes in member initialisers, which run in the order of declaration: a node
 * must stand below the one it is added to.
 */
#include "support/EngineTest.h"

#include "engine/ui/Menu.h"
#include "engine/ui/ScrollList.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kMiddle{100, 100};

/// Writes down each touch that begins on it.
struct Listener : Layer {
    explicit Listener(std::function<void()> onBegan) : onBegan(std::move(onBegan)) { touchListener.enabled = true; }
    void onTouchesBegan(const Touch& /*touch*/) override { onBegan(); }

    std::function<void()> onBegan;
};

class Touches : public EngineTest {
protected:
    // The callback keeps the bare pointer, so `name` has to outlive it, as a string literal does.
    std::function<void()> note(const char* name) {
        return [this, name] { heard.emplace_back(name); };
    }
    void send(TouchPhase phase, Point at, int finger = 0) {
        running.touch(phase, {at, finger});
        frames(1);
    }
    /// Answers who heard it.
    std::vector<std::string> tap(Point at) {
        send(TouchPhase::Began, at);
        send(TouchPhase::Ended, at);
        return std::exchange(heard, {});
    }
    /// Ten frames long. Resting before the finger lifts leaves a list no speed.
    void drag(Point from, Point by, double rest, int finger = 0) {
        send(TouchPhase::Began, from, finger);
        // Even steps: `by` {-80, 0} moves the finger 8 points a frame. The tenth already reaches
        // the end, so the lift itself adds no movement.
        for (int step = 1; step <= 10; ++step)
            send(TouchPhase::Moved, from + by * (static_cast<float>(step) / 10), finger);
        pass(rest);
        send(TouchPhase::Ended, from + by, finger);
    }

    std::vector<std::string> heard;
    Listener* layer = scene->add<Listener>({}, note("layer"));
    std::string picture = plain(kWhite);
};

TEST_F(Touches, EveryListeningLayerHearsAFreeTouchFrontFirst) {
    auto* popup = layer->add<Listener>({}, note("popup"));
    EXPECT_THAT(tap(kMiddle), ElementsAre("popup", "layer"));
    popup->touchListener.enabled = false;
    EXPECT_THAT(tap(kMiddle), ElementsAre("layer"));
}

TEST_F(Touches, AHandlerMayRemoveAndAddListeners) {
    auto* popup = scene->add<Listener>({}, note("popup"));
    // The closure lives in the popup that it removes and still needs its `this` afterwards, so a
    // removed node must outlive the touch being handled. The layer goes before its turn and the
    // newcomer comes too late for this touch, so the first tap is heard by nobody.
    popup->onBegan = [this, popup] {
        layer->removeFromParent();
        popup->removeFromParent();
        scene->add<Listener>({}, note("newcomer"));
    };
    EXPECT_THAT(tap(kMiddle), IsEmpty());
    EXPECT_THAT(tap(kMiddle), ElementsAre("newcomer"));
}

TEST_F(Touches, TheFrontmostButtonKeepsItsTouchFromTheLayers) {
    layer->add<Button>({.at = kMiddle}, picture, note("behind"));
    layer->add<Button>({.at = {110, 100}}, picture, note("front"));
    // The picture is 40 points wide, so the front button covers x 90 to 130 and the one behind 80
    // to 120: both hold 100, only the latter holds 85.
    EXPECT_THAT(tap(kMiddle), ElementsAre("front"));
    EXPECT_THAT(tap({85, 100}), ElementsAre("behind"));
    layer->touchListener.hearsTakenTouches = true;
    EXPECT_THAT(tap(kMiddle), ElementsAre("layer", "front"));
}

TEST_F(Touches, AButtonThatIsOffLetsTapsThroughAndDropsAPress) {
    auto* menu = layer->add<Menu>({});
    Button* item = menu->addItem({.at = kMiddle}, picture, note("item"));
    for (bool* flag : {&item->enabled, &item->visible, &menu->enabled, &menu->visible}) {
        send(TouchPhase::Began, kMiddle);
        *flag = false;
        send(TouchPhase::Ended, kMiddle);
        // `heard` wasn't emptied after the lift, so a click from the dropped press would show up
        // here as a second name.
        EXPECT_THAT(tap(kMiddle), ElementsAre("layer"));
        *flag = true;
        EXPECT_THAT(tap(kMiddle), ElementsAre("item"));
    }
}

TEST_F(Touches, APressIsDroppedBySlidingOffByTheBackgroundAndByAFade) {
    layer->add<Button>({.at = kMiddle}, picture, note("button"));
    drag(kMiddle, {40, 0}, 0);

    send(TouchPhase::Began, kMiddle);
    running.enterBackground();
    // Also answers for the slide above, which ended at x 140, past the button's edge at 120: a
    // click from it would still be in `heard`.
    EXPECT_THAT(tap(kMiddle), IsEmpty());
    running.enterForeground();
    send(TouchPhase::Ended, kMiddle);
    EXPECT_THAT(tap(kMiddle), ElementsAre("button"));

    send(TouchPhase::Began, kMiddle);
    stage().fadeToScene(std::make_shared<Node>(), 0.5);
    send(TouchPhase::Ended, kMiddle);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Touches, TwoFingersOnAButtonClickItOnce) {
    layer->add<Button>({.at = kMiddle}, picture, note("button"));
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        for (const int finger : {0, 1})
            send(phase, kMiddle, finger);
    EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(Touches, AButtonsSizeIsItsHitBoxAroundAnUnscaledPicture) {
    layer->add<Button>({.at = kMiddle}, picture, note("button"))->setHitSize({100, 20});
    // The box spans x 50 to 150 and y 90 to 110: 145 hits it beside the picture, 115 misses it on
    // the picture.
    EXPECT_THAT(tap({145, 100}), ElementsAre("button"));
    EXPECT_THAT(tap({100, 115}), ElementsAre("layer"));
    const Quad shown = stage().compose().at(0);
    EXPECT_EQ(shown.place(shown.part), (Box{80, 80, 120, 120}));
}

/// A window from x 50 to 150 onto 500 points of content, with a button that its right edge cuts in two.
class List : public Touches {
protected:
    float scrolled() const { return -list->content().position.x; }

    ScrollList* list =
        layer->add<ScrollList>({.at = {50, 50}}, ScrollList::Direction::Horizontal, Size{100, 100}, Size{500, 100});
    Button* item = list->content().add<Button>({.at = {100, 50}}, picture, note("item"));
};

TEST_F(List, TakesTapsOnlyInsideItsWindow) {
    EXPECT_THAT(tap({140, 100}), ElementsAre("item"));
    EXPECT_THAT(tap({160, 100}), ElementsAre("layer"));
    // Bare list, no button: the list itself keeps the touch from the layer.
    EXPECT_THAT(tap({60, 100}), IsEmpty());
}

TEST_F(List, DraggingFromAButtonScrollsAndCancelsTheClickPastTheSlop) {
    drag({140, 100}, {-3, 0}, 0.5);
    EXPECT_THAT(heard, ElementsAre("item"));
    drag({140, 100}, {-10, 0}, 0.5);
    EXPECT_THAT(heard, ElementsAre("item"));
    pass(2);
    // 3 + 10: the short drag scrolled too, though it still clicked.
    EXPECT_NEAR(scrolled(), 13, 0.01);

    list->enabled = false;
    drag({140, 100}, {-50, 0}, 0.5);
    EXPECT_NEAR(scrolled(), 13, 0.01);
}

TEST_F(List, StillScrollsAfterTheButtonUnderTheFingerWasRemoved) {
    send(TouchPhase::Began, {140, 100});
    item->removeFromParent();
    send(TouchPhase::Ended, {140, 100});
    drag(kMiddle, {-30, 0}, 0.5, 1);
    EXPECT_NEAR(scrolled(), 30, 0.01);
}

TEST_F(List, AFlickCoastsOnAndComesToRest) {
    drag({140, 100}, {-80, 0}, 0);
    pass(3);
    const float rest = scrolled();
    EXPECT_GT(rest, 130);
    pass(1);
    EXPECT_EQ(scrolled(), rest);
}

TEST_F(List, GivesPastItsEndAndSpringsBackUnlessThatIsOff) {
    drag({60, 100}, {80, 0}, 0.5);
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-10), testing::Gt(-60)));
    pass(1.5);
    EXPECT_EQ(scrolled(), 0);
    list->bounces = false;
    drag({60, 100}, {80, 0}, 0);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(List, ScrollsItselfAtConstantSpeedEvenWhileSwitchedOff) {
    list->enabled = false;
    // 500 points of content in a window of 100 leave 400 to scroll, at 200 a second here and at
    // 400 on the way back.
    list->scrollToEnd(2);
    pass(0.5);
    EXPECT_NEAR(scrolled(), 100, 0.1);
    pass(2);
    EXPECT_NEAR(scrolled(), 400, 0.1);
    list->scrollToStart(1);
    pass(0.5);
    EXPECT_NEAR(scrolled(), 200, 0.1);
}

TEST_F(Touches, AVerticalListOpensAtTheTopAndKeepsItsOffsetThroughANewSize) {
    auto* list = layer->add<ScrollList>({}, ScrollList::Direction::Vertical, kSurface, Size{200, 600});
    const auto scrolled = [list] { return list->content().box().top - kSurface.height; };
    EXPECT_EQ(scrolled(), 0);
    drag({100, 20}, {0, 150}, 0.5);
    // Each round starts from the offset that the last one left: 150 fits into 900, 300 leaves only
    // 100 beyond the 200-point window, and 120 is shorter than the window.
    for (const auto& [height, offset] : {std::pair{900.0f, 150}, {300.0f, 100}, {120.0f, 0}}) {
        list->setContentSize({200, height});
        EXPECT_NEAR(scrolled(), offset, 0.01) << height;
    }
}

} // namespace
} // namespace engine
