#pragma once

#include "app/Larder.h"
#include "engine/ui/Button.h"

namespace larder {

/// The sound switch of the splash, level select and the steps. It flips the stored setting, and keeps the music, the
/// effects' volume and its own picture in line with it.
class SoundButton : public Button {
public:
    enum class Music { Continues, Restarts };

    SoundButton(float restingScale, Music whenSwitchedOn);

    /// Applies the stored setting. Its screen calls this once, when it starts.
    void SoundChecking();

private:
    void onSound();
    void apply(bool on, Music music);

    float restingScale;
    Music whenSwitchedOn;
};

} // namespace larder
