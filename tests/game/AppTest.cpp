/*
 * Checks the game at its edges: what it stores and restores at launch, what the background stops,
 * what crosses between it and Java, how it reads its config, and how the playtest program answers
 * commands. Tests on ScreenTest start with a harness already made; those that tamper with its
 * settings file first drop it, then launch again. ConfigFile needs no game, only a scratch folder.
 * Playtest runs the program as a separate process that reads a named pipe, and each answer must be
 * complete before the next command goes out, because an answer is recognised only by where it
 * starts in the output.
 */
#include "support/ScreenTest.h"

#include "support/DiskRoom.h"

#include "app/AdmobHelper.h"
#include "app/GameApp.h"
#include "app/NativeMethods.h"
#include "desktop/Folders.h"
#include "desktop/Process.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace larder {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using Launch = ScreenTest;

TEST_F(Launch, TheFirstRunStoresItsDefaultsEvenOverADamagedFile) {
    // Ends the running game first, so that the file written below is what the next launch finds.
    harness.reset();
    writeFile(data.path() / "settings.json", R"({"isFirstTime": true, "isSound": fal)");
    launch();
    // Reads the files afresh, so these checks see what was stored and not what the game holds in
    // memory.
    const Settings stored(files());
    EXPECT_TRUE(stored.getBool("isFirstTime"));
    EXPECT_TRUE(stored.getBool("isSound"));
    EXPECT_EQ(stored.getInt("getPosterTurnIndex"), 1);
    EXPECT_EQ(game.FoodIndex, 3);
    EXPECT_THAT(all("scene"), ElementsAre("Splash"));
    EXPECT_THAT(all("sound"), ElementsAre("bg_BriskLarder.mp3"));
    EXPECT_FALSE(stage().isFading());
}

TEST_F(Launch, ASettingsFileFarTooLargeIsSetAsideUnreadAndTheGameStartsAfresh) {
    harness.reset();
    constexpr std::uintmax_t kSize = std::uintmax_t{64} << 30;
    writeFile(data.path() / "settings.json", "{}");
    // Only sets the length: where the file system keeps sparse files, 64 GiB take next to no room.
    fs::resize_file(data.path() / "settings.json", kSize);
    launch();
    EXPECT_THAT(all("scene"), ElementsAre("Splash"));
    EXPECT_TRUE(Settings(files()).getBool("isFirstTime"));
    EXPECT_EQ(fs::file_size(data.path() / "settings.json.damaged"), kSize);
}

// An engine that fails while it is being made is gone before the application that it was given.
TEST(Application, CanGoWithoutEverHavingBeenLaunched) {
    std::unique_ptr<Application> application = startHook({.service = "https://games.example"});
    EXPECT_EQ(game.config.service, "https://games.example");
    application.reset();
    EXPECT_EQ(game.config.service, "");
}

TEST_F(Launch, ALaterRunKeepsItsSettingsButLocksEverythingAgain) {
    settings().setInt("getPosterTurnIndex", 4);
    for (const char* key : {"V4VC_PlayVideo1", "V4VC_PlayVideo150", "V4VC_PlayVideo151"})
        settings().setBool(key, true);
    launch();
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 4);
    EXPECT_FALSE(settings().getBool("V4VC_PlayVideo1"));
    EXPECT_FALSE(settings().getBool("V4VC_PlayVideo150"));
    // Locks 1 and 150 were closed by the launch; 151 lies just past them and shows that other keys
    // are kept.
    EXPECT_TRUE(settings().getBool("V4VC_PlayVideo151"));
}

TEST_F(Launch, CostsOneWriteAndPlaysOnIfThatFails) {
    harness.reset();
    fs::remove(data.path() / "settings.json");
    // With no room on the disk every attempt to save leaves a line in the log.
    const DiskRoom full(0);
    launch();
    open("Chocolate_Candy7");
    harness->wait(5);
    // One line means one attempt to save. Opening a step and five seconds of play must not add
    // another.
    EXPECT_THAT(logged, Contains(HasSubstr("Could not write")).Times(1));
    EXPECT_TRUE(audio().isMusicAudible());
}

TEST_F(Launch, ASquareSurfaceCountsAsPortrait) {
    for (const auto& [surface, line] : {std::pair{Size{1000, 1000}, "Portrait"}, {Size{1001, 1000}, "Landscape"}}) {
        logged.clear();
        launch(surface);
        EXPECT_THAT(logged, Contains(line));
    }
}

TEST_F(Launch, TheBackgroundStopsTimeAndSoundAndOnlyTheMusicComesBack) {
    for (const bool soundOn : {true, false}) {
        settings().setBool("isSound", soundOn);
        launch();
        harness->wait(4);
        audio().loopEffect("button.mp3");
        harness->pause();
        EXPECT_FALSE(audio().isMusicAudible());
        harness->wait(60);

        mark();
        harness->resume();
        EXPECT_EQ(audio().isMusicAudible(), soundOn);
        EXPECT_FALSE(audio().isAnyEffectLooping());
        EXPECT_THAT(all("sound"), IsEmpty());
        // The 4 seconds before the pause and these 6 make 10; the 60 between them don't count.
        EXPECT_THAT(whenGone("loading_bg.png"), About(6));
    }
}

