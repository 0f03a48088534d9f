#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Files;
class Host;

/// One looping piece of music and any number of effects, from MP3 resources. What it plays carries over from scene
/// to scene. Without a sound device it keeps the same state and stays silent.
///
/// Nothing clicks. A file ends in silence, or joins up where it loops, but the game starts a loop wherever its wave is
/// and stops any sound in the middle of it: so every start, stop, pause and change of volume is a short fade.
class Audio {
public:
    /// Long enough that a sound's edge is heard as no tick, short enough that nobody hears when.
    static constexpr double kFadeSeconds = 0.002;

    Audio(Files& files, Host& host, bool wantsDevice, double fadeSeconds = kFadeSeconds);
    ~Audio();

    /// From its beginning, looping.
    void playMusic(const std::string& file);
    void pauseMusic();
    void resumeMusic();
    /// True from playMusic on, while paused too: there is something to resume.
    bool isMusicPlaying() const { return musicState != MusicState::None; }
    bool isMusicAudible() const { return musicState == MusicState::Playing; }

    void playEffect(const std::string& file) { start(file, false); }
    void loopEffect(const std::string& file) { start(file, true); }
    void stopAllEffects();
    void stopLoopingEffects();
    /// Nothing ever resumes an effect, so pausing lets go of its channel.
    void pauseAllEffects() { stopAllEffects(); }
    bool isAnyEffectLooping() const { return !loopChannels.empty(); }

    /// From 0 to 1; it reaches effects that are already playing.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return volume; }

    /// Stops everything and closes the device.
    void shutDown();

private:
    enum class MusicState { None, Playing, Paused };
    class Device;

    void start(const std::string& file, bool looping);
    /// Tells the host, and whether the file is there.
    bool announce(const std::string& file);

    Files& files;
    Host& host;
    std::unique_ptr<Device> device;
    MusicState musicState = MusicState::None;
    float volume = 1;
    std::vector<int> loopChannels;
};

} // namespace engine
