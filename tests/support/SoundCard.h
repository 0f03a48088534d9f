#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace larder {

/// Stands in for the sound card that the mixer opens, so that a test hears the mixer's real output, made exactly as
/// fast as the game's clock moves on. SDL's ticks, by which the mixer tells the time, move on with the samples made, as
/// beside a real card: a mix's samples count from the moment the card asks for it. While none exists, the mixer gets
/// the real card and the real ticks. One exists at a time.
class SoundCard {
public:
    /// One that mixes at every unlock also asks for a mix of the device's own size each time the mixer lets go of the
    /// device: at every moment at which a real card's thread could, whatever the mixer was in the middle of.
    explicit SoundCard(bool mixesAtEveryUnlock = false);
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    static constexpr int kRate = 44100;

    /// Has the mixer make so many more samples, if it is open, and keeps them in `heard`.
    void play(int samples);
    /// As many as the mixer opened the device for: what a real card asks for at a time.
    void playAMix();

    /// Mono, as the game opens it.
    std::vector<std::int16_t> heard;
    const bool mixesAtEveryUnlock;
};

/// While it lives, the mixer plays into this file through SDL's disk driver, as fast as the driver can make the
/// samples: the real mixer on its own thread, with nobody to hear it.
class SoundToFile {
public:
    explicit SoundToFile(std::filesystem::path file);
    ~SoundToFile();
    SoundToFile(const SoundToFile&) = delete;
    SoundToFile& operator=(const SoundToFile&) = delete;

    const std::filesystem::path file;
};

/// A sound of these samples, that the mixer reads as it reads any file.
void writeSound(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);
/// One of one level throughout, so many samples long.
void writeFlatLine(const std::filesystem::path& path, std::int16_t level, int samples);

} // namespace larder
