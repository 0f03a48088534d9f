/*
 * Offers a row of colour bottles and passes on the one chosen. enter opens the choice and slides
 * the list in before offering the tool, and hint scrolls it. A tap that gets past the lock stores
 * the colour, runs onChosen, sends the list away and calls for the next tool.
 */
#include "levels/mechanics/ColourList.h"

#include "app/GameState.h"
#include "levels/mechanics/Choices.h"

namespace larder {

ColourList::ColourList(ToolStep& step, Cue voice, std::function<void()> onChosen)
    : Tool(step), voice(std::move(voice)), onChosen(std::move(onChosen)),
      colourList(step.add<ScrollList>({.at = awayPoint(), .z = 1}, ScrollList::Direction::Horizontal,
                                      Size{768 * step.designScaleX, 350 * step.designScaleMin},
                                      Size{1275 * step.designScaleX, 351 * step.designScaleMin})) {
    step.switchWithInput(*colourList);
    // In design units the eighth bottle stands at 120 + 7 x 150 = 1170, within the content width
    // of 1275.
    addChoices(step, *colourList,
               {
                   .picture = "lolly1_color_bottle%d_1.png",
                   .count = 8,
                   .first = step.byMin({120, 150}),
                   .pitch = step.byMin({150, 0}),
                   .scale = step.designScaleMin * 0.8f,
                   .tapSound = kChime,
                   .firstLock = 1,
                   .badge = "video_btn_big.png",
                   .badgeAt = {60, 55},
                   .badgeScale = 0.5f,
                   .isOpen = [this] { return choosing; },
                   .onChoice = [this](int colour, Button& button) { touchbtn1(colour, button); },
               });
}

void ColourList::enter() {
    choosing = true;
    start({voice, {colourList, sequence(wait(0.1), moveTo(0.7, step.byOffset({0, 680})), step.offerTool())}});
}

void ColourList::hint() {
    playScrollHint(step, *colourList);
}

void ColourList::touchbtn1(int colour, Button& button) {
    // Closed before anything else, so a second tap during the exit can't run onChosen or call for
    // the next tool again.
    choosing = false;
    game.Selected_LollyPop_color = colour;
    logLine("Selected_LollyPop_color=%d", colour);
    celebrateChoice(button);
    step.TouchStatus(false);
    onChosen();
    colourList->run(sequence(wait(0.5), moveTo(0.5, awayPoint())));
    // One second covers the list's 0.5 of waiting and 0.5 of moving, so the next tool is called
    // for once the list is away.
    step.run(sequence(wait(1), step.nextTool()));
}

} // namespace larder
