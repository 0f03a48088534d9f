// What the child hears: the mixer's real output, made frame by frame as the game plays.

#include "app/GameState.h"
#include "desktop/Folders.h"
#include "harness/Cook.h"
#include "support/SoundCard.h"

#include <SDL_mixer.h>

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

namespace larder {
namespace {

using Sound = std::vector<std::int16_t>;

constexpr int kRate = SoundCard::kRate;
constexpr int kPerFrame = kRate / 60;
/// The fade that every start and stop is measured against.
constexpr double kReferenceFade = 0.001;
/// dB of energy above kClickPitch that a start or stop may add to its reference, in the kHeard s before or after it.
constexpr double kLoudestClick = 3;
constexpr double kHeard = 0.01;
/// With a stop, some of what it stopped: what the sound itself has at its own pitches is no click.
constexpr double kLeadIn = 0.003;
constexpr double kClickPitch = 5000;
/// Seconds until the splash's loading bar is full and its buttons take taps.
constexpr double kSplashLoaded = 14;
/// The most that an MP3 file's last sample strays from silence: -54 dBFS.
constexpr int kSilence = 64;

std::size_t samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

/// A two-pole high-pass filter (a biquad), of which two in a row are a fourth-order Butterworth.
class HighPass {
public:
    HighPass(double pitch, double q) {
        const double turn = 2 * std::numbers::pi * pitch / kRate;
        const double alpha = std::sin(turn) / (2 * q);
        const double a0 = 1 + alpha;
        b0 = b2 = (1 + std::cos(turn)) / 2 / a0;
        b1 = -(1 + std::cos(turn)) / a0;
        a1 = -2 * std::cos(turn) / a0;
        a2 = (1 - alpha) / a0;
    }

    double operator()(double in) {
        const double out = b0 * in + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
        in2 = std::exchange(in1, in);
        out2 = std::exchange(out1, out);
        return out;
    }

private:
    double b0, b1, b2, a1, a2;
    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
};

/// The energy above kClickPitch in [from, to), where a click lies and little else of what the game plays.
double highEnergy(const Sound& sound, std::size_t from, std::size_t to) {
    HighPass first(kClickPitch, 0.5412);
    HighPass second(kClickPitch, 1.3066);
    double energy = 0;
    // From a little before, so that the filter has settled.
    for (std::size_t at = from - std::min(from, samples(0.005)); at < std::min(to, sound.size()); ++at) {
        const double out = second(first(sound[at]));
        if (at >= from)
            energy += out * out;
    }
    return energy;
}

/// Where two mixes of the same play part and meet again: a start or a stop that they fade differently.
std::vector<std::pair<std::size_t, std::size_t>> partings(const Sound& mix, const Sound& reference) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t at = 0; at < std::min(mix.size(), reference.size()); ++at) {
        if (mix[at] == reference[at])
            continue;
        if (found.empty() || at > found.back().second + samples(0.03))
            found.emplace_back(at, at);
        found.back().second = at;
    }
    return found;
}

struct Click {
    double decibels = -std::numeric_limits<double>::infinity();
    double seconds = 0;
};

/// How much more energy the mix has above kClickPitch than its reference, around each of their partings: the loudest.
/// A start is heard against the quiet before it, and a stop against the quiet after it.
Click loudestClick(const Sound& mix, const Sound& reference, std::size_t& partingsHeard) {
    Click loudest;
    const auto found = partings(mix, reference);
    partingsHeard = found.size();
    const auto excess = [&](std::size_t from, std::size_t to) {
        // A sample's rounding, over the window: silence to silence is no click.
        constexpr double kFloor = 1000;
        return 10 * std::log10((highEnergy(mix, from, to) + kFloor) / (highEnergy(reference, from, to) + kFloor));
    };
    for (const auto& [from, to] : found) {
        const std::size_t before = from - std::min(from, samples(kHeard));
        const double decibels = std::max(excess(before, from + samples(kReferenceFade)),
                                         excess(from - std::min(from, samples(kLeadIn)), to + samples(kHeard)));
        if (decibels > loudest.decibels)
            loudest = {decibels, static_cast<double>(from) / kRate};
    }
    return loudest;
}

struct Candy {
    const char* name;
    int food;
};

