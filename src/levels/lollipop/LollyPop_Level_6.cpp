/*
 * Builds a finished lollipop and a sliding catalogue from which the child decorates it, changes
 * its box or stick, and then eats it. The stick is the root of the lollipop: candy, box halves and
 * tap area are its children and move with it. Choices come back through the callbacks given to
 * addCategory; BoxChange and StickChange hold the input off while they animate and then count the
 * use. After decorating, clearForEating turns Next into the camera and starts the eating, and
 * takeLeave goes on to the next scene.
 */
#include "levels/lollipop/LollyPop_Level_6.h"

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "levels/lollipop/LollipopHitAreas.h"

namespace larder {
namespace {

constexpr const char* kBoxBack = "lolly5_box%d_2.png";
constexpr Assortment kBoxes{"BT_box.png", "box_thumb%d.png", "lolly5_box%d_1.png", 10, 51};
constexpr Assortment kSticks{"BT_stick.png", "stick_thumb%d.png", "lolly5_stick%d.png", 14, 61};

/// By shape, in the stick's own space.
constexpr std::array<Point, 5> kCandyPoints{{{26, 482}, {18, 463}, {18, 461}, {17, 456}, {27, 463}}};

/// A category's column of thumbnails.
struct Column {
    // In the columns below, top lies half a pitch above length, as with 1155 and 1210 at a pitch
    // of 110, so the first thumbnail's point is half a pitch under the upper edge.
    float length;
    /// Where a thumbnail before the first would stand.
    float top;
    float pitch;
    Point badgeAt;
};

} // namespace

LollyPop_Level_6::LollyPop_Level_6()
    : DecoratingStep({.story = 6,
                      .table = Table::FromFrontRaised,
                      .banner = false,
                      .interstitial = true,
                      .praises = false,
                      .nextButtonAt = Point{710, 840},
                      .nextScene = ScreenManager::onLastScreen}) {}

// The lollipop comes first, because the eating recipe copies the pointers to the stick and the tap
// area.
void LollyPop_Level_6::addSprites() {
    addLollipop();
    addCatalogue();
    hintHand = add<HintHand>({.scale = designScaleMin, .z = 12, .visible = false});
    eating.emplace(*this, Eating::Recipe{
                              .carrier = stickSprite,
                              .biteArea = candyTapArea,
                              .biteScale = 1.35f,
                              .bitesForCamera = 6,
                              .revealCamera = sequence(wait(0.5), show(), feedback(Feedback::NextStars, *nextButton),
                                                       wait(1), call(onFeedBackSound)),
                          });
}

void LollyPop_Level_6::addLollipop() {
    const int shape = game.Selected_LollyPop_Shape;
    const std::string candy = numbered("lolly4_shape%d_%d.png", shape, game.Selected_LollyPop_color);
    const Point candyPoint = kCandyPoints.at(shape - 1);
    stickSprite = add<Sprite>({.at = byHeight({335, 525}), .scale = designScaleMin, .z = 5}, "lolly5_stick2.png");
    // The two halves stand at one point, with depths -1 and 1, so that the stick is seen between
    // them.
    boxBackSprite = stickSprite->add<Sprite>({.at = {19, 12}, .z = -1}, "lolly5_box2_2.png");
    boxFrontSprite = stickSprite->add<Sprite>({.at = {19, 12}, .z = 1}, "lolly5_box2_1.png");
    candySprite = stickSprite->add<Sprite>({.at = candyPoint}, candy);
    // An unseen copy of the candy, slightly smaller, that serves as the bite area.
    candyTapArea = stickSprite->add<Sprite>({.at = candyPoint, .scale = 0.95f, .visible = false}, candy);
    addHitAreas(kLollipopHitAreas.at(shape - 1), 1.3f);
    decorated = stickSprite;
    edible.push_back(candySprite);
}

void LollyPop_Level_6::addCatalogue() {
    // Starts far to the right, at 1800; storyEnded brings it in to 670.
    catalogPanel = add<Sprite>({.at = byHeight({1800, 500}), .scale = designScaleMin}, "decoration_grid.png");
    const Size panel = catalogPanel->size;
    const Size window{panel.width, panel.height - 70};
    auto* itemList =
        catalogPanel->add<ScrollList>({.at = {30, 35}, .z = 10}, ScrollList::Direction::Vertical, window, window);

    std::vector<Catalogue::Category> categories;
    const auto addCategory = [&](const Assortment& items, const Column& column, std::function<void(int)> onChoice,
                                 Action (*grow)() = nullptr) {
        // The position in the list sets the button and the tags. The boxes come fourth, so index
        // is 3: the button stands at 100 + 450 = 550, the tags start at 400, and the thumbnails
        // run down from 1210 - 110 = 1100 to 990 and on.
        const int index = static_cast<int>(categories.size());
        categories.push_back({
            .items = items,
            .buttonAt = byHeight({100 + 150 * static_cast<float>(index), 90}),
            .contentSize = {panel.width, column.length},
            .first = {45, column.top - column.pitch},
            .pitch = {0, -column.pitch},
            .hitSize = {panel.width, column.pitch},
            .badgeAt = column.badgeAt,
            .tagBase = 100 * (index + 1),
            .onChoice = std::move(onChoice),
            .grow = grow,
        });
    };
    const auto pointAtCandy = [this](int) { showWhereToTap(stickSprite->position + Point{-30, 200} * designScaleMin); };
    addCategory(kSprinkles, {1815, 1870, 110, {50, 30}}, pointAtCandy, growTumbling);
    addCategory(kFruits, {1485, 1540, 110, {40, 40}}, pointAtCandy, growTumbling);
    addCategory(kCandies, {1815, 1870, 110, {40, 30}}, pointAtCandy, growTumbling);
    addCategory(kBoxes, {1155, 1210, 110, {40, 30}}, [this](int box) { BoxChange(box); });
    addCategory(kSticks, {2175, 2250, 150, {40, 55}}, [this](int stick) { StickChange(stick); });
    catalogue.emplace(*this, *itemList, categories);
}

void LollyPop_Level_6::storyEnded() {
    // The input comes on after the panel has arrived, two seconds from the story's end.
    catalogPanel->run(sequence(wait(1), moveTo(1, byHeight({670, 500})), inputOn()));
}

void LollyPop_Level_6::BoxChange(int box) {
    // Off until the sequence below ends, so a second tap can't start another change halfway
    // through.
    TouchStatus(false);
    boxBackSprite->setPicture(numbered(kBoxBack, box));
    boxFrontSprite->setPicture(numbered(kBoxes.picture, box));
    const Action squash = sequence(scaleTo(0.15, {1, 0.9f}), scaleTo(0.15, {0.9f, 1}), scaleTo(0.15, 1));
    // Both halves run the same 0.45 second squash and so stay together. The back one alone goes on
    // to the feedback and the input, which therefore happen once.
    boxBackSprite->run(sequence(squash, feedback(Feedback::Success, *boxFrontSprite), inputOn()));
    boxFrontSprite->run(squash);
    countUse();
}

void LollyPop_Level_6::StickChange(int stick) {
    TouchStatus(false);
    const std::string picture = numbered(kSticks.picture, stick);
    // A copy of the new stick grows from nothing and turns from -180 to 0 degrees as it flies to
    // the old one, arriving upright after 0.7 seconds.
    add<Sprite>({.at = byHeight({660, 512}), .scale = 0, .rotation = -180}, picture)
        ->run(sequence(together(scaleTo(0.7, 1), rotateBy(0.7, 180), moveTo(0.7, stickSprite->position)), inputOn(),
                       removeSelf()));
    // Waits just as long as the flight, so the picture changes when the copy goes. The stick
    // itself stays, and with it the candy and box that hang on it.
    stickSprite->run(sequence(wait(0.7), showPicture(picture), wait(0.2), feedback(Feedback::Success, *stickSprite)));
    countUse();
}

void LollyPop_Level_6::DoneAction() {
    run(sequence(feedback(Feedback::NextStars, *nextButton), call([this] { enableNext(); })));
}

void LollyPop_Level_6::clearForEating() {
    // Hidden while its picture becomes the camera; the recipe's revealCamera shows it again later.
    nextButton->enabled = nextButton->visible = false;
    nextButton->setPicture(kCamera);
    inviteToEat({.delay = 0.5, .settlesAt = stickSprite->position, .swing = 30});
    stickSprite->run(sequence(wait(1), call([this] { beginEating(); })));
}

void LollyPop_Level_6::takeLeave() {
    play(kClick);
    play(kStopAllEffects);
    // Comes after kStopAllEffects, which would otherwise cut it short.
    play({"camera.mp3"});
    nextButton->run(sequence(nextButtonPulse(), call([this] { Next_Wait(); })));
}

} // namespace larder
