#include "support/EngineTest.h"
#include "support/SoundCard.h"

#include "desktop/Folders.h"
#include "engine/core/Numbered.h"
#include "engine/scene/ParticleRecipe.h"

#include <sys/stat.h>

#include <fstream>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Store : public EngineTest {
protected:
    /// As the next launch would find them.
    Settings reloaded() { return Settings(running.files); }

    fs::path file = data.path() / "settings.json";
};

TEST_F(Store, ValuesOutlastTheRunAndOthersReadAsNothing) {
    const std::string awkward("a \"quote\", \\ é \xff\n\0 and more", 28);
    settings().setBool("flag", true);
    settings().setInt("number", -7);
    settings().setString("text", awkward);
    frames(1);
    const Settings next = reloaded();
    EXPECT_TRUE(next.getBool("flag"));
    EXPECT_EQ(next.getInt("number"), -7);
    EXPECT_EQ(next.getString("text"), awkward);
    EXPECT_FALSE(next.getBool("never written"));
    EXPECT_EQ(next.getInt("text"), 0);
    EXPECT_EQ(next.getString("number"), "");
}

TEST_F(Store, ADamagedFileIsSetAsideWholeUnderANameOfItsOwn) {
    // Somebody's folder has the first name.
    fs::create_directories(data.path() / "settings.json.damaged" / "kept");
    const std::vector<std::string> damages{std::string(),
                                           R"({"flag": true, "num)",
                                           "[true]",
                                           R"({"flag": true, "list": []})",
                                           std::string(200000, '['),
                                           std::string("{\"flag\": true}\0{\"flag\": false}", 31),
                                           R"({"flag": true} {"flag": true})",
                                           std::string("{\"flag\": true}\0", 15)};
    for (std::size_t damage = 0; damage < damages.size(); ++damage) {
        SCOPED_TRACE(damage);
        writeFile(file, damages[damage]);
        EXPECT_FALSE(reloaded().getBool("flag"));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(readFile(data.path() / numbered("settings.json.damaged-%d", static_cast<int>(damage) + 2)),
                  damages[damage]);
    }
    EXPECT_TRUE(fs::exists(data.path() / "settings.json.damaged" / "kept"));
}

TEST_F(Store, AFileFarTooLargeCountsAsDamagedAndIsNotRead) {
    settings().setBool("flag", true);
    frames(1);
    constexpr std::uintmax_t kSize = std::uintmax_t{64} << 30;
    // With no room on the disk for what it says it holds.
    fs::resize_file(file, kSize);
    const Settings next = reloaded();
    EXPECT_FALSE(next.getBool("flag"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(fs::file_size(data.path() / "settings.json.damaged"), kSize);
}

TEST_F(Store, ADamagedFileThatCantBeSetAsideIsNeverWrittenOver) {
    for (int copy = 1; copy <= 100; ++copy)
        writeFile(data.path() / (copy == 1 ? "settings.json.damaged" : numbered("settings.json.damaged-%d", copy)),
                  "kept");
    writeFile(file, "[damaged]");
    Settings next = reloaded();
    next.setInt("number", 1);
    next.save();
    EXPECT_EQ(next.getInt("number"), 1);
    EXPECT_EQ(readFile(file), "[damaged]");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("could not be set aside")));
}

TEST_F(Store, AFailedWriteIsLoggedOnceAndLeavesTheOldFileWhole) {
    settings().setInt("number", 1);
    frames(1);
    // Somebody's folder has the draft's name.
    fs::create_directories(data.path() / "settings.json.part" / "kept");
    settings().setInt("number", 2);
    frames(5);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Could not write")));
    EXPECT_EQ(settings().getInt("number"), 2);
    EXPECT_EQ(reloaded().getInt("number"), 1);
    EXPECT_TRUE(fs::exists(data.path() / "settings.json.part" / "kept"));
}

TEST_F(Store, WithoutADataFolderValuesLastForTheRun) {
    writeFile(data.path() / "a file", "");
    Settings homeless(Files(resources.path(), data.path() / "a file" / "folder", *this));
    homeless.setInt("number", 3);
    homeless.save();
    EXPECT_EQ(homeless.getInt("number"), 3);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("data folder"), HasSubstr("Could not write")));
}

TEST_F(Store, NoWriteIsLostBetweenThreads) {
    constexpr int kThreads = 4;
    constexpr int kKeys = 2000;
    {
        std::vector<std::jthread> writers;
        writers.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread)
            writers.emplace_back([thread] {
                for (int key = 1; key <= kKeys; ++key)
                    settings().setInt(numbered("key %d of %d", key, thread), key);
            });
        frames(20);
    }
    frames(1);
    const Settings next = reloaded();
    for (int thread = 0; thread < kThreads; ++thread)
        for (int key = 1; key <= kKeys; ++key)
            ASSERT_EQ(next.getInt(numbered("key %d of %d", key, thread)), key);
}