using Bridge = ScreenTest;

TEST_F(Bridge, TheJavaThreadsMessageAndEndWaitForTheFrame) {
    game.requestVideoItemIndex = 23;
    // Joined before anything is checked: the unlock, the stored video flag and the ad call must be
    // there before any frame has run, the message and the end only after the next one.
    std::thread([] {
        native::myCppFunction();
        native::initGameViaNative();
        native::myInternetMessage();
        native::endGame();
    }).join();
    EXPECT_TRUE(settings().getBool("V4VC_PlayVideo23"));
    EXPECT_TRUE(settings().getBool("V4VC_VideoAdd"));
    EXPECT_THAT(javaCalls(), ElementsAre("loadApp 0123abcd"));
    EXPECT_THAT(harness->messages, IsEmpty());
    EXPECT_FALSE(harness->engine().ended);
    harness->frame();
    EXPECT_THAT(harness->messages, ElementsAre("No Ad to show"));
    EXPECT_TRUE(harness->engine().ended);
}

TEST_F(Bridge, JavaGetsALinkWithoutItsSpaces) {
    AdmobHelper::showMoreApps("market://search?q=pub:Some Games ");
    EXPECT_THAT(javaCalls(), ElementsAre("showMoreApps market://search?q=pub:Some%20Games"));
}

TEST_F(Bridge, ABadLinkNeverReachesJavaAndAnEmptyOneOnlyLogs) {
    AdmobHelper::showMoreApps("intent://steal");
    EXPECT_THAT(javaCalls(), IsEmpty());
    logged.clear();
    AdmobHelper::showMoreApps("");
    EXPECT_EQ(logged.size(), 1);
    EXPECT_THAT(harness->openedLinks, IsEmpty());
}

TEST_F(Bridge, TheShippedConfigContactsNobody) {
    launch(kTablet, Config::load(resourceFolder() / "config.json"));
    EXPECT_FALSE(AdmobHelper::isInternetConnected());
    EXPECT_TRUE(http().isIdle());
}

class ConfigFile : public testing::Test {
protected:
    Config load(const std::string& json) const {
        // Every load overwrites the same file; other files in the folder stay, and a relative
        // `caFile` is looked up among them.
        writeFile(folder.path() / "config.json", json);
        return Config::load(folder.path() / "config.json");
    }

    ScratchFolder folder;
};

TEST_F(ConfigFile, EveryValueLandsInItsPlace) {
    // Has to exist, even if empty: a config that names an absent one is refused, as the next test
    // shows.
    writeFile(folder.path() / "root.pem", "");
    const Config config = load(R"({"service": "https://host/", "caFile": "root.pem", "adKey": "0123abcd", "other": 1,
        "links": {"storePage": "a", "developerPage": "b", "houseBanner1": "c", "houseBanner2": "d",
                  "houseBanner3": "e", "facebook": "f", "twitter": "g", "youtube": "h", "privacy": "i"}})");
    EXPECT_EQ(config.service, "https://host");
    EXPECT_EQ(config.caFile, folder.path() / "root.pem");
    EXPECT_EQ(config.adKey, "0123abcd");
    const Config::Links& links = config.links;
    // Every link holds its own letter, so joining them in order shows at once a value that is
    // missing or in the wrong place.
    EXPECT_EQ(links.storePage + links.developerPage + links.houseBanners[0] + links.houseBanners[1] +
                  links.houseBanners[2] + links.facebook + links.twitter + links.youtube + links.privacy,
              "abcdefghi");
}

