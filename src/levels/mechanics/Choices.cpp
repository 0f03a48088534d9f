/*
 * Builds a row of numbered buttons in a scroll list, and adds a burst for the chosen one and a
 * scroll that shows the list moves. A tap passes isOpen, then the sound, then the lock, and
 * reaches onChoice only if no video was offered.
 */
#include "levels/mechanics/Choices.h"

#include "engine/scene/Emitter.h"

namespace larder {

Node* addChoices(LevelScreen& step, ScrollList& list, const Choices& choices) {
    auto* group = list.content().add<Node>({});
    for (int item = 1; item <= choices.count; ++item) {
        const Point at = choices.first + choices.pitch * static_cast<float>(item - 1);
        auto* button = group->add<Button>({.at = at, .scale = choices.scale, .tag = choices.tagBase + item},
                                          numbered(choices.picture, item));
        button->setHitSize(choices.hitSize.value_or(button->size));

        const bool hasLock = item % 2 == 1;
        // Integer division leaves no gaps: with firstLock 21, items 1, 3 and 5 get locks 21, 22
        // and 23.
        const int lock = choices.firstLock + item / 2;
        if (hasLock)
            step.videoLocks.watch(
                lock,
                *button->add<Sprite>({.at = choices.badgeAt, .scale = choices.badgeScale, .z = 10}, choices.badge));

        // Copies choices, which may be gone by the time of a tap. The step is held by reference
        // and must outlive the button.
        button->onClick = [=, &step] {
            if (!choices.isOpen())
                return;
            play(choices.tapSound);
            if (!hasLock || !step.videoLocks.offerIfLocked(lock, button->tag))
                choices.onChoice(item, *button);
        };
    }
    return group;
}

void celebrateChoice(Button& button) {
    button.add<Emitter>({.at = button.centre(), .globalZ = 1}, "successParticles.plist");
}

void playScrollHint(LevelScreen& step, ScrollList& list, const std::function<void()>& onTurn) {
    // Takes its own copy of onTurn, because it runs 1.5 seconds after playScrollHint has returned.
    const auto CallIntertial = [&step, &list, onTurn] {
        if (onTurn)
            onTurn();
        list.scrollToStart(1);
        step.run(sequence(wait(1), step.inputOn()));
    };
    step.TouchStatus(false);
    list.scrollToEnd(1.5);
    step.after(1.5, CallIntertial);
}

} // namespace larder
