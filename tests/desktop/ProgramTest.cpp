// The real programs, started as a user would start them.

#include "desktop/Process.h"
#include "engine/core/Geometry.h"

#include <gmock/gmock.h>

#include <regex>

namespace larder {
namespace {

namespace fs = std::filesystem;
using engine::Point;
using testing::HasSubstr;
using testing::Not;
using Words = Process::Words;

// Linux keeps a link to the running binary here, so the folder is found whatever the working
// directory is. The game and `playtest` are looked for beside the test binary.
const fs::path kBuildFolder = fs::read_symlink("/proc/self/exe").parent_path();
const std::string kGame = kBuildFolder / "brisk-larder";
const fs::path kSourceFolder = LARDER_SOURCE_FOLDER;

// Takes its left side by value and appends to that copy, so a chain such as `words + more +
// command` leaves the named operands as they were.
Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Every program gets a home of its own, and neither the developer's display nor their sound card.
class ProgramTest : public testing::Test {
protected:
    // Puts `env` in front of the command, which sets the scene and then turns into the program
    // itself. The process id stays the same, so a signal sent to the Process reaches the program
    // and not a wrapper. Relative file names in a command are looked up in the home, because of
    // `--chdir`.
    Words atHome(const Words& command) const {
        Words words{"env", "--chdir", home.path()};
        for (const char* variable :
             {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR", "XDG_DATA_HOME"})
            words.push_back(std::string("--unset=") + variable);
        // The command comes last, so it may begin with NAME=value words of its own. `env` takes
        // these up to the first word without an equals sign, and a later one wins:
        // "SDL_AUDIODRIVER=alsa" in a command replaces the dummy set here.
        return words + Words{"HOME=" + home.path().string(), "SDL_AUDIODRIVER=dummy"} + command;
    }

    // gtest makes a new fixture for each test, so no settings pass from one test to the next.
    ScratchFolder home;
};

TEST_F(ProgramTest, BadInputGivesOneClearLineAndFails) {
    engine::writeFile(home.path() / "broken.json", "{\"service\": ");
    // A gigabyte, which it doesn't take the time or the memory to read.
    engine::writeFile(home.path() / "huge.json", "");
    // Stretching an empty file leaves a hole, so this takes next to no space on the disk. 1 << 30
    // is 1073741824, the number that the complaint has to name.
    fs::resize_file(home.path() / "huge.json", std::uintmax_t{1} << 30);
    const std::string playtest = kBuildFolder / "playtest";
    // Each command goes with a part of the complaint it must cause. The size with a line break in
    // it checks that an argument quoted in the message can't split it into two lines.
    const std::vector<std::pair<Words, std::string>> cases{
        {{kGame, "--sise", "768x1024"}, "--sise"},
        {{kGame, "--size"}, "--size"},
        {{kGame, "--size", "768\nx1024"}, "--size wants WxH"},
        {{kGame, "--config", "absent.json"}, "absent.json"},
        {{kGame, "--config", "broken.json"}, "broken.json is not JSON"},
        {{kGame, "--config", "huge.json"}, "huge.json holds 1073741824 bytes"},
        // With no sound card either, about which ALSA has much to say.
        {{"SDL_AUDIODRIVER=alsa", "AUDIODEV=absent", kGame}, "no usable display"},
        {{"DISPLAY=:nowhere", kGame}, "no usable display"},
        {{"SDL_VIDEODRIVER=x11", kGame}, "no usable display"},
        {{"SDL_VIDEODRIVER=dummy", kGame}, "could not open a window"},
        {{playtest, "--size", "768x1024px"}, "--size wants WxH"},
        {{playtest, "--seed", "many"}, "--seed"},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(testing::PrintToString(command));
        Process program(atHome(command));
        // Comes before the output is read, since the output is complete only once the program has
        // ended.
        EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
        EXPECT_THAT(program.output(), HasSubstr(complaint));
        // The pattern has to match the whole output and not a part of it. With one line break
        // allowed, at the very end, a second line from the program or from a library fails the
        // test.
        EXPECT_THAT(program.output(), testing::MatchesRegex("(brisk-larder|playtest): [^\n]+\n"));
    }
}

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, answer] : {std::pair{"--help", "--fullscreen"}, {"--version", "Brisk Larder 1."}}) {
        Process game(atHome({kGame, option}));
        EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
        EXPECT_THAT(game.output(), HasSubstr(answer));
    }
    // Neither option may leave anything behind, such as a settings file.
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(ProgramTest, IsQuietAndKeepsItsSettingsInTheUsersDataFolder) {
    const fs::path share = home.path() / "share";
    // Three ways to the data folder: the default below HOME, XDG_DATA_HOME, and the option.
    // "near/by" is relative and two folders deep, neither of which exists yet, so it has to be
    // created below the working directory.
    const std::vector<std::pair<Words, fs::path>> cases{
        {{kGame}, home.path() / ".local/share/brisk-larder"},
        {{"XDG_DATA_HOME=" + share.string(), kGame}, share / "brisk-larder"},
        {{kGame, "--data-dir", "near/by"}, home.path() / "near/by"},
    };
    for (const auto& [command, folder] : cases) {
        // The video driver stands before the case's own words, because `env` stops taking
        // variables at the program's name.
        Process game(atHome(Words{"SDL_VIDEODRIVER=offscreen"} + command));
        const fs::path settings = folder / "settings.json";
        // The settings file shows that the game is up and can be interrupted. Asking for the end
        // too keeps a game that fails at once from using up the whole patience.
        eventually([&] { return fs::exists(settings) || game.hasEnded(); });
        EXPECT_TRUE(fs::exists(settings)) << settings;
        game.send(SIGINT);
        // A game that the signal killed would give -2 here, so success means that it caught SIGINT
        // and left in good order.
        EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
        EXPECT_EQ(game.output(), "");
    }
}

TEST_F(ProgramTest, TheInstalledGameStartsFromAnyFolderAndOutlivesAClearedDataFolder) {
    // For one user, where the data folder is the install's own share/brisk-larder.
    const fs::path prefix = home.path() / ".local";
    // Runs without atHome(), so cmake sees the environment of the tests. The prefix is what leads
    // the files into the scratch home.
    Process install({"cmake", "--install", kBuildFolder, "--prefix", prefix});
    ASSERT_EQ(install.exitCode(), EXIT_SUCCESS) << install.output();

    const std::string program = prefix / "bin/brisk-larder";
    const fs::path share = prefix / "share";
    const fs::path dataFolder = share / "brisk-larder";
    // The menu entry has to name the program by its full path, as the prefix's bin folder need not
    // be on the PATH. The quotes keep a path with spaces in one piece.
    EXPECT_THAT(engine::readFile(share / "applications/brisk-larder.desktop").value_or(""),
                HasSubstr("Exec=\"" + program + "\"\nIcon=brisk-larder\n"));
    EXPECT_TRUE(fs::exists(share / "icons/hicolor/256x256/apps/brisk-larder.png"));
    EXPECT_FALSE(fs::exists(dataFolder)) << "the player's folder is for the player's files";
    const std::set<fs::path> buildFiles{"CMakeFiles", "cmake_install.cmake", "CTestTestfile.cmake", ".baked.json"};
    // The two sides must differ, so a file is either installed or one of the build's own, never
    // both or neither. A picture gives true and false, "CMakeFiles" gives false and true; a
    // resource that was forgotten gives false twice and fails.
    for (const fs::path& file : fs::directory_iterator(kBuildFolder / "resources"))
        EXPECT_NE(fs::exists(share / "games/brisk-larder" / file.filename()), buildFiles.contains(file.filename()))
            << file;

    // The first round ends by deleting the data folder, so the second has to create it again.
    for (const char* start : {"first", "after the data folder was cleared"}) {
        SCOPED_TRACE(start);
        Process game(atHome({"SDL_VIDEODRIVER=offscreen", program, "--verbose"}));
        // By the time this sound is logged the game has come far enough for missing resources to
        // show in the log, which is searched below.
        EXPECT_TRUE(game.waitFor("Sound bg_BriskLarder.mp3"));
        game.send(SIGTERM);
        EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
        EXPECT_THAT(game.output(), Not(HasSubstr("Missing")));
        EXPECT_TRUE(fs::exists(dataFolder / "settings.json"));
        // Comes after exitCode(), when the game can no longer write into the folder.
        fs::remove_all(dataFolder);
    }
}

TEST_F(ProgramTest, CheckAsksForNoPackageThatItHasAnother) {
    // Every package is installed but those named in "absent", and of those only the ones in "available" can be had.
    // Formatting fails, so that the check stops there.
    const fs::path standIns = home.path() / "bin";
    fs::create_directory(standIns);
    // Shell scripts that take the place of the real tools. `dpkg-query` calls a package installed
    // unless "absent" lists it. `apt-get` notes its arguments in "asked" and fails with 100 at a
    // package that "available" lacks. `sudo` just runs what it is given, so nothing here needs or
    // uses root.
    const std::vector<std::pair<std::string, std::string>> programs{
        {"dpkg-query", R"(for word; do grep -qxF -- "$word" "$HOME/absent" || echo "installed $word"; done)"},
        {"apt-get", R"(echo "$*" >> "$HOME/asked"
            for word; do
                case $word in install|update|-*) ;; *) grep -qxF -- "$word" "$HOME/available" || exit 100 ;; esac
            done)"},
        {"sudo", R"(exec "$@")"},
        {"clang-format-14", "exit 1"},
        {"cmake", "exit 1"},
    };
    for (const auto& [name, body] : programs) {
        engine::writeFile(standIns / name, "#!/bin/sh\n" + body + "\n");
        // A script without the execute permission would be passed over in the PATH, and the real
        // tool found instead.
        fs::permissions(standIns / name, fs::perms::owner_all);
    }

