#include "engine/io/Audio.h"

#include "engine/Host.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kNoChannel = -1;
constexpr int kForever = -1;
/// About as many as one step uses. Decoding one again takes a few milliseconds.
constexpr std::size_t kEffectsKept = 16;
/// Soon after a channel has faded out, the mixer lets go of it.
constexpr int kExpiresAfterMilliseconds = 1;
/// Mixes of silence, from the one in which the last fade arrives, before the device closes: the card is still playing
/// what the mixer made before them.
constexpr int kQuietMixesBeforeClosing = 3;
/// The longest that closing waits for them, as long as a couple of mixes more take: a card that stops asking for
/// samples mustn't hold the game up as it quits.
constexpr std::chrono::milliseconds kLongestCloseWait{(kQuietMixesBeforeClosing + 2) * kBufferSamples * 1000 /
                                                      kSampleRate};

bool isPlaying(const Mix_Chunk* effect) {
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == effect)
            return true;
    return false;
}

Sint16 clipped(int sample) {
    return static_cast<Sint16>(std::clamp(sample, -32768, 32767));
}

/// A gain that moves evenly towards its target, and says when it has reached silence for good.
struct Fade {
    float gain = 1;
    float target = 1;
    /// At silence the sound goes: the channel is let go, the music paused.
    bool ends = false;
    bool ended = false;

    /// The next sample, shaped.
    int apply(int sample, float step) {
        if (gain != target)
            gain = gain < target ? std::min(gain + step, target) : std::max(gain - step, target);
        return gain == 1 ? sample : static_cast<int>(static_cast<float>(sample) * gain + (sample < 0 ? -0.5f : 0.5f));
    }
    bool isSteadyAtFull() const { return gain == 1 && target == 1; }
    /// True once, when an ending fade has arrived.
    bool hasJustEnded() {
        if (!ends || ended || gain != 0)
            return false;
        ended = true;
        return true;
    }
};

} // namespace

/// The open mixer and the sounds decoded for it. It shapes every sample on the mixer's thread: each channel's through
/// that channel's fade, and the music through its own. The mixer adds the channels to the music, so whatever of a
/// finished mix the channels did not add is the music.
class Audio::Device {
public:
    static std::unique_ptr<Device> open(double fadeSeconds) {
        // Mono, since nothing is panned: it halves what the decoded effects take.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
            logLine("Playing without sound: %s", Mix_GetError());
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        auto device = std::make_unique<Device>(fadeSeconds);
        Mix_RegisterEffect(MIX_CHANNEL_POST, shapeMix, nullptr, device.get());
        return device;
    }

    explicit Device(double fadeSeconds) : step(static_cast<float>(1 / (fadeSeconds * kSampleRate))) {}

