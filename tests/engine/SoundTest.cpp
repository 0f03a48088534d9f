#include "support/EngineTest.h"
#include "support/SoundCard.h"

#include <fstream>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A real mixer that plays into a file, of which the whole is what a player would have heard.
class Quitting : public EngineTest {
protected:
    void waitForSamples(std::uintmax_t samples) const {
        while (!fs::exists(output) || fs::file_size(output) < samples * sizeof(std::int16_t))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::vector<std::int16_t> recording() const {
        std::vector<std::int16_t> heard(fs::file_size(output) / sizeof(std::int16_t));
        std::ifstream(output).read(reinterpret_cast<char*>(heard.data()),
                                   static_cast<std::streamsize>(heard.size() * sizeof(std::int16_t)));
        return heard;
    }

    larder::SoundToFile disk{data.path() / "heard.raw"};
    const fs::path& output = disk.file;
};

// Shutting the sound down, or dropping it, is a stop like any other: loud music and a loop fade out, and silence
// follows them to the end of what the device played.
TEST_F(Quitting, FadesEverySoundOutBeforeTheDeviceCloses) {
    constexpr std::int16_t kMusic = 12000;
    constexpr std::int16_t kEffect = 12000;
    constexpr int kLoud = kMusic + kEffect;
    /// The most that a sample of silence strays from 0.
    constexpr int kQuiet = 8;
    constexpr int kRate = larder::SoundCard::kRate;
    larder::writeFlatLine(resources.path() / "music.wav", kMusic, kRate);
    larder::writeFlatLine(resources.path() / "effect.wav", kEffect, kRate);
    for (const bool shutsDown : {true, false}) {
        SCOPED_TRACE(shutsDown ? "shut down" : "dropped");
        fs::remove(output);
        auto sound = std::make_unique<Audio>(running.files, *this, true);
        sound->playMusic("music.wav");
        sound->loopEffect("effect.wav");
        waitForSamples(kRate / 2);
        if (shutsDown)
            sound->shutDown();
        sound.reset();
        const std::vector<std::int16_t> heard = recording();
        const auto loud = std::find(heard.rbegin(), heard.rend(), kLoud);
        ASSERT_NE(loud, heard.rend()) << "never heard at full";
        const auto quiet =
            std::find_if(heard.rbegin(), heard.rend(), [](std::int16_t sample) { return std::abs(sample) > kQuiet; });
        std::printf("ends on %d, %td samples after the last at full, %td of them quiet\n", heard.back(),
                    loud - heard.rbegin(), quiet - heard.rbegin());
        // Silence once the fade is over, and some of it, to the end.
        EXPECT_LE(quiet - loud, kRate / 20);
        EXPECT_GE(quiet - heard.rbegin(), kRate / 50) << "ends on " << heard.back();
        int steepest = 0;
        for (auto at = loud.base(); at != heard.end(); ++at)
            steepest = std::max(steepest, std::abs(*at - *(at - 1)));
        EXPECT_LE(steepest, 2 * kLoud / (kRate / 1000));
    }
}

} // namespace
} // namespace engine
