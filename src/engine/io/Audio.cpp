#include "engine/io/Audio.h"

#include "engine/Host.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

bool isPlaying(const Mix_Chunk* effect) {
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == effect)
            return true;
    return false;
}

} // namespace

/// The open mixer and the sounds decoded for it.
class Audio::Device {
public:
    static std::unique_ptr<Device> open() {
        // Mono, since nothing is panned: it halves what the decoded effects take.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
            logLine("Playing without sound: %s", Mix_GetError());
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        return std::make_unique<Device>();
    }

    ~Device() {
        Mix_HaltChannel(kAllChannels);
        effects.clear();
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::filesystem::path& path) {
        music.reset(Mix_LoadMUS(path.c_str()));
        return music && Mix_PlayMusic(music.get(), kForever) == 0;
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

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    static Effect decode(const std::filesystem::path& path) {
        // The mixer would leave a broken file open.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
        return {Mix_LoadWAV_RW(file.get(), 0), Mix_FreeChunk};
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::filesystem::path, Effect> effects;
};

Audio::Audio(Files& files, Host& host, bool wantsDevice)
    : files(files), host(host), device(wantsDevice ? Device::open() : nullptr) {}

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
        Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (musicState != MusicState::Paused)
        return;
    musicState = MusicState::Playing;
    if (device)
        Mix_ResumeMusic();
}

void Audio::start(const std::string& file, bool looping) {
    const bool exists = announce(file);
    Mix_Chunk* effect = exists && device ? device->effect(files.resource(file)) : nullptr;
    if (!exists || (device && !effect)) {
        files.reportMissing(file);
        return;
    }
    const int channel = effect ? Mix_PlayChannel(kAllChannels, effect, looping ? kForever : 0) : kNoChannel;
    if (looping)
        loopChannels.push_back(channel);
}

void Audio::stopAllEffects() {
    if (device)
        Mix_HaltChannel(kAllChannels);
    loopChannels.clear();
}

void Audio::stopLoopingEffects() {
    for (const int channel : loopChannels)
        if (channel != kNoChannel)
            Mix_HaltChannel(channel);
    loopChannels.clear();
}

void Audio::setEffectsVolume(float newVolume) {
    volume = newVolume;
    if (device)
        Mix_Volume(kAllChannels, static_cast<int>(volume * MIX_MAX_VOLUME));
}

void Audio::shutDown() {
    device.reset();
    musicState = MusicState::None;
    loopChannels.clear();
}

} // namespace engine
