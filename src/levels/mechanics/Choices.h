#pragma once

#include "app/Sound.h"
#include "engine/ui/ScrollList.h"
#include "levels/frame/LevelScreen.h"

namespace larder {

/// A row of things to choose from, numbered from 1: chocolates, colours, moulds, decorations. Every odd one wears a
/// badge and is locked behind a video.
struct Choices {
    /// With "%d" for the number.
    const char* picture = nullptr;
    int count = 0;
    /// In the list's content.
    Point first;
    Point pitch;
    float scale = 1;
    /// The picture's own, if not given.
    std::optional<Size> hitSize;
    /// Added to the number, this is a button's tag.
    int tagBase = 0;
    Sound tapSound = kClick;

    /// Of item 1; item 3 has the next, and so on.
    int firstLock = 0;
    const char* badge = "video_btn.png";
    Point badgeAt;
    float badgeScale = 1;

    /// While this says no, a tap does nothing at all.
    std::function<bool()> isOpen = [] { return true; };
    std::function<void(int item, Button& button)> onChoice;
};

/// Puts their buttons into the list, in a group of their own, which it returns.
Node* addChoices(LevelScreen& step, ScrollList& list, const Choices& choices);

/// The burst that marks the one that was chosen.
void celebrateChoice(Button& button);

/// Shows the child that a list scrolls: to its end and back, with the input off. `onTurn` runs at the far end.
void playScrollHint(LevelScreen& step, ScrollList& list, const std::function<void()>& onTurn = {});

} // namespace larder
