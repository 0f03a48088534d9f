#include "support/SoundCard.h"

#include <SDL_audio.h>
#include <SDL_timer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>

// The mixer opens, locks and closes its device through these, and tells the time by SDL_GetTicks. The program's own
// definitions come before SDL's, so while a card exists they reach it, and otherwise they hand on to SDL.

namespace {

constexpr SDL_AudioDeviceID kCard = 0x5ca7;

struct Opened {
    SDL_AudioSpec spec{};
    bool isOpen = false;
    /// A card opens paused, and asks for no mix until the mixer has set it going.
    bool isGoing = false;
};

/// Read by the ticks on whatever thread asks for them.
std::atomic<larder::SoundCard*> card = nullptr;
Opened opened;
std::recursive_mutex cardLock;
/// Guarded by cardLock: how deep the thread that holds it has locked it. The mixer's own locks in a mix are nested.
int locks = 0;
/// The card's clock: SDL's as the card came, moved on by the samples made since, as a real card's would be.
std::atomic<Uint32> ticksAtStart = 0;
std::atomic<std::uint64_t> samplesMade = 0;

template <class Function>
Function* sdl(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void lockCard() {
    cardLock.lock();
    ++locks;
}

void unlockCard() {
    --locks;
    cardLock.unlock();
}

/// With the card locked. The clock moves on first: by the time a card asks for a mix, the one before it has played.
void mix(larder::SoundCard& into, int samples) {
    if (!opened.isOpen || !opened.isGoing)
        return;
    EXPECT_EQ(opened.spec.format, AUDIO_S16SYS);
    EXPECT_EQ(opened.spec.channels, 1);
    std::vector<std::int16_t> made(static_cast<std::size_t>(samples));
    samplesMade += made.size();
    opened.spec.callback(opened.spec.userdata, reinterpret_cast<Uint8*>(made.data()),
                         static_cast<int>(made.size() * sizeof(std::int16_t)));
    into.heard.insert(into.heard.end(), made.begin(), made.end());
}

} // namespace

extern "C" {

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int isCapture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int allowedChanges) {
    if (!card || isCapture != 0)
        return sdl<decltype(SDL_OpenAudioDevice)>("SDL_OpenAudioDevice")(device, isCapture, desired, obtained,
                                                                         allowedChanges);
    opened = {*desired, true};
    opened.spec.size =
        static_cast<Uint32>(desired->samples) * desired->channels * SDL_AUDIO_BITSIZE(desired->format) / 8;
    if (obtained)
        *obtained = opened.spec;
    return kCard;
}

Uint32 SDL_GetTicks() {
    if (!card)
        return sdl<decltype(SDL_GetTicks)>("SDL_GetTicks")();
    return ticksAtStart + static_cast<Uint32>(samplesMade * 1000 / larder::SoundCard::kRate);
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID device) {
    if (device != kCard)
        return sdl<decltype(SDL_CloseAudioDevice)>("SDL_CloseAudioDevice")(device);
    const std::scoped_lock lock(cardLock);
    opened = {};
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID device, int pause) {
    if (device != kCard)
        return sdl<decltype(SDL_PauseAudioDevice)>("SDL_PauseAudioDevice")(device, pause);
    const std::scoped_lock lock(cardLock);
    opened.isGoing = pause == 0;
}

void SDL_LockAudioDevice(SDL_AudioDeviceID device) {
    if (device != kCard)
        return sdl<decltype(SDL_LockAudioDevice)>("SDL_LockAudioDevice")(device);
    lockCard();
}

// The moment the mixer lets go of the device is one at which a real card's thread may take it and ask for a mix.
void SDL_UnlockAudioDevice(SDL_AudioDeviceID device) {
    if (device != kCard)
        return sdl<decltype(SDL_UnlockAudioDevice)>("SDL_UnlockAudioDevice")(device);
    larder::SoundCard* const playing = card;
    if (locks == 1 && playing && playing->mixesAtEveryUnlock)
        mix(*playing, static_cast<int>(opened.spec.samples));
    unlockCard();
}

} // extern "C"

namespace larder {

SoundCard::SoundCard(bool mixesAtEveryUnlock) : mixesAtEveryUnlock(mixesAtEveryUnlock) {
    EXPECT_EQ(card.load(), nullptr) << "one sound card at a time";
    ticksAtStart = SDL_GetTicks();
    samplesMade = 0;
    card = this;
}

SoundCard::~SoundCard() {
    card = nullptr;
}

void SoundCard::play(int samples) {
    lockCard();
    mix(*this, samples);
    unlockCard();
}

void SoundCard::playAMix() {
    lockCard();
    mix(*this, static_cast<int>(opened.spec.samples));
    unlockCard();
}

SoundToFile::SoundToFile(std::filesystem::path file) : file(std::move(file)) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", this->file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
}

SoundToFile::~SoundToFile() {
    unsetenv("SDL_AUDIODRIVER");
}

void writeSound(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    constexpr std::uint32_t kWidth = sizeof(std::int16_t);
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size()) * kWidth;
    // RIFF, WAVE, a format chunk of 16 bytes (PCM, one channel, the rate, bytes a second, 2 bytes of 16 bits a sample)
    // and the data chunk.
    const std::array<std::uint32_t, 11> header{
        0x46464952, bytes + 36, 0x45564157, 0x20746d66, 16, 0x00010001, SoundCard::kRate, SoundCard::kRate * kWidth,
        0x00100002, 0x61746164, bytes};
    std::string wave(reinterpret_cast<const char*>(header.data()), sizeof header);
    wave.append(reinterpret_cast<const char*>(samples.data()), bytes);
    engine::writeFile(path, wave);
}

void writeFlatLine(const std::filesystem::path& path, std::int16_t level, int samples) {
    writeSound(path, std::vector(static_cast<std::size_t>(samples), level));
}

} // namespace larder