TEST_F(ConfigFile, AWrongOneIsExplainedInOneLine) {
    writeFile(folder.path() / "huge.pem", std::string(std::size_t{2} << 20, '-'));
    const std::string tooLong = R"({"adKey": ")" + std::string(70000, '0') + R"("})";
    // Pairs of a config and a word that its error must hold. The texts with a NUL spell out their
    // length, since a string made from the bare literal would end at the NUL. The overlong one has
    // 70013 bytes: 11 before the zeros and 2 after.
    const std::map<std::string, std::string> reasons{
        {"{", "not JSON"},
        {std::string("{\"links\": {}}\0{\"service\": \"ftp://host\"}", 38), "not JSON"},
        {std::string("{}\0", 3), "not JSON"},
        {"{} {}", "not JSON"},
        {tooLong, "holds " + std::to_string(tooLong.size()) + " bytes"},
        {R"({"caFile": "huge.pem"})", "huge.pem"},
        {"[]", "not a JSON object"},
        {R"({"adKey": 5})", "adKey"},
        {R"({"links": "x"})", "links"},
        {R"({"links": {"privacy": null}})", "privacy"},
        {R"({"service": "ftp://host"})", "service"},
        {R"({"caFile": "absent.pem"})", "absent.pem"},
    };
    for (const auto& wrong : reasons)
        EXPECT_THAT([&] { load(wrong.first); },
                    testing::ThrowsMessage<ConfigError>(AllOf(HasSubstr(wrong.second), Not(HasSubstr("\n")))))
            << wrong.first;
}

/// The playtest program, talked to line by line as another tool would.
class Playtest : public testing::Test {
protected:
    void start(const std::string& options) {
        const std::string pipe = folder.path() / "commands";
        ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
        // The program goes in as $0 and `exec` puts it in the shell's place, so the process that
        // we hold, and its exit code, are the program's own.
        running.emplace(Process::Words{"sh", "-c", "exec \"$0\" " + options + " < " + pipe + " 2> /dev/null", program});
        // Opening a named pipe for writing blocks until someone opens it for reading, so the
        // process has to be started first.
        commands.open(pipe);
    }
    void TearDown() override {
        // Closing comes first: the program then reads the end of its input and can finish. Waiting
        // for its exit code before that could last for ever. A start that failed leaves no
        // process, which counts as 0.
        commands.close();
        EXPECT_EQ(running ? running->exitCode() : 0, 0);
    }

    /// The answer's lines up to "ok" or an error, without the ad strip's calls.
    std::vector<std::string> ask(const std::string& command) {
        const std::size_t before = running->output().size();
        commands << command << '\n' << std::flush;
        std::vector<std::string> lines;
        // Every try parses the output again from the start of this answer. `getline` hits the end
        // of the text on a line without its newline, so a half-written line is left for the next
        // try. A program that has ended stops the wait, too.
        eventually([&] {
            lines.clear();
            std::istringstream answer(running->output().substr(before));
            for (std::string line; std::getline(answer, line) && !answer.eof();)
                if (!line.ends_with(" java hideAd") && !line.ends_with(" java isConnected"))
                    lines.push_back(line);
            return running->hasEnded() ||
                   (!lines.empty() && (lines.back() == "ok" || lines.back().starts_with("error ")));
        });
        return lines;
    }

    std::string program = fs::read_symlink("/proc/self/exe").replace_filename("playtest");
    ScratchFolder folder;
    std::ofstream commands;
    std::optional<Process> running;
};

TEST_F(Playtest, AnswersEachCommandWithTheEventsSinceTheLast) {
    const std::string here = folder.path();
    writeFile(here + "/config.json", R"({"links": {"developerPage": "https://developer"}})");
    start("--size 384x512 --seed 5 --data-dir " + here + "/data --config " + here + "/config.json");

    EXPECT_THAT(ask("wait 1"), ElementsAre("0.000 scene Splash", "0.000 sound bg_BriskLarder.mp3", "ok"));
    EXPECT_THAT(ask("set FoodIndex 1"), ElementsAre("ok"));
    EXPECT_THAT(ask("open Chocolate_Candy7"), ElementsAre("1.000 scene Chocolate_Candy7", "ok"));
    for (const char* command : {"wait 0.5", "sync", "pause", "resume", "down 350 470", "move 355 475"})
        EXPECT_THAT(ask(command), ElementsAre("ok")) << command;
    // Four frames of a sixtieth after 1.5 seconds; the look that follows is one frame later, at
    // 1.583.
    EXPECT_THAT(ask("up"), ElementsAre("1.567 sound button.mp3", "1.567 java showMoreApps https://developer", "ok"));

    const std::vector<std::string> shown = ask("look");
    const auto backdrop = std::ranges::find(shown, "1.583 sprite 192.00 256.00 384.00 512.00 255 bg.png");
    // Searching only from the backdrop on makes sure that the button is listed after it.
    EXPECT_THAT(std::vector(backdrop, shown.end()), Contains("1.583 sprite 34.00 475.00 50.00 50.00 255 BT_Menu.png"));
    EXPECT_THAT(shown, Not(Contains(HasSubstr("BT_Home.png"))));
    EXPECT_THAT(ask("back"), ElementsAre("1.583 sound button.mp3", "ok"));
    EXPECT_THAT(ask("look"), Contains(HasSubstr(" 180 black_screen.png")));

    EXPECT_THAT(ask("shot " + here + "/a shot.png"), ElementsAre("ok"));
    EXPECT_THAT(Image::load(here + "/a shot.png").value_or(Image{}).size().centre(), IsAt(192, 256));
    EXPECT_TRUE(fs::exists(here + "/data/settings.json"));

    ask("set FoodIndex 2");
    EXPECT_THAT(ask("open Gummy_Candy6"), Contains("1.600 missing story_lolly_7.png"));
}

TEST_F(Playtest, ABadCommandIsAnErrorAndCostsNoTime) {
    start("");
    // Takes the events of the launch out of the way, so that the answers below hold nothing but
    // the error.
    ask("sync");
    for (const char* command : {"", "jump", "open Nowhere", "open", "set Nothing 1", "set FoodIndex 9", "set FoodIndex",
                                "wait -1", "wait soon", "down 1", "down 1 2 3", "up 1", "shot", "shot /dev/null/a.png"})
        EXPECT_THAT(ask(command), ElementsAre(StartsWith("error "))) << command;
    // Still at 0.000, after fourteen refused commands.
    EXPECT_THAT(ask("open LastScreen"), ElementsAre("0.000 scene LastScreen", "ok"));
}

} // namespace
} // namespace larder
