/*
 * Lets the child choose one of eight chocolates from a panel that comes in, waits for a tap and
 * goes away again. enter() brings the panel in, hint() opens it to taps, and ChocolateSelection()
 * stores the choice, tells the owner and calls for the next tool. The flag choosing ties them
 * together: the thumbs count as open only while it is set.
 */
#include "levels/chocolate/ChocolateList.h"

#include "app/GameState.h"
#include "levels/mechanics/Choices.h"

namespace larder {
namespace {

constexpr Point kAway{388, 1683};

} // namespace

ChocolateList::ChocolateList(ToolStep& step, Cue alongside, std::function<void(int)> onChosen)
    : Tool(step), alongside(std::move(alongside)), onChosen(std::move(onChosen)),
      chocolatePanel(step.add<Sprite>({.at = step.byHeight(kAway), .scale = step.designScaleMin, .z = 15},
                                      "decoration_grid1.png")) {
    const auto [width, height] = chocolatePanel->size;
    auto* chocolateList = chocolatePanel->add<ScrollList>({.at = {30, 0}, .z = 10}, ScrollList::Direction::Horizontal,
                                                          Size{width - 50, height}, Size{1062.5f, height});
    step.switchWithInput(*chocolateList);
    // The eighth thumb's middle lies at 50 + 7 * 125 = 925, inside the list's content width of
    // 1062.5.
    addChoices(step, *chocolateList,
               {
                   .picture = "Ch_screen5_chocolate_thumb%d.png",
                   .count = 8,
                   .first = {50, height / 2 + 10},
                   .pitch = {125, 0},
                   .hitSize = Size{125, height},
                   .firstLock = 71,
                   .badgeAt = {50, 30},
                   .isOpen = [this] { return choosing; },
                   .onChoice = [this](int chocolate, Button&) { ChocolateSelection(chocolate); },
               });
}

void ChocolateList::enter() {
    start({alongside, {chocolatePanel, sequence(wait(0.4), moveTo(0.7, step.byOffset({388, 783})), step.offerTool())}});
}

void ChocolateList::hint() {
    choosing = true;
    step.hintHand->ArrowMove({step.byOffset({319, 917}), kPointingDown, Gesture::Wiggle});
}

void ChocolateList::ChocolateSelection(int chocolate) {
    choosing = false;
    // Hiding is enough here, because Wiggle has no show() in it, as the swipes have.
    step.hintHand->visible = false;
    game.Selected_Chocolate = chocolate;
    onChosen(chocolate);
    // The panel's way out and the next tool start together; nothing waits for the half second of
    // the move.
    step.run(call([this] {
        chocolatePanel->run(moveTo(0.5, step.byOffset(kAway)));
        step.ToolEntry();
    }));
}

} // namespace larder
