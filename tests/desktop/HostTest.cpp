/*
 * Checks the desktop side from the command line through touches and keys to links and shared
 * pictures. The fixtures record what would otherwise be seen: touches become lists of Felt,
 * messages go into NotingHost, and a script called xdg-open writes its arguments to a file in a
 * scratch home. Members of the fixtures are declared in the order they depend on each other, with
 * the environment set before the window or host that is built under it. Opened programs run on
 * their own, so their traces are polled for.
 */
#include "app/Larder.h"
#include "desktop/CommandLine.h"
#include "desktop/GameWindow.h"
#include "desktop/Process.h"
#include "engine/core/Numbered.h"
#include "engine/scene/Layer.h"
#include "support/DiskRoom.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace larder {
namespace {

namespace fs = std::filesystem;
using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

/// A touch as the game gets it.
struct Felt {
    TouchPhase phase;
    Point at;
    // Tests that use a single unnamed finger leave this out and compare with finger 0.
    int finger = 0;

    friend bool operator==(const Felt&, const Felt&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Felt& felt) {
        return out << "phase " << static_cast<int>(felt.phase) << " of finger " << felt.finger << " at " << felt.at.x
                   << ", " << felt.at.y;
    }
};

/// Sets an environment variable while it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name(name) {
        // The old value is copied before setenv, which may make the pointer from getenv invalid.
        // Being optional, it tells a variable that was unset from one that was set to nothing.
        if (const char* old = std::getenv(name))
            before = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

Size surfaceFor(const char* size) {
    CommandLine given("", "");
    // The first word stands for the program's name, as in argv.
    const std::array words{"game", "--size", size};
    given.parse(words.size(), words.data());
    return given.surface;
}

TEST(CommandLineTest, ASizeIsTwoWholeNumbersOfSaneMeasure) {
    EXPECT_EQ(Box::of(surfaceFor("1080x2340")), Box::of({1080, 2340}));
    EXPECT_EQ(Box::of(surfaceFor("8192x16")), Box::of({8192, 16}));
    // The sides may run from 16 to 8192, so 15 and 8193 fail just outside. 4294968064 is 2^32 +
    // 768 and would pass as 768 if it were cut to 32 bits. "nan", "inf" and "1e3" are things a
    // floating-point parser would take.
    for (const char* wrong : {"", "x", "768", "768x", "x1024", "0x0", "15x1024", "768x8193", "768x-1024", "768.5x1024",
                              "768x1024x2", "768x1024 ", " 768x1024", "nanxinf", "1e3x1e3", "4294968064x1024"})
        EXPECT_THROW(surfaceFor(wrong), std::runtime_error) << wrong;
}

class DragSmootherTest : public testing::Test {
protected:
    // Each call empties the record. The smoother's callback holds this fixture, so it must not
    // outlive the test.
    DragSmoother on(Size surface) {
        felt.clear();
        return {surface, [this](TouchPhase phase, const Touch& t) { felt.push_back({phase, t.at, t.finger}); }};
    }