    // What "asked" holds after one attempt, a line for each call of `apt-get`: first "update",
    // then the install with its options and the package.
    const auto installs = [](const std::string& package) {
        return "update\ninstall --yes --no-install-recommends " + package + "\n";
    };
    // The first two are file contents with one package to a line, since `grep -x` compares whole
    // lines. The third is the expected record of calls.
    struct Case {
        std::string absent;
        std::string available;
        std::string asked;
    };
    // In the first case version 22 is missing but the others count as installed, so nothing is
    // asked for. In the second just xvfb is fetched. In the third 22 and 19 are both missing: 22
    // is tried first, can't be had, and a second attempt gets 19.
    const std::vector<Case> cases{
        {"clang-tidy-22\n", "clang-tidy-22\n", ""},
        {"clang-tidy-22\nxvfb\n", "xvfb\n", installs("xvfb")},
        {"clang-tidy-22\nclang-tidy-19\n", "clang-tidy-19\n", installs("clang-tidy-22") + installs("clang-tidy-19")},
    };
    for (const auto& [absent, available, asked] : cases) {
        SCOPED_TRACE(absent);
        engine::writeFile(home.path() / "absent", absent);
        engine::writeFile(home.path() / "available", available);
        fs::remove(home.path() / "asked");
        Process check(atHome({"PATH=" + standIns.string() + ":/usr/bin:/bin", kSourceFolder / "check"}));
        EXPECT_NE(check.exitCode(), EXIT_SUCCESS);
        // Reaching this heading shows that the check got past its packages, and that the failure
        // is the one from formatting.
        EXPECT_THAT(check.output(), HasSubstr("== Format"));
        EXPECT_EQ(engine::readFile(home.path() / "asked").value_or(""), asked);
    }
}