using Writing = EngineTest;

TEST_F(Writing, WhateverHasTheDraftsNameIsReplacedAndNeverWrittenThrough) {
    const fs::path target = data.path() / "target";
    const fs::path written = data.path() / "written";
    const fs::path draft = data.path() / "written.part";
    const std::vector<std::pair<const char*, std::function<void()>>> drafts{
        {"a link to a file", [&] { fs::create_symlink(target, draft); }},
        {"a link to nothing", [&] { fs::create_symlink(data.path() / "nothing", draft); }},
        {"a link to a folder", [&] { fs::create_directory_symlink(data.path(), draft); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/full", draft); }},
        {"a file", [&] { writeFile(draft, "an old draft"); }},
        {"an empty folder", [&] { fs::create_directory(draft); }},
    };
    for (const auto& [name, spoil] : drafts) {
        SCOPED_TRACE(name);
        fs::remove_all(written);
        writeFile(target, "precious");
        spoil();
        EXPECT_TRUE(writeFile(written, "new"));
        EXPECT_EQ(readFile(written), "new");
        EXPECT_FALSE(fs::is_symlink(written));
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
        EXPECT_EQ(readFile(target), "precious");
    }

    // A link in the file's own place is replaced too.
    fs::remove(written);
    fs::create_symlink(target, written);
    EXPECT_TRUE(writeFile(written, "new"));
    EXPECT_FALSE(fs::is_symlink(written));
    EXPECT_EQ(readFile(written), "new");
    EXPECT_EQ(readFile(target), "precious");
}

TEST_F(Writing, AFileIsReadOnlyUpToItsLimitAndOnlyIfPlain) {
    const fs::path file = data.path() / "file";
    writeFile(file, "12345");
    std::error_code why;
    EXPECT_EQ(readFile(file, 5, why), "12345");
    EXPECT_EQ(readFile(file, 4, why), std::nullopt);
    EXPECT_EQ(why, std::errc::file_too_large);
    EXPECT_EQ(readFile(data.path(), 100), std::nullopt);
    ASSERT_EQ(mkfifo((data.path() / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(readFile(data.path() / "pipe", 100), std::nullopt) << "and doesn't wait for a writer";
}

using Links = EngineTest;

TEST_F(Links, OnlyWebAndStoreAddressesAreOpened) {
    struct Case {
        std::string link;
        /// What is opened, or else a part of the reason in the log.
        std::string outcome;
        bool opens = false;
    };
    const auto asItIs = [](const char* link) { return Case{link, link, true}; };
    const char* scheme = "no http, https or market address";
    const char* control = "control character";
    for (const auto& [link, outcome, opens] : {
             asItIs("https://example.org/a%20b?b=1&c=$(d)"),
             asItIs("HTTP://example.org"),
             asItIs("market://details?id=a.b"),
             Case{"market://search?q=pub:Some Games", "market://search?q=pub:Some%20Games", true},
             Case{" https://example.org  ", "https://example.org", true},
             Case{"", "No address"},
             Case{"  ", "No address"},
             Case{"file:///etc/passwd", scheme},
             Case{"javascript:go('http://example.org')", scheme},
             Case{"httpsx://example.org", scheme},
             Case{"example.org", scheme},
             Case{"--help", scheme},
             Case{"https://example.org/\nsecond line", control},
             Case{std::string("https://example.org\0.net", 24), control},
         }) {
        SCOPED_TRACE(link);
        opened.clear();
        logged.clear();
        engine::openUrl(link);
        EXPECT_EQ(opened, opens ? std::vector{outcome} : std::vector<std::string>{});
        EXPECT_THAT(logged, testing::SizeIs(opens ? 0 : 1));
        EXPECT_THAT(logged, testing::Each(testing::HasSubstr(outcome)));
    }
}

/// A real mixer that plays into a file. Its sounds are flat lines, so one sample tells which of them are playing.
class Mixer : public EngineTest {
protected:
    static constexpr std::int16_t kMusic = 1000;
    static constexpr std::int16_t kEffect = 10;

    Mixer() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        writeWave("music.wav", kMusic);
        writeWave("effect.wav", kEffect);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        EngineTest::TearDown();
    }

    void writeWave(const char* name, std::int16_t level) {
        constexpr int kSamples = 8192;
        larder::writeFlatLine(resources.path() / name, level, kSamples);
    }

    /// What plays once the buffers have drained and every effect that doesn't loop is over.
    int level() const {
        const std::uintmax_t at = (fs::file_size(output) + 40000) / 2 * 2;
        while (fs::file_size(output) < at + 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::int16_t sample = 0;
        std::ifstream(output).seekg(static_cast<std::streamoff>(at)).read(reinterpret_cast<char*>(&sample), 2);
        return sample;
    }

    fs::path output = data.path() / "heard.raw";
};

TEST_F(Mixer, MusicLoopsPausesAndResumes) {
    Audio sound(running.files, *this, true);
    sound.playMusic("music.wav");
    EXPECT_EQ(level(), kMusic);
    sound.pauseMusic();
    EXPECT_EQ(level(), 0);
    sound.resumeMusic();
    EXPECT_EQ(level(), kMusic);
    sound.pauseMusic();
    sound.playMusic("music.wav");
    EXPECT_EQ(level(), kMusic);
}

TEST_F(Mixer, TheEffectsVolumeReachesOldAndNewEffectsButNotTheMusic) {
    Audio sound(running.files, *this, true);
    sound.playMusic("music.wav");
    sound.loopEffect("effect.wav");
    sound.playEffect("effect.wav");
    EXPECT_EQ(level(), kMusic + kEffect);
    sound.setEffectsVolume(0);
    sound.loopEffect("effect.wav");
    EXPECT_EQ(level(), kMusic);
    sound.setEffectsVolume(1);
    EXPECT_EQ(level(), kMusic + 2 * kEffect);
    sound.stopLoopingEffects();
    EXPECT_EQ(level(), kMusic);
}

TEST_F(Mixer, PausedEffectsNeverUseUpTheChannels) {
    Audio sound(running.files, *this, true);
    for (int pause = 0; pause < 100; ++pause) {
        sound.loopEffect("effect.wav");
        sound.pauseAllEffects();
    }
    EXPECT_EQ(level(), 0);
    sound.loopEffect("effect.wav");
    EXPECT_EQ(level(), kEffect);
}

TEST_F(Mixer, AMissingOrBrokenSoundIsReportedOnce) {
    writeFile(resources.path() / "broken.mp3", "no sound");
    writeFile(resources.path() / "broken music.mp3", "no sound");
    Audio sound(running.files, *this, true);
    for (const char* file : {"absent.mp3", "broken.mp3", "absent.mp3", "broken.mp3"})
        sound.playEffect(file);
    sound.playMusic("broken music.mp3");
    EXPECT_THAT(missing, ElementsAre("absent.mp3", "broken.mp3", "broken music.mp3"));
}

TEST_F(Mixer, WithNoDeviceEverythingGoesOnSilently) {
    setenv("SDL_AUDIODRIVER", "there is none", 1);
    Audio sound(running.files, *this, true);
    sound.playMusic("music.wav");
    sound.loopEffect("effect.wav");
    sound.setEffectsVolume(0);
    sound.stopLoopingEffects();
    EXPECT_TRUE(sound.isMusicAudible());
    EXPECT_THAT(logged, ElementsAre(HasSubstr("without sound")));
}

/// The names of the game's own resources of one kind. A run without a window never decodes most of them.
std::vector<std::string> shipped(std::string_view extension) {
    std::vector<std::string> names;
    for (const fs::path& path : fs::directory_iterator(larder::resourceFolder()))
        if (path.extension() == extension)
            names.push_back(path.filename());
    EXPECT_FALSE(names.empty()) << extension;
    return names;
}

TEST_F(Mixer, EveryShippedSoundDecodes) {
    Files gameFiles(larder::resourceFolder(), data.path(), *this);
    Audio sound(gameFiles, *this, true);
    sound.playMusic("bg_BriskLarder.mp3");
    for (const std::string& name : shipped(".mp3"))
        sound.playEffect(name);
    EXPECT_THAT(missing, IsEmpty());
}

TEST(Shipped, EveryPictureDecodes) {
    for (const std::string& name : shipped(".png"))
        EXPECT_TRUE(Image::load(larder::resourceFolder() / name)) << name;
}

TEST(Shipped, EveryParticleRecipeLoadsAndHasItsPicture) {
    for (const std::string& name : shipped(".plist")) {
        const auto recipe = ParticleRecipe::load(larder::resourceFolder() / name);
        EXPECT_TRUE(recipe && recipe->burst + recipe->rate > 0 &&
                    fs::exists(larder::resourceFolder() / recipe->picture))
            << name;
    }
}

} // namespace
} // namespace engine
