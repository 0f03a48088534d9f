#include "support/EngineTest.h"
#include "support/SoundCard.h"

#include <thread>

namespace engine {
namespace {

using Quitting = EngineTest;

// Shutting the sound down, or dropping it, is a stop like any other: loud music and a loop fade out, and silence
// follows them to the end of what the device played. The card plays on a thread of its own, as a real one does, and
// also asks for a mix whenever the mixer lets go of it: every step of the close is heard, however the threads fall.
TEST_F(Quitting, FadesEverySoundOutBeforeTheDeviceCloses) {
    constexpr std::int16_t kMusic = 12000;
    constexpr std::int16_t kEffect = 12000;
    constexpr int kLoud = kMusic + kEffect;
    /// The most that a sample of silence strays from 0.
    constexpr int kQuiet = 8;
    constexpr int kRate = larder::SoundCard::kRate;
    const auto isQuiet = [](std::int16_t sample) { return std::abs(sample) <= kQuiet; };
    larder::writeFlatLine(resources.path() / "music.wav", kMusic, kRate);
    larder::writeFlatLine(resources.path() / "effect.wav", kEffect, kRate);
    for (const bool shutsDown : {true, false}) {
        SCOPED_TRACE(shutsDown ? "shut down" : "dropped");
        larder::SoundCard card(/*mixesAtEveryUnlock=*/true);
        auto sound = std::make_unique<Audio>(running.files, *this, true);
        sound->playMusic("music.wav");
        sound->loopEffect("effect.wav");
        card.play(kRate / 10);
        {
            const std::jthread playing([&card](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    card.playAMix();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
            if (shutsDown)
                sound->shutDown();
            sound.reset();
        }
        const std::vector<std::int16_t>& heard = card.heard;
        const auto loud = std::find(heard.rbegin(), heard.rend(), kLoud).base();
        ASSERT_NE(loud, heard.begin()) << "never heard at full";
        const auto faded = std::find_if(loud, heard.end(), isQuiet);
        const auto heardAgain = std::find_if_not(faded, heard.end(), isQuiet);
        std::printf("ends on %d, %td samples after the last at full, %td of them quiet\n", heard.back(),
                    heard.end() - loud, heard.end() - faded);
        EXPECT_LE(faded - loud, kRate / 20) << "the fade";
        EXPECT_TRUE(heardAgain == heard.end())
            << "at " << *heardAgain << ", " << heardAgain - faded << " samples after the fade's silence";
        EXPECT_GE(heard.end() - faded, kRate / 50) << "silence to the end";
        int steepest = 0;
        for (auto at = loud - 1; at + 1 < heard.end(); ++at)
            steepest = std::max(steepest, std::abs(*(at + 1) - *at));
        EXPECT_LE(steepest, 2 * kLoud / (kRate / 1000));
    }
}

} // namespace
} // namespace engine