/// The game in a real window on a virtual screen, worked with a real mouse and keyboard. The game's clock slows down
/// on a loaded machine, so the test never counts seconds: it tries each thing until the log shows that it worked.
class WindowTest : public ProgramTest {
protected:
    // Brings up the screen, then the game, and leaves the window's id in `window` for the later
    // commands. It returns nothing because gtest's ASSERT macros need that, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop when it fails.
    void start(int colourBits) {
        ASSERT_NO_FATAL_FAILURE(startScreen(colourBits));
        game.emplace(atHome({display, kGame, "--verbose"}));
        ASSERT_TRUE(game->waitFor("Scene Splash"));
        // `--sync` waits until such a window exists. Reading the id through a stream drops the
        // line break after it.
        std::istringstream(xdotool({"search", "--sync", "--name", "^Brisk Larder$"})) >> window;
        EXPECT_THAT(xdotool({"getwindowgeometry", window}), HasSubstr("414x552")) << "fitted to the screen";
        // Puts the window in the corner of the screen, so that window and screen coordinates
        // agree, and gives it the size that mouseTo() reckons with. No window manager runs here,
        // so the keyboard focus has to be given by hand.
        xdotool({"windowmove", window, "0", "0", "windowsize", "--sync", window, "784", "512", "windowfocus", window});
    }