class Hearing : public testing::TestWithParam<Candy> {
protected:
    /// The whole mix of one play, with every fade of the game as long as `fadeSeconds`.
    static Sound listen(double fadeSeconds) {
        SoundCard card;
        ScratchFolder data;
        {
            Harness harness({.dataFolder = data.path(), .listened = true, .fadeSeconds = fadeSeconds});
            harness.onFrame = [&card](double) { card.play(kPerFrame); };
            Cook cook(harness);
            cook.wishes.food = GetParam().food;
            // The sound switched off and on, and the game sent to the background and back, over the music once the
            // splash has loaded.
            harness.wait(kSplashLoaded);
            for (const char* button : {"BT_Sound.png", "BT_Mute.png"}) {
                cook.tap(button);
                harness.wait(1);
            }
            harness.pause();
            harness.wait(1);
            harness.resume();
            EXPECT_TRUE(cook.finishScene());
            // And over a pour.
            EXPECT_TRUE(cook.playUntil([] { return audio().isAnyEffectLooping(); }));
            harness.pause();
            harness.wait(1);
            harness.resume();
            EXPECT_TRUE(cook.makeCandy(GetParam().food)) << "stuck in " << harness.scene();
            harness.wait(2);
        }
        return std::move(card.heard);
    }
};

TEST_P(Hearing, NoStartOrStopClicks) {
    const Sound mix = listen(Audio::kFadeSeconds);
    const Sound reference = listen(kReferenceFade);
    ASSERT_EQ(mix.size(), reference.size());
    std::size_t heard = 0;
    const Click loudest = loudestClick(mix, reference, heard);
    // Every pour, stir, sprinkle and voice that Next cuts short, and the music's pauses.
    EXPECT_GT(heard, 15U);
    EXPECT_LE(loudest.decibels, kLoudestClick) << "at " << loudest.seconds << " s, of " << heard;
    std::printf("%zu starts and stops, the loudest %.1f dB over a fade of %.0f ms, at %.2f s\n", heard,
                loudest.decibels, kReferenceFade * 1000, loudest.seconds);
}

/// The largest step from one sample to the next in [from, to), leaving out the one into `skipped`.
int roughest(const Sound& sound, std::size_t from, std::size_t to, std::size_t skipped) {
    int largest = 0;
    for (std::size_t at = from + 1; at < to; ++at)
        if (at != skipped)
            largest = std::max(largest, std::abs(sound.at(at) - sound.at(at - 1)));
    return largest;
}

class Host : public engine::Host {
    JavaMethod findJavaMethod(const char* /*className*/, const char* /*name*/, const char* /*signature*/) override {
        return {};
    }
    void showMessage(const std::string& /*title*/, const std::string& /*text*/) override {}
    void openUrl(const std::string& /*url*/) override {}
};

// Flat lines, which only a change of gain moves: none may jump faster than the reference fade would.
TEST(Fades, EveryStartStopPauseAndChangeOfVolumeTakesItsTime) {
    constexpr std::int16_t kMusic = 1000;
    constexpr std::int16_t kEffect = 8000;
    SoundCard card;
    Host host;
    ScratchFolder resources;
    ScratchFolder data;
    writeFlatLine(resources.path() / "music.wav", kMusic, kRate);
    writeFlatLine(resources.path() / "effect.wav", kEffect, kRate);
    Files files(resources.path(), data.path(), host);
    Audio sound(files, host, true);
    const auto heardAfter = [&](const std::function<void()>& change) {
        change();
        card.play(kPerFrame);
        card.play(kPerFrame);
        return card.heard.back();
    };
    EXPECT_EQ(heardAfter([&] { sound.playMusic("music.wav"); }), kMusic);
    EXPECT_EQ(heardAfter([&] { sound.loopEffect("effect.wav"); }), kMusic + kEffect);
    EXPECT_EQ(heardAfter([&] { sound.setEffectsVolume(0); }), kMusic);
    EXPECT_EQ(heardAfter([&] { sound.pauseMusic(); }), 0);
    EXPECT_EQ(heardAfter([&] { sound.resumeMusic(); }), kMusic);
    EXPECT_EQ(heardAfter([&] { sound.setEffectsVolume(1); }), kMusic + kEffect);
    EXPECT_EQ(heardAfter([&] { sound.stopLoopingEffects(); }), kMusic);
    EXPECT_EQ(heardAfter([&] {
                  sound.playEffect("effect.wav");
                  sound.playEffect("effect.wav");
              }),
              kMusic + 2 * kEffect);
    EXPECT_EQ(heardAfter([&] { sound.stopAllEffects(); }), kMusic);
    // Started and stopped before the mixer came to it, it is never heard.
    EXPECT_EQ(heardAfter([&] {
                  sound.loopEffect("effect.wav");
                  sound.stopAllEffects();
              }),
              kMusic);
    int steepest = 0;
    for (std::size_t at = 1; at < card.heard.size(); ++at)
        steepest = std::max(steepest, std::abs(card.heard[at] - card.heard[at - 1]));
    EXPECT_LE(steepest, 2 * kEffect / static_cast<int>(samples(kReferenceFade)));
}

