/*
 * Makes candies from end to end through simulated play and checks what the game leaves behind. A
 * parameterised test runs the candy table on three surfaces, compares the scenes visited with the
 * table's steps, and compares the saved photo with the surface. A second test plays with almost no
 * room on the disk. The last one goes through the same table and looks for kinds of draw that the
 * splash had not yet met.
 */
#include "support/GameTest.h"

#include "support/DiskRoom.h"

#include "app/Stored.h"
#include "engine/gfx/Display.h"
#include "support/Matchers.h"

#include <SDL_pixels.h>

#include <sstream>

namespace larder {
namespace {

struct Candy {
    const char* name;
    int food;
    std::vector<std::string> steps;
};

// The order of the steps counts, because the visited scenes are compared one by one with it.
// Gummy_Candy3_1 is a scene of its own between 3 and 4.
const std::vector<Candy> kCandies{
    {"Chocolate",
     kChocolateCandy,
     {"Chocolate_Candy1", "Chocolate_Candy2", "Chocolate_Candy3", "Chocolate_Candy4", "Chocolate_Candy5",
      "Chocolate_Candy6", "Chocolate_Candy7"}},
    {"Gummy",
     kGummyCandy,
     {"Gummy_Candy1", "Gummy_Candy2", "Gummy_Candy3", "Gummy_Candy3_1", "Gummy_Candy4", "Gummy_Candy5",
      "Gummy_Candy6"}},
    {"Lollipop",
     kLollipop,
     {"LollyPop_Level_1", "LollyPop_Level_2", "LollyPop_Level_3", "LollyPop_Level_4", "LollyPop_Level_5",
      "LollyPop_Level_6"}},
};

class PlayThrough : public GameTest, public testing::WithParamInterface<std::tuple<Candy, Size>> {};

TEST_P(PlayThrough, FromTheSplashToThePhotoByTouchesAlone) {
    const auto& [candy, surface] = GetParam();
    launch(surface);
    player->wishes = {.chocolate = 7, .colour = 7, .shape = 5, .decoration = 9};
    ASSERT_TRUE(player->finishScene());
    ASSERT_TRUE(player->makeCandy(candy.food)) << "stuck in " << harness->scene();

    // Chocolate has seven steps, so ten scenes are expected: the splash, level select, the seven
    // and the last screen. A scene entered twice fails the comparison too.
    std::vector<std::string> expected{"Splash", "LevelSelect"};
    expected.insert(expected.end(), candy.steps.begin(), candy.steps.end());
    expected.emplace_back("LastScreen");
    std::vector<std::string> visited;
    for (const Event& event : harness->events)
        if (event.kind == "scene")
            visited.push_back(event.subject);
    EXPECT_EQ(visited, expected);

    harness->wait(1);
    EXPECT_TRUE(player->sees(kPhotoFile));
    EXPECT_FALSE(audio().isAnyEffectLooping());
    const std::optional<Image> photo = Image::load(data.path() / kPhotoFile);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size().width, surface.width);
    EXPECT_EQ(photo->size().height, surface.height);
}

INSTANTIATE_TEST_SUITE_P(EveryCandy, PlayThrough,
                         testing::Combine(testing::ValuesIn(kCandies),
                                          testing::Values(kTablet, kPhone, kLandscapeTablet)),
                         [](const auto& test) {
                             // The width is what tells the surfaces apart in the name. GoogleTest
                             // refuses duplicate names, so a new surface needs a width of its own.
                             return std::get<0>(test.param).name +
                                    std::to_string(static_cast<int>(std::get<1>(test.param).width));
                         });

TEST_F(GameTest, ADataFolderWithNoRoomForThePhotoStillShowsTheCandy) {
    constexpr Colour kEarlierCandy = Colour::rgb(0x20c040);
    const std::filesystem::path photo = data.path() / kPhotoFile;
    Image{8, 8, std::vector(64, kEarlierCandy)}.saveJpeg(photo);
    // Made after the earlier photo is on disk, as that save needs room itself, and before the
    // launch, so that it covers the whole game. It stays in force until the test ends.
    const DiskRoom room(kRoomForTheSettingsAlone);
    launch();
    ASSERT_TRUE(player->makeCandy(kChocolateCandy)) << "stuck in " << harness->scene();

    harness->wait(1);
    EXPECT_TRUE(player->sees(kPhotoFile));
    EXPECT_THAT(harness->shot().at(384, 512), testing::Not(LooksLike(kEarlierCandy)));
    EXPECT_FALSE(std::filesystem::exists(photo)) << "nobody shares an earlier candy";
}

std::string describe(const DrawKind& kind) {
    std::ostringstream text;
    // A format of 0 stands for a draw without a texture. std::hex stays in force on the stream, so
    // the blend comes last, after the filter has been written in decimal.
    text << (kind.intoTexture ? "into a texture: " : "on the window: ")
         << (kind.format != 0 ? SDL_GetPixelFormatName(kind.format) : "plain colour")
         << (kind.widthIsPowerOfTwo ? ", width a power of two" : "")
         << (kind.heightIsPowerOfTwo ? ", height a power of two" : "") << ", filter " << kind.filter << ", blend "
         << std::hex << kind.blend;
    return text.str();
}

// The driver builds a program for each kind of draw the first time that it meets it, which takes longer than a frame.
TEST(FirstDraws, EveryKindOfDrawIsMadeWhileTheLoadingBarRuns) {
    Harness harness;
    Cook cook(harness);
    harness.onFrame = [&harness](double) { harness.engine().draw(); };
    ASSERT_TRUE(cook.finishScene());
    ASSERT_EQ(harness.scene(), "LevelSelect");
    EXPECT_FALSE(display().isWarmingUp());
    // A copy, so the draws made while the candies are cooked cannot slip into it. The loop at the
    // end looks up each kind met by then in this earlier set.
    const DrawKinds warmed = display().kindsDrawn();

    for (const Candy& candy : kCandies) {
        cook.wishes.food = candy.food;
        ASSERT_TRUE(cook.makeCandy(candy.food)) << "stuck in " << harness.scene();
        harness.wait(2);
        ASSERT_TRUE(cook.finishScene());
    }
    for (const DrawKind& kind : display().kindsDrawn())
        EXPECT_TRUE(warmed.contains(kind)) << "met only after the splash, " << describe(kind);
}

} // namespace
} // namespace larder
