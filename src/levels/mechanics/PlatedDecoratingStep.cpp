/*
 * Puts a candy on a plate with a scrolling catalogue below, then turns the same scene into one for
 * eating the candy. addSprites builds everything once, with the candy itself supplied by the
 * subclass. DoneAction enables the next button, clearForEating moves the plate and starts the
 * eating, and takeLeave goes on from the camera button. The plate carries the candy and the hint
 * hand, so they move with it.
 */
#include "levels/mechanics/PlatedDecoratingStep.h"

#include "engine/core/Random.h"

namespace larder {
namespace {

constexpr float kListHeight = 133;

// An angle of 300 to 360 degrees is at most 60 degrees short of a full turn: 300 looks like -60.
float nearlyUpright() {
    return static_cast<float>(randomInt(300, 360));
}

// Grows and turns at once, ending at the drawn angle after 0.35 seconds.
Action growFruit() {
    return together(scaleTo(0.35, 0.6f), rotateTo(0.35, nearlyUpright()));
}

// Grows first and turns afterwards, half a second in all. The turn is added to the angle the
// sprinkle already has.
Action growSprinkle() {
    return sequence(scaleTo(0.25, 0.6f), rotateBy(0.25, nearlyUpright()));
}

} // namespace

void PlatedDecoratingStep::addSprites() {
    plateSprite =
        add<Sprite>({.at = byMin({374, 498}), .scale = designScaleMin}, "Ch_screen6_chocolate_candy_plate.png");
    // Must come before the lines below, which read the candySprite that it sets.
    addCandy(*plateSprite);
    decorated = candySprite;
    edible.push_back(candySprite);
    hintHand = plateSprite->add<HintHand>({.z = 12, .visible = false});
    addCatalogue();
    eating.emplace(*this, Eating::Recipe{
                              .carrier = plateSprite,
                              .biteArea = candySprite,
                              .biteScale = 2,
                              .bitesForCamera = 8,
                              .revealCamera = sequence(show(), wait(1), feedback(Feedback::NextStars, *nextButton),
                                                       wait(0.25), call(onFeedBackSound), inputOn()),
                          });
}

void PlatedDecoratingStep::addCatalogue() {
    catalogPanel = add<Sprite>({.at = byMin({374, 284}), .scale = designScaleMin}, "decoration_grid1.png");
    categoryBar = add<Sprite>({.at = byMin({384, 50}), .scale = designScaleMin, .z = -100}, "decoration_grid1.png");
    const Size panel = catalogPanel->size;
    const Size window{panel.width - 50, kListHeight};
    // The content starts out as large as the window; each category brings its own content length.
    auto* itemList =
        catalogPanel->add<ScrollList>({.at = {30, 0}, .z = 10}, ScrollList::Direction::Horizontal, window, window);

    // Items stand 120 apart with hit areas 100 wide, which leaves a gap of 20. The helper may
    // capture locals by reference because it is called only below; onChoice lives on and captures
    // just `this`. The candy's position is in the plate's space, as is the hint hand.
    const auto category = [&](const Assortment& items, float buttonX, float listLength, Action (*grow)()) {
        return Catalogue::Category{
            .items = items,
            .buttonAt = byMin({buttonX, 75}),
            .contentSize = {listLength, kListHeight},
            .first = {80, panel.height / 2 + 10},
            .pitch = {120, 0},
            .hitSize = {100, 100},
            .badgeAt = {45, 25},
            .onChoice = [this](int) { showWhereToTap(candySprite->position); },
            .grow = grow,
        };
    };
    catalogue.emplace(*this, *itemList,
                      std::vector{category(kCandies, 184, 2020, growTumbling), category(kFruits, 384, 1660, growFruit),
                                  category(kSprinkles, 584, 2020, growSprinkle)});
}

void PlatedDecoratingStep::onTouchesEnded(const Touch& touch) {
    logTouch("Move", touch.at);
}

// The button is enabled between two runs of the stars, so the second run plays with it already
// enabled.
void PlatedDecoratingStep::DoneAction() {
    const Action stars = feedback(Feedback::NextStars, *nextButton);
    run(sequence(stars, call([this] { enableNext(); }), stars));
}

// The banner takes its resting place from the plate before the plate moves. Eating begins when
// that one-second move ends, and the button gets its camera picture then, to be shown later by
// revealCamera.
void PlatedDecoratingStep::clearForEating() {
    categoryBar->visible = false;
    Sprite* banner = inviteToEat({.delay = 2, .settlesAt = plateSprite->position + byMin({30, 0}), .swing = 40});
    addOverlay(*banner, "rays.png", {.z = -1})->run(forever(rotateBy(5, 360)));
    nextButton->run(sequence(nextButtonPulse(), hide()));
    plateSprite->run(sequence(moveTo(1, byMin({389, 327})), call([this] {
                                  beginEating();
                                  nextButton->setPicture(kCamera);
                              })));
}

void PlatedDecoratingStep::takeLeave() {
    play({"camera.mp3"});
    nextButton->run(sequence(nextButtonPulse(), call([this] { Next_Wait(); }), hide()));
}

} // namespace larder