    ~Device() {
        fadeOut();
        // The mixer's thread may mix between any two steps of the close, so nothing is left playing by the time the
        // shaping goes: not here, nor in the mixer's own close, which takes the effects away before it stops anything.
        Mix_HaltChannel(kAllChannels);
        Mix_HaltMusic();
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        effects.clear();
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool playMusic(const std::filesystem::path& path) {
        {
            const std::scoped_lock lock(mutex);
            musicFade = {.gain = 0};
        }
        // The mixer reads the music as it plays it: from a copy in memory, so that what it reads can't be changed.
        music.reset();
        musicFile = readFile(path).value_or("");
        musicSource = fromMemory(musicFile);
        music.reset(Mix_LoadMUS_RW(musicSource.get(), 0));
        return music && Mix_PlayMusic(music.get(), kForever) == 0;
    }

    void pauseMusic() {
        const std::scoped_lock lock(mutex);
        musicFade.target = 0;
        musicFade.ends = true;
        musicFade.ended = false;
    }

    void resumeMusic() {
        // No longer aiming at a pause first, so that the mixer can't pause it once it is resumed. It comes back from
        // wherever its fade had got to.
        setMusicTarget(0, false);
        Mix_ResumeMusic();
        setMusicTarget(1, false);
    }

    Mix_Chunk* effect(const std::filesystem::path& path) {
        auto found = effects.find(path);
        if (found == effects.end()) {
            if (effects.size() >= kEffectsKept)
                std::erase_if(effects, [](const auto& entry) { return !isPlaying(entry.second.get()); });
            found = effects.emplace(path, decode(path)).first;
        }
        return found->second.get();
    }

    /// On a free channel, or nowhere if there is none, fading in.
    int play(Mix_Chunk* effect, bool looping) {
        int channel = 0;
        while (channel < kChannels && Mix_Playing(channel) != 0)
            ++channel;
        if (channel == kChannels)
            return kNoChannel;
        {
            const std::scoped_lock lock(mutex);
            channels[channel] = {.gain = 0, .target = volume};
        }
        // The channel is shaped from its first sample on.
        Mix_UnregisterAllEffects(channel);
        Mix_RegisterEffect(channel, shapeChannel, nullptr, this);
        return Mix_PlayChannel(channel, effect, looping ? kForever : 0);
    }

    void stop(int channel) {
        const std::scoped_lock lock(mutex);
        end(channels.at(channel));
    }

    void stopAll() {
        const std::scoped_lock lock(mutex);
        for (Fade& fade : channels)
            end(fade);
    }

    void setVolume(float newVolume) {
        const std::scoped_lock lock(mutex);
        volume = newVolume;
        for (Fade& fade : channels)
            if (!fade.ends)
                fade.target = volume;
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    /// The mixer would leave a broken one open, so it is closed here.
    using Source = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

    static Source fromMemory(const std::string& bytes) {
        return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    }

    static Effect decode(const std::filesystem::path& path) {
        const std::string bytes = readFile(path).value_or("");
        return {Mix_LoadWAV_RW(fromMemory(bytes).get(), 0), Mix_FreeChunk};
    }

    static void end(Fade& fade) {
        fade.target = 0;
        fade.ends = true;
    }

    /// Like every other stop, closing fades everything out, and it waits for the mixer to have made that.
    void fadeOut() {
        std::unique_lock lock(mutex);
        for (Fade& fade : channels)
            end(fade);
        musicFade.target = 0;
        closing = true;
        quietMixes = 0;
        quiet.wait_for(lock, kLongestCloseWait, [this] { return quietMixes >= kQuietMixesBeforeClosing; });
    }

    void setMusicTarget(float target, bool ends) {
        const std::scoped_lock lock(mutex);
        musicFade.target = target;
        musicFade.ends = ends;
    }

    /// On the mixer's thread, for each stretch of a channel's sound that it mixes: the stretches of one mix follow one
    /// another from its start.
    static void shapeChannel(int channel, void* stream, int bytes, void* self) {
        Device& device = *static_cast<Device*>(self);
        const std::span samples(static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
        const std::scoped_lock lock(device.mutex);
        Fade& fade = device.channels.at(channel);
        std::size_t& at = device.added.at(channel);
        if (device.channelsSum.size() < at + samples.size())
            device.channelsSum.resize(at + samples.size());
        for (Sint16& sample : samples) {
            sample = clipped(fade.apply(sample, device.step));
            device.channelsSum[at++] += sample;
        }
        device.channelsHeard = device.channelsHeard || fade.gain != 0;
        if (fade.hasJustEnded())
            Mix_ExpireChannel(channel, kExpiresAfterMilliseconds);
    }

    /// On the mixer's thread, once the whole mix is made.
    static void shapeMix(int /*channel*/, void* stream, int bytes, void* self) {
        Device& device = *static_cast<Device*>(self);
        const std::span samples(static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
        const std::scoped_lock lock(device.mutex);
        Fade& fade = device.musicFade;
        if (!fade.isSteadyAtFull()) {
            device.channelsSum.resize(std::max(device.channelsSum.size(), samples.size()));
            for (std::size_t index = 0; index < samples.size(); ++index) {
                const int channelsPart = device.channelsSum[index];
                samples[index] = clipped(channelsPart + fade.apply(samples[index] - channelsPart, device.step));
            }
        }
        std::ranges::fill(device.channelsSum, 0);
        device.added.fill(0);
        if (fade.hasJustEnded())
            Mix_PauseMusic();
        if (device.closing) {
            device.quietMixes = fade.gain == 0 && !device.channelsHeard ? device.quietMixes + 1 : 0;
            device.quiet.notify_all();
        }
        device.channelsHeard = false;
    }

    std::string musicFile;
    Source musicSource{nullptr, SDL_RWclose};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::filesystem::path, Effect> effects;

    /// The rest is shared with the mixer's thread, and is what the lock guards.
    std::mutex mutex;
    /// Gain per sample.
    float step;
    float volume = 1;
    std::array<Fade, kChannels> channels;
    Fade musicFade;
    /// What the channels have added to the mix that is being made, and how far each has come in it.
    std::vector<int> channelsSum;
    std::array<std::size_t, kChannels> added{};
    /// Whether any channel ends the mix that is being made above silence.
    bool channelsHeard = false;
    /// Set as the device is about to close; from then on, how many mixes in a row have ended in silence.
    bool closing = false;
    int quietMixes = 0;
    std::condition_variable quiet;
};

Audio::Audio(Files& files, Host& host, bool wantsDevice, double fadeSeconds)
    : files(files), host(host), device(wantsDevice ? Device::open(fadeSeconds) : nullptr) {}

Audio::~Audio() = default;

bool Audio::announce(const std::string& file) {
    host.observe(Happening::Sound, file);
    std::error_code ignored;
    return std::filesystem::exists(files.resource(file), ignored);
}

void Audio::playMusic(const std::string& file) {
    musicState = MusicState::Playing;
    if (!announce(file) || (device && !device->playMusic(files.resource(file))))
        files.reportMissing(file);
}

void Audio::pauseMusic() {
    if (musicState != MusicState::Playing)
        return;
    musicState = MusicState::Paused;
    if (device)
        device->pauseMusic();
}

void Audio::resumeMusic() {
    if (musicState != MusicState::Paused)
        return;
    musicState = MusicState::Playing;
    if (device)
        device->resumeMusic();
}

void Audio::start(const std::string& file, bool looping) {
    const bool exists = announce(file);
    Mix_Chunk* effect = exists && device ? device->effect(files.resource(file)) : nullptr;
    if (!exists || (device && !effect)) {
        files.reportMissing(file);
        return;
    }
    const int channel = effect ? device->play(effect, looping) : kNoChannel;
    if (looping)
        loopChannels.push_back(channel);
}

void Audio::stopAllEffects() {
    if (device)
        device->stopAll();
    loopChannels.clear();
}

void Audio::stopLoopingEffects() {
    for (const int channel : loopChannels)
        if (channel != kNoChannel && device)
            device->stop(channel);
    loopChannels.clear();
}

void Audio::setEffectsVolume(float newVolume) {
    volume = newVolume;
    if (device)
        device->setVolume(volume);
}

void Audio::shutDown() {
    device.reset();
    musicState = MusicState::None;
    loopChannels.clear();
}

} // namespace engine