    // Xvfb picks a free display number itself and prints it on its standard output once it is
    // ready, so test runs side by side don't fight over a number.
    void startScreen(int colourBits) {
        screen.emplace(
            Words{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x" + std::to_string(colourBits)});
        std::string number;
        ASSERT_TRUE(eventually([&] {
            std::istringstream lines(screen->output());
            // A line that ends in eof has no line break yet and may be half written: "9" could
            // become "99". It is left for the next look.
            while (std::getline(lines, number) && !lines.eof())
                if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
                    return true;
            return screen->hasEnded();
        }));
        ASSERT_FALSE(screen->hasEnded()) << screen->output();
        display = "DISPLAY=:" + number;
    }

    // Runs before the members are destroyed, so the game's output can still be read.
    void TearDown() override {
        if (HasFailure() && game)
            std::cout << "The game's log:\n" << game->output();
    }

    std::string xdotool(const Words& commands) { return run(Words{"xdotool"} + commands); }
    // Waits for the tool to end, so that its output is complete and its effect on the window has
    // been asked for before the next command.
    std::string run(const Words& command) {
        Process tool(atHome(Words{display} + command));
        tool.exitCode();
        return tool.output();
    }

    /// In a window of 784 x 512 the surface shows at half its size, between bars 200 wide.
    static Words mouseTo(Point at) {
        // The surface counts y upwards and the screen downwards. The point 380, 370 becomes 200 +
        // 190 = 390 across and 512 - 185 = 327 down.
        return {"mousemove", std::to_string(200 + static_cast<int>(at.x) / 2),
                std::to_string(512 - static_cast<int>(at.y) / 2)};
    }
    static Words click(Point at) { return mouseTo(at) + Words{"click", "1"}; }
    static Words swipe(Point from, Point to) {
        return mouseTo(from) + Words{"mousedown", "1"} + mouseTo(to) + Words{"mouseup", "1"};
    }

    // Sends the commands again each round and gives the log 300 ms to show the text. The whole log
    // is searched, so the text must be one that wasn't logged before the call. A game that has
    // ended stops the rounds, and the answer is then whether the text was printed.
    bool repeatUntil(const Words& commands, std::string_view logged) {
        eventually([&] {
            xdotool(commands);
            return game->waitFor(logged, std::chrono::milliseconds(300)) || game->hasEnded();
        });
        return game->printed(logged);
    }

    // Declared before the game, so it is destroyed after it: the game still has its screen while
    // it is being ended.
    std::optional<Process> screen;
    std::optional<Process> game;
    std::string display;
    std::string window;
};

TEST_F(WindowTest, AMouseGoesFromTheSplashToAFirstPour) {
    // Points on the game's surface, with y upwards, which click() and swipe() turn into places on
    // the screen.
    constexpr Point kPlayButton{380, 370};
    constexpr Point kLollipopSign{600, 620};
    constexpr Point kJug{650, 785};
    constexpr Point kFarBeyondTheBowl{10, 400};
    ASSERT_NO_FATAL_FAILURE(start(24));

    ASSERT_TRUE(repeatUntil(click(kPlayButton), "Scene LevelSelect"));
    ASSERT_TRUE(repeatUntil(click(kLollipopSign), "Scene LollyPop_Level_1"));
    // The mouse jumps in one move, so the jug only meets the bowl if the host fills in the way.
    ASSERT_TRUE(repeatUntil(swipe(kJug, kFarBeyondTheBowl), "Sound pouring_juice.mp3"));

    game->send(SIGTERM);
    EXPECT_EQ(game->exitCode(), EXIT_SUCCESS);
    EXPECT_THAT(game->output(), Not(HasSubstr("Missing")));
}

// On a screen of 16 bits, which lacks the surface that the game asks for.
TEST_F(WindowTest, ComesBackFromBeingMinimisedAndQuitsThroughEscape) {
    constexpr Point kYesButton{294, 392};
    ASSERT_NO_FATAL_FAILURE(start(16));

    xdotool({"windowunmap", window});
    ASSERT_TRUE(game->waitFor("Minimised"));
    // The focus is given anew, because X takes it from a window that is unmapped.
    xdotool({"windowmap", "--sync", window, "windowfocus", window});
    ASSERT_TRUE(game->waitFor("Restored"));

    ASSERT_TRUE(repeatUntil({"key", "Escape"}, "ex-init2"));
    // Sent once and not through repeatUntil(), as the game is to end on it. exitCode() then does
    // the waiting.
    xdotool(click(kYesButton));
    EXPECT_EQ(game->exitCode(), EXIT_SUCCESS);
}

TEST_F(WindowTest, AStartThatFailsSaysWhyInABoxWhenThereIsNoTerminalToSayItOn) {
    ASSERT_NO_FATAL_FAILURE(startScreen(24));
    const Words failing{display, kGame, "--config", "absent.json"};
    const std::string complaint = "brisk-larder: can't read the config file absent.json";
    // `script` gives the game a terminal of its own, and hands the command to a shell.
    std::string commandLine;
    // Wraps each word in single quotes for the shell, and turns a quote inside a word into '\'' so
    // that it can't end the word: it's becomes 'it'\''s'.
    for (const std::string& word : Words{"env"} + failing)
        commandLine += " '" + std::regex_replace(word, std::regex("'"), R"('\'')") + "'";
    // `--return` passes on the exit code of the command instead of that of `script`, and the
    // typescript goes to /dev/null.
    Process onATerminal(atHome({"script", "--quiet", "--return", "--command", commandLine, "/dev/null"}));
    EXPECT_EQ(onATerminal.exitCode(), EXIT_FAILURE) << "it ends without a box to close";
    EXPECT_THAT(onATerminal.output(), HasSubstr(complaint));

    // Here the output goes to a file and not to a terminal, so the box has to appear. Using `game`
    // lets TearDown() show the log if the test fails.
    game.emplace(atHome(failing));
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    // Looks for the box's title in the list of all windows and reads its place and size into the
    // four variables above. It answers no while the box isn't there or its numbers can't be read.
    const auto findBox = [&] {
        std::istringstream windows(run({"xwininfo", "-root", "-tree"}));
        for (std::string line; std::getline(windows, line);)
            if (const std::size_t title = line.find("\"Brisk Larder could not start\": ()");
                title != std::string::npos) {
                // Such as 338x100+231+166.
                std::istringstream geometry(line.substr(line.find("()", title) + 2));
                // Takes up the x between width and height. The offsets need nothing like it, since
                // reading an int accepts the plus sign: 338x100+231+166 gives 338, 100, 231 and
                // 166.
                char cross = 0;
                return static_cast<bool>(geometry >> width >> cross >> height >> left >> top);
            }
        return false;
    };
    ASSERT_TRUE(eventually([&] { return findBox() || game->hasEnded(); }));
    ASSERT_FALSE(game->hasEnded()) << game->output();
    EXPECT_EQ(game->output(), complaint + "\n");

    // Return presses the box's one button. The box may still be moving into its place, so it is looked for each time.
    eventually([&] {
        // Points at the middle of the box, for the example above at 231 + 169 = 400 and 166 + 50 =
        // 216, and presses the key there.
        if (findBox())
            xdotool({"mousemove", std::to_string(left + width / 2), std::to_string(top + height / 2), "key", "Return"});
        return game->hasEnded();
    });
    EXPECT_EQ(game->exitCode(), EXIT_FAILURE);
}

} // namespace
} // namespace larder
