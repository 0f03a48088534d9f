/*
 * Exercises settings, file writing, links and sound on real files in scratch folders. The settings
 * tests change values, let a frame or save() write them, and read them back through a second
 * Settings object. Many tests first spoil the folder with damaged files, links, pipes or a lack of
 * room, then check both what the code answers and what is left on the disk. The sound tests let
 * the mixer play into a file and read the volume from it. The tests on shipped resources go
 * through the game's real folder.
 */
#include "support/DiskRoom.h"
#include "support/EngineTest.h"
#include "support/SoundCard.h"

#include "desktop/Folders.h"
#include "engine/core/Numbered.h"
#include "engine/scene/ParticleRecipe.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Root may read every file. While this lives, its thread reads only what a file's mode lets it, as anybody else does.
class OnlyWhatModesAllow {
public:
    // Linux keeps these rights for each thread by itself, so other threads are not affected.
    OnlyWhatModesAllow() {
        if (syscall(SYS_capget, &header, before.data()) != 0)
            return;
        auto lessened = before;
        // Clears the two rights that let root pass over file modes, and only from the effective
        // set. They stay in the permitted set, without which the destructor couldn't take them
        // back.
        lessened[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, lessened.data());
    }
    ~OnlyWhatModesAllow() { syscall(SYS_capset, &header, before.data()); }
    OnlyWhatModesAllow(const OnlyWhatModesAllow&) = delete;
    OnlyWhatModesAllow& operator=(const OnlyWhatModesAllow&) = delete;

private:
    // The 0 stands for the calling thread. Version 3 of the interface spreads the rights over two
    // words of 32 bits, hence the array below.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{};
};

// Works on the settings file in the data folder. settings() belongs to the running game, and
// reloaded() reads the file afresh, so a value it finds must have been written.
class Store : public EngineTest {
protected:
    /// As the next launch would find them.
    Settings reloaded() { return Settings(running.files); }
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const fs::path& entry : fs::directory_iterator(data.path()))
            names.push_back(entry.filename());
        // A folder is listed in no set order.
        std::ranges::sort(names);
        return names;
    }

    fs::path file = data.path() / "settings.json";
};

TEST_F(Store, ValuesOutlastTheRunAndOthersReadAsNothing) {
    // The 28 bytes include a zero, so the length has to be given. The \xff is no valid UTF-8, and
    // yet it must come back unchanged from a JSON file.
    const std::string awkward("a \"quote\", \\ é \xff\n\0 and more", 28);
    settings().setBool("flag", true);
    settings().setInt("number", -7);
    settings().setString("text", awkward);
    // One frame is enough for changed settings to be written, without a call of save().
    frames(1);
    const Settings next = reloaded();
    EXPECT_TRUE(next.getBool("flag"));
    EXPECT_EQ(next.getInt("number"), -7);
    EXPECT_EQ(next.getString("text"), awkward);
    EXPECT_FALSE(next.getBool("never written"));
    // A value of another kind reads as if it were missing: the text gives 0 and the number gives
    // an empty string.
    EXPECT_EQ(next.getInt("text"), 0);
    EXPECT_EQ(next.getString("number"), "");
}

TEST_F(Store, ADamagedFileIsSetAsideWholeUnderANameOfItsOwn) {
    // Somebody's folder has the first name.
    fs::create_directories(data.path() / "settings.json.damaged" / "kept");
    // Besides broken JSON there are files that parse but aren't an object of plain values, and
    // ones with something after the end of the object. The 200000 open brackets would overrun the
    // stack of a parser that calls itself for each level.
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
        // Some of these hold a readable "flag" before the damage. Still nothing of them is used.
        EXPECT_FALSE(reloaded().getBool("flag"));
        EXPECT_FALSE(fs::exists(file));
        // The folder has the name without a number, so the first damaged file gets -2 and the
        // eighth -9. Files set aside earlier keep their names and their bytes.
        EXPECT_EQ(readFile(data.path() / numbered("settings.json.damaged-%d", static_cast<int>(damage) + 2)),
                  damages[damage]);
    }
    EXPECT_TRUE(fs::exists(data.path() / "settings.json.damaged" / "kept"));
}

