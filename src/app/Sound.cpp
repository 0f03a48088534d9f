/*
 * Plays sounds given as values; one without a file stops all effects, so silence can take a place
 * in a timeline too.
 */
#include "app/Sound.h"

namespace larder {

void play(Sound sound) {
    if (!sound.file)
        audio().stopAllEffects();
    else if (sound.looping)
        audio().loopEffect(sound.file);
    else
        audio().playEffect(sound.file);
}

Action DelaySound(Sound sound) {
    // The sound is copied because the action runs after this function has returned. Only the
    // pointer to the file name is copied, so the name must live on.
    return call([sound] { play(sound); });
}

void restartMusic() {
    audio().playMusic("bg_BriskLarder.mp3");
}

void continueMusic() {
    if (audio().isMusicPlaying())
        audio().resumeMusic();
    else
        restartMusic();
}

} // namespace larder
