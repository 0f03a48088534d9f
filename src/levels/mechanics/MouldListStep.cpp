/*
 * Shows a scrolling row of moulds and leads to the next scene once one is chosen. The recipe
 * supplies what differs between candies: the picture, the first lock, the settings key, and the
 * functions that store the choice and open the next scene. Closing the popup leads either to a
 * scroll hint or straight to input.
 */
#include "levels/mechanics/MouldListStep.h"

#include "engine/io/Settings.h"
#include "levels/mechanics/Choices.h"

namespace larder {
namespace {

constexpr int kScrollHints = 3;

} // namespace

MouldListStep::MouldListStep(const Recipe& recipe)
    : LevelScreen({.story = 3, .background = "bg1.png", .nextButtonAt = std::nullopt, .nextScene = recipe.nextScene}),
      recipe(recipe) {}

void MouldListStep::addSprites() {
    touchListener.hearsTakenTouches = true;
    // The content is 2750 wide in a window of 768. The fifth mould stands at 290 + 4 * 500 = 2290,
    // which leaves 460 to the end.
    mouldList =
        add<ScrollList>({.at = byHeight({0, 360}), .z = 1}, ScrollList::Direction::Horizontal,
                        Size{768 * designScaleX, 400 * designScaleY}, Size{2750 * designScaleX, 401 * designScaleY});
    switchWithInput(*mouldList);
    addChoices(*this, *mouldList,
               {
                   .picture = recipe.mould,
                   .count = 5,
                   .first = byHeight({290, 200}),
                   .pitch = byHeight({500, 0}),
                   .scale = designScaleMin * 0.9f,
                   .tapSound = kChime,
                   .firstLock = recipe.firstLock,
                   .badge = "video_btn_big.png",
                   .badgeAt = {240, 100},
                   .onChoice = [this](int shape, Button& button) { touchbtn1(shape, button); },
               });
}

// Stored counts of 0, 1 and 2 lead to the hint; from 3 on, input is turned on after a short wait.
void MouldListStep::popupClosed() {
    const char* key = recipe.hintsKey;
    if (settings().getInt(key) < kScrollHints)
        playScrollHint(*this, *mouldList, [key] { settings().setInt(key, settings().getInt(key) + 1); });
    else
        run(sequence(wait(0.2), inputOn()));
}

// The shape is stored before leaving begins, half a second ahead of Next_Wait.
void MouldListStep::touchbtn1(int shape, Button& button) {
    recipe.remember(shape);
    celebrateChoice(button);
    beginLeaving();
    run(sequence(wait(0.5), call([this] { Next_Wait(); })));
}

void MouldListStep::onTouchesBegan(const Touch& touch) {
    logTouch("began", touch.at);
}

void MouldListStep::onTouchesMoved(const Touch& touch) {
    logTouch("Move", touch.at);
}

} // namespace larder