    std::vector<Felt> felt;
};

TEST_F(DragSmootherTest, AQuickSwipeArrivesInStepsOfSixDesignPointsAtMost) {
    // The step grows with the smaller of the two ratios to 768x1024. 1536x4096 gives 2 and 4, so 6
    // becomes 12; 1024x512 gives 1.33 and 0.5, so it becomes 3.
    for (const auto& [surface, step] : {std::pair{Size{768, 1024}, 6.0f}, {{1536, 4096}, 12.0f}, {{1024, 512}, 3.0f}}) {
        DragSmoother smoother = on(surface);
        // There and back within one frame.
        smoother.touch(Began, {{100, 100}});
        // 300 across and 400 up make 500, and the way back makes it 1000. Looking only at where
        // the finger is at the end of the frame would lose the whole swipe.
        smoother.touch(Moved, {{400, 500}});
        smoother.touch(Ended, {{100, 100}});

        EXPECT_EQ(felt.back(), (Felt{Ended, {100, 100}}));
        // The finger is moved to the place where it lifts before the end is told, so the last
        // stretch isn't skipped.
        EXPECT_EQ(felt[felt.size() - 2], (Felt{Moved, {100, 100}}));
        for (std::size_t next = 1; next < felt.size(); ++next)
            ASSERT_LE((felt[next].at - felt[next - 1].at).length(), step + 0.001f);
        // With a step of 6, each 500 takes 84 moves. Those 168 and the begin and end make 170,
        // against 1000 / 6 + 2, about 168.7.
        EXPECT_NEAR(felt.size(), 1000 / step + 2, 2) << "the whole way, in no more steps than it needs";
    }
}

TEST_F(DragSmootherTest, SlowFingersMoveOnceAFrameEach) {
    DragSmoother smoother = on({768, 1024});
    smoother.touch(Began, {{100, 100}, 1});
    smoother.touch(Began, {{300, 300}, 2});
    // Drops the two begins, so that the record holds moves alone.
    felt.clear();
    // Each finger goes 5 in all, less than the step of 6, so nothing is delivered until the flush.
    for (const float way : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        smoother.touch(Moved, {{100 + way, 100}, 1});
        smoother.touch(Moved, {{300, 300 - way}, 2});
    }
    smoother.flush();
    // The second flush has nothing left to deliver and must not repeat the first.
    smoother.flush();
    EXPECT_THAT(felt, ElementsAre(Felt{Moved, {105, 100}, 1}, Felt{Moved, {300, 295}, 2}));
}

TEST_F(DragSmootherTest, NothingHappensBesideTheSurface) {
    DragSmoother smoother = on({768, 1024});
    // A move without a begin is ignored. So is a finger that went down at x -100, outside the
    // surface, even after it slides in.
    smoother.touch(Moved, {{50, 50}});
    smoother.touch(Began, {{-100, 950}});
    smoother.touch(Moved, {{100, 950}});
    smoother.touch(Ended, {{100, 950}});
    EXPECT_THAT(felt, IsEmpty());

    // A finger that began inside is followed to the edge: its lift at x -100 is held to 0, with a
    // move there first.
    smoother.touch(Began, {{4, 950}});
    smoother.touch(Ended, {{-100, 950}});
    EXPECT_THAT(felt, ElementsAre(Felt{Began, {4, 950}}, Felt{Moved, {0, 950}}, Felt{Ended, {0, 950}}));
}

/// A scene that notes what reaches it.
struct Feeler : Layer {
    void onTouchesBegan(const Touch& touch) override { felt.push_back({Began, touch.at, touch.finger}); }
    void onTouchesMoved(const Touch& touch) override { felt.push_back({Moved, touch.at, touch.finger}); }
    void onTouchesEnded(const Touch& touch) override { felt.push_back({Ended, touch.at, touch.finger}); }
    void onKeyReleased() override { ++backKeys; }

    std::vector<Felt> felt;
    int backKeys = 0;
};

/// A window on no screen, for the input that a virtual screen can't give.
class GameWindowTest : public testing::Test {
protected:
    GameWindowTest() {
        // The members are all built by now, so the stage has a window to show the scene in. The
        // listener must be on for the scene to get touches.
        feeler->touchListener.enabled = true;
        stage().showScene(feeler);
        window.frame(0);
    }

    void send(std::initializer_list<SDL_Event> events) {
        // Copied because the list's elements are const and SDL_PushEvent wants a pointer it may
        // write through. SDL keeps its own copy in the queue, which the frame then works through.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        window.frame(0);
    }

    // SDL reads its driver names from the environment when it starts, so both variables come
    // before the window.
    Variable video{"SDL_VIDEODRIVER", "offscreen"};
    Variable sound{"SDL_AUDIODRIVER", "dummy"};
    ScratchFolder data;
    GameWindow window{{.surface = {256, 512}, .dataFolder = data.path()}};
    std::shared_ptr<Feeler> feeler = std::make_shared<Feeler>();
};

TEST_F(GameWindowTest, FingersOnATouchScreenAreTouchesOfTheirOwn) {
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        return SDL_Event{.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    };
    // SDL gives fingers as fractions with y running down, while the scene's y runs up. On 256x512,
    // a quarter and a quarter become 64 and 512 - 128 = 384.
    send({finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), finger(SDL_FINGERDOWN, 8, 0.5f, 0.75f),
          finger(SDL_FINGERMOTION, 8, 129.0f / 256, 0.75f), finger(SDL_FINGERUP, 7, 0.25f, 0.25f)});
    // Finger 8 moved before finger 7 lifted, but its move is felt last: a short move waits for the
    // end of the frame, while a lift is passed on at once.
    EXPECT_THAT(feeler->felt, ElementsAre(Felt{Began, {64, 384}, 7}, Felt{Began, {128, 128}, 8},
                                          Felt{Ended, {64, 384}, 7}, Felt{Moved, {129, 128}, 8}));
}