TEST_F(Store, AFileFarTooLargeCountsAsDamagedAndIsNotRead) {
    settings().setBool("flag", true);
    frames(1);
    // 64 GB, made by stretching the file with a hole. Setting it aside must be a renaming, since a
    // copy would have to write all of it.
    constexpr std::uintmax_t kSize = std::uintmax_t{64} << 30;
    // With no room on the disk for what it says it holds.
    fs::resize_file(file, kSize);
    const Settings next = reloaded();
    EXPECT_FALSE(next.getBool("flag"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(fs::file_size(data.path() / "settings.json.damaged"), kSize);
}

TEST_F(Store, ADamagedFileThatCantBeSetAsideIsNeverWrittenOver) {
    // Takes up the plain name and the numbers from 2 to 100, so that no name is left to try.
    for (int copy = 1; copy <= 100; ++copy)
        writeFile(data.path() / (copy == 1 ? "settings.json.damaged" : numbered("settings.json.damaged-%d", copy)),
                  "kept");
    writeFile(file, "[damaged]");
    Settings next = reloaded();
    next.setInt("number", 1);
    next.save();
    // The new value still counts for this run, though the file stays as it was.
    EXPECT_EQ(next.getInt("number"), 1);
    EXPECT_EQ(readFile(file), "[damaged]");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("could not be set aside")));
}

TEST_F(Store, AFileThatCantBeReadIsSetAsideWholeAndNeverWrittenOver) {
    // Each entry makes the settings file unreadable in its own way: by its mode, by being a
    // folder, and by a link that leads nowhere but to itself.
    const std::vector<std::pair<const char*, std::function<void()>>> unreadable{
        {"a file that its owner may not read",
         [&] { writeFile(file, R"({"isSound": false})"), fs::permissions(file, fs::perms::none); }},
        {"somebody's folder", [&] { fs::create_directories(file / "kept"); }},
        {"a link to itself", [&] { fs::create_symlink(file, file); }},
    };
    for (std::size_t spoil = 0; spoil < unreadable.size(); ++spoil) {
        SCOPED_TRACE(unreadable[spoil].first);
        // Clears away the settings file that the round before wrote.
        fs::remove(file);
        unreadable[spoil].second();
        // Asks about the link itself. Following a link to itself would just give an error.
        const fs::file_status before = fs::symlink_status(file);
        std::optional<Settings> next;
        {
            // Covers the opening of the settings and nothing else, so the later steps run with the
            // usual rights.
            const OnlyWhatModesAllow asAnyone;
            next.emplace(running.files);
        }
        next->setInt("number", 1);
        next->save();
        // The first round takes the plain name, the second -2 and the third -3.
        const fs::path aside =
            data.path() /
            (spoil == 0 ? "settings.json.damaged" : numbered("settings.json.damaged-%d", static_cast<int>(spoil) + 1));
        EXPECT_EQ(fs::symlink_status(aside).type(), before.type());
        EXPECT_EQ(fs::symlink_status(aside).permissions(), before.permissions());
        // With the unreadable thing out of the way, the name is free for a new file that can be
        // read.
        EXPECT_EQ(reloaded().getInt("number"), 1);
    }
    // The file was set aside with its mode, which allows nobody to read it. This lets the test
    // look inside when it isn't run by root.
    fs::permissions(data.path() / "settings.json.damaged", fs::perms::owner_read);
    EXPECT_EQ(readFile(data.path() / "settings.json.damaged"), R"({"isSound": false})");
    EXPECT_TRUE(fs::exists(data.path() / "settings.json.damaged-2" / "kept"));
    EXPECT_THAT(logged, Contains(HasSubstr("Permission denied")));
}