// The music pauses alone, and where it is: an effect plays on at its level over every mix of the pause, and the music
// then goes on from where it was, give or take what it played as it faded out.
TEST(Fades, TheMusicPausesAloneAndResumesWhereItWas) {
    // Stairs, each far longer than a fade, so that a level says how far into the music it is. The pause is no whole
    // number of the music's loops.
    constexpr std::size_t kStair = 1000;
    constexpr std::size_t kStairs = 16;
    constexpr int kRise = 500;
    constexpr std::int16_t kEffect = 8000;
    constexpr int kFramesBefore = 3;
    constexpr int kFramesPaused = 8;
    constexpr int kFramesAfter = 3;
    const auto music = [](std::size_t at) { return kRise * static_cast<int>(1 + at / kStair % kStairs); };
    SoundCard card;
    Host host;
    ScratchFolder resources;
    ScratchFolder data;
    Sound stairs(kStair * kStairs);
    for (std::size_t at = 0; at < stairs.size(); ++at)
        stairs[at] = static_cast<std::int16_t>(music(at));
    writeSound(resources.path() / "music.wav", stairs);
    writeFlatLine(resources.path() / "effect.wav", kEffect, kRate);
    Files files(resources.path(), data.path(), host);
    Audio sound(files, host, true);
    const auto play = [&card](int frames) {
        while (frames-- > 0)
            card.play(kPerFrame);
    };
    sound.playMusic("music.wav");
    sound.loopEffect("effect.wav");
    play(kFramesBefore);
    sound.pauseMusic();
    play(kFramesPaused);
    sound.resumeMusic();
    play(kFramesAfter);

    const Sound& heard = card.heard;
    const std::size_t fade = samples(Audio::kFadeSeconds) + 2;
    const std::size_t paused = std::size_t{kFramesBefore} * kPerFrame;
    const std::size_t resumed = paused + std::size_t{kFramesPaused} * kPerFrame;
    const auto musicFrom = [&](std::size_t from, std::size_t to, std::size_t musicAt) {
        for (std::size_t at = from; at < to; ++at)
            if (heard.at(at) != kEffect + music(musicAt + at - from))
                return false;
        return true;
    };
    EXPECT_TRUE(musicFrom(fade, paused, fade));
    EXPECT_EQ(std::count(heard.begin() + static_cast<std::ptrdiff_t>(paused + fade),
                         heard.begin() + static_cast<std::ptrdiff_t>(resumed), kEffect),
              resumed - paused - fade);
    bool goesOn = false;
    for (std::size_t musicAt = paused; musicAt <= paused + kPerFrame + fade && !goesOn; ++musicAt)
        goesOn = musicFrom(resumed + fade, heard.size(), musicAt + fade);
    EXPECT_TRUE(goesOn) << "resumed at " << heard.at(resumed + fade) - kEffect << " after pausing at "
                        << heard.at(paused - 1) - kEffect;
}

// A sound fades in as it starts and out as the game stops it, but the file that the game plays once ends by itself: in
// silence. One that it loops joins up where it loops.
TEST(ShippedSounds, EndInSilenceOrJoinUpWhereTheyLoop) {
    const std::set<std::string> looped{"add butter.mp3", "add_powder.mp3", "pouring_juice.mp3", "put_sugar.mp3"};
    const std::string music = "bg_BriskLarder.mp3";
    SoundCard card;
    Host host;
    ScratchFolder data;
    Files files(resourceFolder(), data.path(), host);
    Audio sound(files, host, true);
    int played = 0;
    for (const auto& path : std::filesystem::directory_iterator(resourceFolder())) {
        const std::string name = path.path().filename();
        if (path.path().extension() != ".mp3")
            continue;
        SCOPED_TRACE(name);
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> decoded(Mix_LoadWAV(path.path().c_str()),
                                                                           Mix_FreeChunk);
        ASSERT_TRUE(decoded);
        const std::size_t length = decoded->alen / sizeof(std::int16_t);
        card.heard.clear();
        if (name == music)
            sound.playMusic(name);
        else if (looped.contains(name))
            sound.loopEffect(name);
        else
            sound.playEffect(name);
        const bool loops = name == music || looped.contains(name);
        while (card.heard.size() < length + samples(loops ? 0.1 : 0.05))
            card.play(kPerFrame);
        const Sound& heard = card.heard;
        if (loops) {
            const std::size_t around = samples(0.02);
            EXPECT_LE(std::abs(heard.at(length) - heard.at(length - 1)),
                      roughest(heard, length - around, length + around, length))
                << "where it loops";
        } else {
            EXPECT_LE(std::abs(heard.at(length - 1)), kSilence) << "where it ends";
            EXPECT_EQ(heard.at(length), 0);
        }
        ++played;
        sound.stopAllEffects();
        sound.pauseMusic();
        // Until both have faded.
        card.play(kPerFrame);
    }
    EXPECT_GT(played, 50);
}

INSTANTIATE_TEST_SUITE_P(EveryCandy, Hearing,
                         testing::Values(Candy{"Chocolate", kChocolateCandy}, Candy{"Gummy", kGummyCandy},
                                         Candy{"Lollipop", kLollipop}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace larder