TEST_F(GameWindowTest, OtherKeysAndButtonsAreNotDelivered) {
    const auto key = [](Uint32 type, SDL_Keycode code) {
        return SDL_Event{.key = {.type = type, .keysym = {.sym = code}}};
    };
    const SDL_Event rightClick{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 50, .y = 50}};
    // Escape counts when it is released, so pressing it down adds nothing here.
    send({key(SDL_KEYUP, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_RETURN), key(SDL_KEYDOWN, SDLK_ESCAPE), rightClick});
    EXPECT_EQ(feeler->backKeys, 0);
    EXPECT_THAT(feeler->felt, IsEmpty());
    send({key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_EQ(feeler->backKeys, 1);
}

/// Notes its messages in place of showing them.
struct NotingHost : DesktopHost {
    using DesktopHost::DesktopHost;
    void showMessage(const std::string& title, const std::string& text) override {
        messages.push_back(title + ": " + text);
    }

    std::vector<std::string> messages;
};

/// A desktop whose opener notes what it was given, and stays open as long as the test's home is there.
class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() {
        const fs::path opener = home.path() / "xdg-open";
        // Each argument goes on a line of its own. The script then keeps running, so a host that
        // waited for its program to finish would hang the test.
        writeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$HOME/opened\"\n"
                          "while [ -d \"$HOME\" ]; do sleep 0.1; done\n");
        // A search of PATH passes over a file that can't be executed.
        fs::permissions(opener, fs::perms::owner_all);
    }

    bool opens(const std::string& target) {
        // The file may not exist at first, which counts as not yet. Asking for the line's end as
        // well keeps a half-written line from passing.
        return eventually([&] { return readFile(home.path() / "opened").value_or("").ends_with(target + "\n"); });
    }

    // Comes first because the variables below are made from its path.
    ScratchFolder home;
    Variable homeVariable{"HOME", home.path()};
    Variable configVariable{"XDG_CONFIG_HOME", home.path()};
    Variable picturesVariable{"XDG_PICTURES_DIR", ""};
    // The scratch home stands first, so its xdg-open is found before the system's. The other
    // folders are for the tools the script calls.
    Variable pathVariable{"PATH", home.path().string() + ":/usr/bin:/bin"};
    // The host's clock reads this, so a test lets time pass by adding to it instead of sleeping.
    DesktopHost::Clock::time_point now;
    NotingHost host{Config{}, [this] { return now; }};
};

TEST_F(DesktopHostTest, ALinkReachesTheBrowserUntouchedAndIsNotWaitedFor) {
    // Each of these characters means something to a shell. The link has to arrive as one argument
    // with nothing expanded.
    const std::string link = "https://example.org/?a=$(id)&b=`id`;'\"*";
    host.openUrl(link);
    EXPECT_TRUE(opens(link));
}

TEST_F(DesktopHostTest, PressingAgainKeepsNoSecondCopyAndStartsNoSecondProgramUntilAfterAPause) {
    using namespace std::chrono_literals;
    const fs::path photo = home.path() / "photo.jpg";
    const std::string copy = home.path() / "Pictures/brisk-larder-1.jpg";
    const std::string link = "https://example.org";
    writeFile(photo, "chocolate");
    std::string expected;
    // Photos are pressed at seconds 0 to 7 and links at 8 to 15, and the second burst starts at
    // 26. Each run of eight opens its target once, and the pause between the bursts lets it open
    // again.
    for (int burst = 0; burst < 2; ++burst, now += 10s) {
        for (int press = 0; press < 8; ++press, now += 1s)
            host.sharePicture(photo);
        ASSERT_TRUE(opens(copy));
        for (int press = 0; press < 8; ++press, now += 1s)
            host.openUrl(link);
        ASSERT_TRUE(opens(link));
        expected.append(copy).append("\n").append(link).append("\n");
    }
    // A new link is opened without delay and closes the record, which is then compared whole, so
    // an extra opening among the earlier ones would show.
    host.openUrl("https://last");
    ASSERT_TRUE(opens("https://last"));
    EXPECT_EQ(readFile(home.path() / "opened"), expected + "https://last\n");
    // The bytes were the same each time, so the second burst opened the first copy again and made
    // no other.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path() / "Pictures"), {}), 1);
}