TEST_F(Store, ASaveThatFailsIsKeptOnceThereIsRoom) {
    settings().setInt("number", 1);
    frames(1);
    const std::optional<std::string> before = readFile(file);
    {
        // While this lives, a file can't grow past 16 bytes, and the text alone is longer than
        // that.
        const larder::DiskRoom full(16);
        settings().setString("text", "more than the room");
        // Five frames pass with the change unsaved, and the log must still hold a single message.
        frames(5);
        EXPECT_EQ(readFile(file), before) << "whole";
    }
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Could not write")));
    EXPECT_THAT(listing(), ElementsAre("settings.json")) << "no draft left";
    // The game goes to the background, or quits, with nothing else changed.
    running.enterBackground();
    EXPECT_EQ(reloaded().getString("text"), "more than the room");

    {
        const larder::DiskRoom full(16);
        settings().setInt("number", 2);
        // This write fails too. Its number has to survive in memory until the next change is
        // written, below.
        frames(1);
    }
    // Another change brings the failed one along.
    settings().setInt("other", 3);
    frames(1);
    EXPECT_EQ(reloaded().getInt("number"), 2);
    EXPECT_EQ(reloaded().getInt("other"), 3);
}

TEST_F(Store, WithoutADataFolderValuesLastForTheRun) {
    // A plain file stands where a folder would have to be, so the data folder can't be created,
    // not even by root.
    writeFile(data.path() / "a file", "");
    Settings homeless(Files(resources.path(), data.path() / "a file" / "folder", *this));
    homeless.setInt("number", 3);
    homeless.save();
    EXPECT_EQ(homeless.getInt("number"), 3);
    // One message from setting up the folder and one from the save that fails.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("data folder"), HasSubstr("Could not write")));
}

TEST_F(Store, NoWriteIsLostBetweenThreads) {
    constexpr int kThreads = 4;
    constexpr int kKeys = 2000;
    {
        // The threads are joined at the end of the block, so all the values are set before the
        // last frame.
        std::vector<std::jthread> writers;
        writers.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread)
            writers.emplace_back([thread] {
                // Starts at 1, because a key that was lost reads as 0.
                for (int key = 1; key <= kKeys; ++key)
                    settings().setInt(numbered("key %d of %d", key, thread), key);
            });
        // The main thread saves again and again while the others are still setting values.
        frames(20);
    }
    // Writes what was set after the last of the 20 frames.
    frames(1);
    const Settings next = reloaded();
    for (int thread = 0; thread < kThreads; ++thread)
        for (int key = 1; key <= kKeys; ++key)
            ASSERT_EQ(next.getInt(numbered("key %d of %d", key, thread)), key);
}

using Writing = EngineTest;

TEST_F(Writing, GoesThroughNoLinkAndLeavesNoDraft) {
    const fs::path target = data.path() / "target";
    const fs::path written = data.path() / "written";
    writeFile(target, "precious");
    // What another copy of the game is writing, and what isn't a draft of ours though it has such a name.
    writeFile(data.path() / "written.part-0000beef", "another write, under way");
    // Links under names that a draft might have. Written through, the first would spoil the target
    // and the second, /dev/full, would make the write fail.
    fs::create_symlink(target, data.path() / "written.part");
    fs::create_symlink("/dev/full", data.path() / "written.part-full");
    fs::create_directories(data.path() / "written.part-kept" / "kept");
    // Drafts of writes that never ended, in this version's names and an earlier one's, and another file's; and old
    // files whose names start as the file's does, which are no drafts: a damaged one set aside is kept for good.
    const std::vector<std::string> old{"written.part-dead", "other.part",        "other.part-dead",
                                       "written.damaged",   "written.damaged-2", "written.partial"};
    for (const std::string& name : old) {
        writeFile(data.path() / name, "written long ago");
        // Two minutes in the past, so that these look abandoned. The draft made above is fresh and
        // must be taken for one still under way.
        fs::last_write_time(data.path() / name, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    // A link in the file's own place is replaced.
    fs::create_symlink(target, written);
    // All but "written.part-dead", the one old draft that belongs to this file by its name.
    const std::set<fs::path> kept{target,
                                  written,
                                  data.path() / "written.part-0000beef",
                                  data.path() / "written.part",
                                  data.path() / "written.part-full",
                                  data.path() / "written.part-kept",
                                  data.path() / "other.part",
                                  data.path() / "other.part-dead",
                                  data.path() / "written.damaged",
                                  data.path() / "written.damaged-2",
                                  data.path() / "written.partial"};

    EXPECT_TRUE(writeFile(written, "new"));
    // The new file takes the link's place instead of being written through it, so the target keeps
    // its text.
    EXPECT_FALSE(fs::is_symlink(written));
    EXPECT_EQ(readFile(written), "new");
    EXPECT_EQ(readFile(target), "precious");
    // Compares the whole folder, so a draft left behind fails this as much as a file wrongly
    // removed.
    EXPECT_EQ(std::set<fs::path>(fs::directory_iterator(data.path()), {}), kept);
    EXPECT_EQ(readFile(data.path() / "written.part-0000beef"), "another write, under way");
}

TEST_F(Writing, AWriteThatFailsPartWayIsReportedAndLeavesTheOldFileWhole) {
    const fs::path file = data.path() / "file";
    writeFile(file, "old");
    std::error_code why;
    {
        // Room for 4 bytes: "new" needs 3 and fits, the second text doesn't.
        const larder::DiskRoom room(4);
        EXPECT_TRUE(writeFile(file, "new", why)) << "it fits";
        EXPECT_FALSE(writeFile(file, "far more than there is room for", why));
    }
    EXPECT_EQ(why, std::errc::file_too_large);
    // The text of the write that succeeded, with no part of the longer one.
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), {}), 1) << "no draft left";
    EXPECT_THAT(logged, ElementsAre(HasSubstr("File too large")));
}

