/*
 * A screen's start and a tap both end in apply, which sets music, effects and picture together;
 * only the tap writes the setting back.
 */
#include "screens/SoundButton.h"

#include "app/Design.h"
#include "app/Sound.h"
#include "app/Stored.h"
#include "engine/io/Settings.h"

namespace larder {

SoundButton::SoundButton(float restingScale, Music whenSwitchedOn)
    : Button("BT_Sound.png", [this] { onSound(); }), restingScale(restingScale), whenSwitchedOn(whenSwitchedOn) {
    pressZoom = 0;
}

void SoundButton::SoundChecking() {
    // Continues is passed whatever whenSwitchedOn holds, so a screen's start doesn't begin the
    // music again.
    apply(settings().getBool(kSoundKey), Music::Continues);
}

void SoundButton::onSound() {
    run(pulse(0.2, 0.9f, restingScale));
    play(kClick);
    const bool on = !settings().getBool(kSoundKey);
    apply(on, whenSwitchedOn);
    settings().setBool(kSoundKey, on);
}

void SoundButton::apply(bool on, Music music) {
    if (!on)
        audio().pauseMusic();
    else if (music == Music::Restarts)
        restartMusic();
    else
        continueMusic();
    audio().setEffectsVolume(on ? 1 : 0);
    setPicture(on ? "BT_Sound.png" : "BT_Mute.png");
}

} // namespace larder