TEST_F(DesktopHostTest, SharingOpensANewCopyInThePicturesFolder) {
    const fs::path photo = home.path() / "photo.jpg";
    const auto share = [&](const std::string& bytes, const char* copy) {
        writeFile(photo, bytes);
        host.sharePicture(photo);
        // Read without polling: the copy must be complete when sharePicture returns. Only the
        // opener is waited for.
        ASSERT_EQ(readFile(home.path() / copy), bytes);
        EXPECT_TRUE(opens(home.path() / copy));
    };
    host.sharePicture(photo);
    EXPECT_FALSE(fs::exists(home.path() / "Pictures")) << "there is no photo yet";

    share("chocolate", "Pictures/brisk-larder-1.jpg");
    // Other bytes get the next number, and the first copy stays as it was.
    share("gummy", "Pictures/brisk-larder-2.jpg");
    EXPECT_EQ(readFile(home.path() / "Pictures/brisk-larder-1.jpg"), "chocolate");

    const fs::path list = home.path() / "user-dirs.dirs";
    // The entry for pictures has to be picked out from another, its $HOME filled in and its space
    // kept. Numbers are counted in each folder, so this one begins at 1.
    writeFile(list, "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
    share("lollipop", "Meine Bilder/brisk-larder-1.jpg");

    // A list of folders that can't be read is passed over, and holds nothing up.
    const std::vector<std::pair<const char*, std::function<void()>>> spoilt{
        {"a pipe", [&] { ASSERT_EQ(mkfifo(list.c_str(), 0600), 0); }},
        {"a link to endless zeros", [&] { fs::create_symlink("/dev/zero", list); }},
        {"a file far too large",
         [&] { writeFile(list, std::string(100000, '\n') + "XDG_PICTURES_DIR=\"$HOME/Far\"\n"); }},
    };
    // With the list passed over, copies go back to Pictures, which already holds numbers 1 and 2.
    int copy = 3;
    // Opening a pipe that nobody writes to blocks, and /dev/zero has no end, so a plain read of
    // either would never come back.
    for (const auto& [name, spoil] : spoilt) {
        SCOPED_TRACE(name);
        // The previous list has to go first: mkfifo and create_symlink fail on a name that is
        // taken, and writing through the link would end up in /dev/zero.
        fs::remove(list);
        spoil();
        // The name serves as the picture's bytes, so each round is a new picture and gets a new
        // copy.
        share(name, engine::numbered("Pictures/brisk-larder-%d.jpg", copy++).c_str());
    }
}

TEST_F(DesktopHostTest, APictureThatCantBeKeptSaysWhereAndWhyAndLeavesNothingBehind) {
    const fs::path photo = home.path() / "photo.jpg";
    const fs::path pictures = home.path() / "Pictures";
    host.sharePicture(photo);
    EXPECT_THAT(host.messages, ElementsAre("The picture was not kept: There is no picture of the candy to share: it "
                                           "could not be kept in " +
                                           home.path().string() + "."));

    writeFile(photo, "chocolate");
    // Each case holds a way to spoil the folder, the reason the message must end with, and the
    // room for writing. In the second, "chocolate" has 9 bytes and only 4 fit.
    const std::vector<std::tuple<std::function<void()>, std::string, rlim_t>> cases{
        {[&] { writeFile(pictures, "a file"); }, ": Not a directory.", RLIM_INFINITY},
        {[&] { fs::create_directory(pictures); }, ": File too large.", 4},
    };
    for (const auto& [spoil, why, room] : cases) {
        host.messages.clear();
        // Clears the file or folder of the case before, so that spoil can put its own there.
        fs::remove_all(pictures);
        spoil();
        // Taken after the spoiling, so that only what sharePicture leaves behind can make a
        // difference.
        const std::set<fs::path> before(fs::directory_iterator(home.path()), {});
        {
            // The limit is in a block of its own so that it covers the sharing and nothing after
            // it.
            const DiskRoom disk(room);
            host.sharePicture(photo);
        }
        ASSERT_THAT(host.messages, ElementsAre(testing::StartsWith("The picture was not kept: The picture could not be "
                                                                   "put in " +
                                                                   pictures.string() + ": ")));
        EXPECT_THAT(host.messages[0], testing::EndsWith(why));
        EXPECT_FALSE(fs::exists(home.path() / "opened"));
        EXPECT_EQ(std::set<fs::path>(fs::directory_iterator(home.path()), {}), before);
        EXPECT_FALSE(fs::exists(pictures / "brisk-larder-1.jpg")) << "no half-written copy";
        // In the first case the path is a file, and for a file is_empty would ask about its size,
        // so the kind is checked first.
        EXPECT_TRUE(!fs::is_directory(pictures) || fs::is_empty(pictures)) << "no draft left";
    }
}

} // namespace
} // namespace larder