// Two copies of the game on one data folder. Each write takes a millisecond or so, so that the other's drafts are
// often seen as they are being written.
TEST_F(Writing, OfTwoWritesAtOnceTheLastWinsAndNoneIsEverSeenCutOff) {
    const fs::path file = data.path() / "file";
    // The two texts differ in letter and in length, so a file that is cut off or mixed equals
    // neither.
    const std::string first(2'000'000, 'a');
    const std::string second(3'000'000, 'b');
    writeFile(file, first);
    // Counts the writers still at work, which ends the reading loop. It and `failed` are atomic
    // because several threads change them; `cutOff` belongs to the main thread.
    std::atomic<int> writing = 2;
    std::atomic<int> failed = 0;
    int cutOff = 0;
    {
        const auto writer = [&](const std::string& bytes) {
            for (int time = 0; time < 100; ++time)
                failed += writeFile(file, bytes) ? 0 : 1;
            --writing;
        };
        const std::jthread one(writer, first);
        const std::jthread other(writer, second);
        while (writing > 0) {
            // Reads while both are writing. What it finds must be one text or the other, whole,
            // and the file must not be missing for a moment either.
            const std::optional<std::string> read = readFile(file);
            cutOff += read != first && read != second ? 1 : 0;
        }
    }
    EXPECT_EQ(cutOff, 0);
    EXPECT_EQ(failed, 0) << "neither takes the other's draft for abandoned";
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), {}), 1) << "no draft left";
}

