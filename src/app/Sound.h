#pragma once

#include "app/Larder.h"
#include "engine/io/Audio.h"
#include "engine/motion/Action.h"

namespace larder {

struct Sound {
    const char* file = nullptr;
    /// Until all effects are stopped.
    bool looping = false;
};

constexpr Sound kClick{"button.mp3"};
constexpr Sound kChime{"particle.mp3"};
constexpr Sound kPopupOpens{"popup_open.mp3"};
constexpr Sound kStopAllEffects{};

void play(Sound sound);
/// The same, at its place in a timeline.
Action DelaySound(Sound sound);

void restartMusic();
/// From where it was paused, if it has ever played.
void continueMusic();

} // namespace larder