TEST_F(Writing, AFileIsReadOnlyUpToItsLimitAndOnlyIfPlain) {
    const fs::path file = data.path() / "file";
    writeFile(file, "12345");
    std::error_code why;
    // The limit is included: 5 bytes pass a limit of 5 and fail one of 4.
    EXPECT_EQ(readFile(file, 5, why), "12345");
    EXPECT_EQ(readFile(file, 4, why), std::nullopt);
    EXPECT_EQ(why, std::errc::file_too_large);
    EXPECT_EQ(readFile(data.path(), 100), std::nullopt);
    // Opening a pipe to read normally waits until somebody opens it to write, which nobody does
    // here.
    ASSERT_EQ(mkfifo((data.path() / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(readFile(data.path() / "pipe", 100), std::nullopt) << "and doesn't wait for a writer";
    fs::create_symlink("/dev/zero", data.path() / "zeros");
    EXPECT_EQ(readFile(data.path() / "zeros", 100), std::nullopt);
    // A file that says it is empty, and holds more when it is read: as one that grows after it was opened.
    EXPECT_EQ(readFile("/proc/self/status", 100, why), std::nullopt);
    EXPECT_EQ(why, std::errc::file_too_large);
    EXPECT_THAT(readFile("/proc/self/status", 100000).value_or(""), testing::StartsWith("Name:"));
}

TEST_F(Writing, AThingIsMovedOnlyToANameThatNothingHas) {
    const fs::path from = data.path() / "from";
    const fs::path to = data.path() / "to";
    // What may already have the name. The link to nothing is the awkward one: a test that follows
    // links says that no such file exists.
    const std::vector<std::pair<const char*, std::function<void()>>> taken{
        {"a file", [&] { writeFile(to, "somebody's"); }},
        {"a link to nothing", [&] { fs::create_symlink(data.path() / "nothing", to); }},
        {"an empty folder", [&] { fs::create_directory(to); }},
    };
    writeFile(from, "damaged");
    for (const auto& [name, take] : taken) {
        SCOPED_TRACE(name);
        // Frees the name that the round before took, or moves on from nothing in the first round.
        fs::remove(to);
        take();
        const fs::file_status before = fs::symlink_status(to);
        EXPECT_EQ(moveToFreeName(from, to), std::errc::file_exists);
        // The thing in the way is still there and of the same kind, and the file to be moved
        // hasn't left its place.
        EXPECT_EQ(fs::symlink_status(to).type(), before.type());
        EXPECT_EQ(readFile(from), "damaged");
    }
    fs::remove(to);
    // An empty error code reads as false, so this expects success.
    EXPECT_FALSE(moveToFreeName(from, to));
    EXPECT_EQ(readFile(to), "damaged");
    EXPECT_FALSE(fs::exists(from));
}

TEST_F(Writing, AResourceThatIsNoPlainFileIsMissingAndHoldsNothingUp) {
    for (const char* name : {"pipe.png", "pipe.plist"})
        ASSERT_EQ(mkfifo((resources.path() / name).c_str(), 0600), 0);
    // A test that opened the pipe in the ordinary way would hang here.
    EXPECT_EQ(textures().get("pipe.png"), nullptr);
    EXPECT_EQ(ParticleRecipe::load(resources.path() / "pipe.plist"), std::nullopt);
    EXPECT_THAT(missing, ElementsAre("pipe.png"));
}

using Links = EngineTest;

TEST_F(Links, OnlyWebAndStoreAddressesAreOpened) {
    struct Case {
        std::string link;
        /// What is opened, or else a part of the reason in the log.
        std::string outcome;
        bool opens = false;
    };
    // For links that are opened without a change, where the link is its own expected outcome.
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
        // Both lists grow with each link, so they are emptied first.
        opened.clear();
        logged.clear();
        engine::openUrl(link);
        EXPECT_EQ(opened, opens ? std::vector{outcome} : std::vector<std::string>{});
        // A refused link leaves one message that holds the reason, and one that opens leaves none.
        EXPECT_THAT(logged, testing::SizeIs(opens ? 0 : 1));
        EXPECT_THAT(logged, testing::Each(testing::HasSubstr(outcome)));
    }
}

/// A real mixer that plays into a file. Its sounds are flat lines, so one sample tells which of them are playing.
class Mixer : public EngineTest {
protected:
    // Far enough apart that a sum shows its parts: music with two effects gives 1000 + 2 * 10 =
    // 1020.
    static constexpr std::int16_t kMusic = 1000;
    static constexpr std::int16_t kEffect = 10;

    Mixer() {
        writeWave("music.wav", kMusic);
        writeWave("effect.wav", kEffect);
    }

    void writeWave(const char* name, std::int16_t level) {
        constexpr int kSamples = 8192;
        larder::writeFlatLine(resources.path() / name, level, kSamples);
    }

    /// What plays once the buffers have drained and every effect that doesn't loop is over.
    int level() const {
        // Looks 40000 bytes ahead of what has been written so far. Halving and doubling rounds
        // down to an even place, where a sample of two bytes starts: 41001 becomes 41000.
        const std::uintmax_t at = (fs::file_size(output) + 40000) / 2 * 2;
        // Waits until both bytes of that sample are in the file.
        while (fs::file_size(output) < at + 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::int16_t sample = 0;
        std::ifstream(output).seekg(static_cast<std::streamoff>(at)).read(reinterpret_cast<char*>(&sample), 2);
        return sample;
    }

    larder::SoundToFile disk{data.path() / "heard.raw"};
    const fs::path& output = disk.file;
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
    // Starting music after a pause must play it, without a call of resumeMusic().
    sound.playMusic("music.wav");
    EXPECT_EQ(level(), kMusic);
}

TEST_F(Mixer, TheEffectsVolumeReachesOldAndNewEffectsButNotTheMusic) {
    Audio sound(running.files, *this, true);
    sound.playMusic("music.wav");
    sound.loopEffect("effect.wav");
    // Plays once and is over before level() takes its sample, so just the looping effect adds its
    // 10.
    sound.playEffect("effect.wav");
    EXPECT_EQ(level(), kMusic + kEffect);
    sound.setEffectsVolume(0);
    // Started while the volume is 0, so it must be silent at first. At volume 1 both loops are
    // heard, which gives the 20 on top of the music.
    sound.loopEffect("effect.wav");
    EXPECT_EQ(level(), kMusic);
    sound.setEffectsVolume(1);
    EXPECT_EQ(level(), kMusic + 2 * kEffect);
    sound.stopLoopingEffects();
    EXPECT_EQ(level(), kMusic);
}

TEST_F(Mixer, PausedEffectsNeverUseUpTheChannels) {
    Audio sound(running.files, *this, true);
    // A mixer has a limited number of channels. If each paused loop kept one, a hundred rounds
    // would use them up and the last effect would have nowhere to play.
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
    ASSERT_EQ(mkfifo((resources.path() / "pipe.mp3").c_str(), 0600), 0);
    Audio sound(running.files, *this, true);
    for (const char* file : {"absent.mp3", "broken.mp3", "pipe.mp3", "absent.mp3", "broken.mp3"})
        sound.playEffect(file);
    sound.playMusic("broken music.mp3");
    // Already reported as an effect, so it isn't reported again as music.
    sound.playMusic("pipe.mp3");
    EXPECT_THAT(missing, ElementsAre("absent.mp3", "broken.mp3", "pipe.mp3", "broken music.mp3"));
}

TEST_F(Mixer, WithNoDeviceEverythingGoesOnSilently) {
    // Names a driver that SDL doesn't have, so that opening the sound device fails.
    setenv("SDL_AUDIODRIVER", "there is none", 1);
    Audio sound(running.files, *this, true);
    sound.playMusic("music.wav");
    sound.loopEffect("effect.wav");
    sound.setEffectsVolume(0);
    sound.stopLoopingEffects();
    // Without a device the music still counts as audible, so code that asks gets the same answer
    // as with one.
    EXPECT_TRUE(sound.isMusicAudible());
    EXPECT_THAT(logged, ElementsAre(HasSubstr("without sound")));
}

/// The names of the game's own resources of one kind. A run without a window never decodes most of them.
std::vector<std::string> shipped(std::string_view extension) {
    std::vector<std::string> names;
    for (const fs::path& path : fs::directory_iterator(larder::resourceFolder()))
        if (path.extension() == extension)
            names.push_back(path.filename());
    // An empty list would let the tests below pass without checking a single file.
    EXPECT_FALSE(names.empty()) << extension;
    return names;
}

TEST_F(Mixer, EveryShippedSoundDecodes) {
    // Reads from the game's real resources, unlike the fixture's files, which lie in a scratch
    // folder.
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
        // The recipe is tested first, so the rest is asked only of one that loaded. A burst and a
        // rate that are both 0 would give no particles at all.
        EXPECT_TRUE(recipe && recipe->burst + recipe->rate > 0 &&
                    fs::exists(larder::resourceFolder() / recipe->picture))
            << name;
    }
}

} // namespace
} // namespace engine
