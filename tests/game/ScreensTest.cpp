/*
 * Drives the game's splash, level map and last screen, plus the ad strip and sound switch that
 * several screens share, through simulated touches, the back key and a controlled clock. A test
 * launches the game on a surface, opens a scene, waits to a chosen second and acts; it then checks
 * what is drawn and what was recorded as sounds, scene changes, Java calls, log lines or opened
 * links. Order matters: mark() and click() start the record afresh, so times from when() and exact
 * lists count from the latest of them. Settings outlive launch(), which lets it stand for a
 * restart.
 */
#include "support/ScreenTest.h"

#include "app/NativeMethods.h"

namespace larder {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using SplashScreen = ScreenTest;

TEST_F(SplashScreen, LoadsForTenSecondsAndThenBringsEverythingIn) {
    launch(kPhone);
    // Positions are given on the 768 by 1024 design and stretched separately along each axis, so x
    // = 389 is expected at about 547 and y = 699 at about 1597.
    const auto onPhone = [](float x, float y) { return IsAt(x * 1080 / 768, y * 2340 / 1024); };
    harness->wait(5);
    // Five of the ten loading seconds have passed, so the bar must be at half its full width,
    // which is itself scaled to the phone.
    EXPECT_NEAR(player->all("loadnig_line_inside.png").at(0).box.width(),
                textures().get("loadnig_line_inside.png")->size().width * 1080 / 768 / 2, 1);
    EXPECT_NEAR(whenGone("loading_bg.png"), 10, 1e-3);

    waitUntilSecond(10.7);
    EXPECT_THAT(player->where("title.png"), onPhone(389, 699));
    waitUntilSecond(11.95);
    // The buttons arrive with the pop-up sound at second 12, so just before that none may show.
    EXPECT_FALSE(player->sees("BT_"));
    waitUntilSecond(12.5);
    EXPECT_THAT(when("sound", "popup_open.mp3"), ElementsAre(About(12)));
    EXPECT_THAT(player->where("BT_Sound.png"), onPhone(167, 356));
    EXPECT_THAT(player->where("BT_Level_MoreApps.png"), onPhone(593, 356));
    EXPECT_THAT(player->where("BT_Exit_Rateus.png"), onPhone(664, 971));
    EXPECT_THAT(player->where("BT_info.png"), onPhone(70, 950));
    EXPECT_THAT(player->waitToSee("play_btn.png"), testing::Optional(About(0)));
}

// The taps at second 12 fall where the play button is coming in, and back is tried just before and
// just after second 15. Silence up to 14.9 proves the early input was dropped; the exit alert at
// 15.1 proves that back has woken up.
TEST_F(SplashScreen, PlayAndBackAreDeafUntilTheirTime) {
    harness->wait(12);
    player->tap({380, 467});
    player->tap({380, 400});
    waitUntilSecond(14.9);
    harness->back();
    EXPECT_FALSE(player->heard("button.mp3"));
    waitUntilSecond(15.1);
    harness->back();
    EXPECT_TRUE(player->sees("Alert_Exit2.png"));
}

// Twenty-five taps must still give one sound, one Java call and one scene change, a second after
// the first tap. Starting at 14.7 covers the gap in which play already answers but back does not.
TEST_F(SplashScreen, PlayLeadsToLevelSelectOnceHoweverOftenItIsTapped) {
    // The button takes taps a moment before the splash counts as ready.
    for (const double second : {14.7, 16.0}) {
        launch();
        harness->wait(second);
        mark();
        for (int tap = 0; tap < 25; ++tap)
            player->tap("play_btn.png");
        harness->wait(3);
        EXPECT_THAT(when("scene", "LevelSelect"), ElementsAre(About(1))) << second;
        EXPECT_THAT(all("sound"), ElementsAre("button.mp3")) << second;
        EXPECT_THAT(javaCalls(), ElementsAre("loadAdmob")) << second;
    }
}

TEST_F(SplashScreen, RateOpensTheStoreOnceAndMoreGamesTheDevelopersPage) {
    finishLoading();
    click("BT_Exit_Rateus.png");
    // The second tap lands inside the 0.3 seconds before the store opens, so a button that could
    // be pressed again would show up as a second call.
    player->tap("BT_Exit_Rateus.png");
    harness->wait(1);
    EXPECT_THAT(when("java", "showMoreApps https://store"), ElementsAre(About(0.3)));
    click("BT_Level_MoreApps.png");
    // More games calls Java at once, without the delay of the rate button. The list holds one
    // entry because click() dropped the earlier store call.
    EXPECT_THAT(javaCalls(), ElementsAre("showMoreApps https://developer"));
}

class LevelSelection : public ScreenTest {
protected:
    // The background moves left as the view moves right, so a left edge at -384 means 384
    // scrolled.
    float scrolled() const { return -player->all("BG_selection.png").at(0).box.left; }
};

TEST_F(LevelSelection, ShowsItsWholeWorldOnTheFirstTwelveVisits) {
    // Eleven finished visits make the next one the twelfth, the last that gets the tour.
    settings().setInt("isScrollTime", 11);
    open("LevelSelect");
    for (const auto& [second, distance] : {std::pair{1.0, 384}, {2.0, 768}, {2.75, 384}}) {
        waitUntilSecond(second);
        EXPECT_NEAR(scrolled(), distance, 10) << second;
    }
    // Until the tour ends the signpost, back and the menu must all stay deaf. The music is the
    // only sound at 3.15, and by 3.3 the menu answers.
    waitUntilSecond(3.15);
    player->tap("BT_select3.png");
    harness->back();
    EXPECT_THAT(all("sound"), ElementsAre("bg_BriskLarder.mp3"));
    waitUntilSecond(3.3);
    player->tap("BT_Menu.png");
    EXPECT_TRUE(player->heard("button.mp3"));

    // The thirteenth visit starts unscrolled and takes taps at once. The counter stays at 12, so
    // it stops rising once the tours are used up.
    launch();
    open("LevelSelect");
    EXPECT_EQ(scrolled(), 0);
    player->tap("BT_Menu.png");
    EXPECT_TRUE(player->heard("button.mp3"));
    EXPECT_EQ(settings().getInt("isScrollTime"), 12);
}

TEST_F(LevelSelection, EachCandySaysItsNameAndLeadsToItsFirstStep) {
    struct Candy {
        int food;
        // Share of the surface width that the finger travels to the left. On a width of 768, 0.8
        // is about 614 and brings up the far end, while -0.05 moves about 38 to the right and
        // stays at the near end.
        float drag;
        const char* name;
        double seconds;
        const char* step;
    };
    for (const Size surface : {kTablet, kPhone, kLandscapeTablet})
        for (const Candy& candy : {Candy{1, 0.8f, "Chocolate_candy.mp3", 1.15, "Chocolate_Candy1"},
                                   Candy{2, 0.3f, "lollypop candy.mp3", 1.2, "LollyPop_Level_1"},
                                   Candy{3, -0.05f, "Gummy Candy.mp3", 0.91, "Gummy_Candy1"}}) {
            launch(surface);
            open("LevelSelect");
            finishTour();
            // The drag starts high up near the right edge, which leaves room for the longest one:
            // from 0.9 of the width down to 0.1.
            const Point sky{surface.width * 0.9f, surface.height * 0.8f};
            player->drag(sky, sky - Point{surface.width * candy.drag, 0});
            harness->wait(2);

            const std::string signpost = numbered("BT_select%d.png", candy.food);
            click(signpost);
            // Once a signpost is chosen, a second tap and the back key must change nothing. Either
            // would add a sound or disturb the single scene change checked below.
            player->tap(signpost);
            harness->back();
            EXPECT_THAT(all("sound"), ElementsAre(candy.name, "particle.mp3"));
            harness->wait(2);
            EXPECT_THAT(when("scene", ""), ElementsAre(About(candy.seconds)));
            EXPECT_EQ(harness->scene(), candy.step);
            EXPECT_EQ(game.FoodIndex, candy.food);
        }
}

TEST_F(LevelSelection, DraggingFromASignpostScrollsAsFarAsTheWorldGoes) {
    open("LevelSelect");
    finishTour();
    mark();
    const Point signpost = player->where("BT_select2.png");
    // The drag asks for 900 but the world has only 768 left to scroll, so the view stops there.
    // The menu button keeps its place, and the signpost under the finger stays silent because a
    // drag is not a tap.
    player->drag(signpost, signpost - Point{900, 0});
    EXPECT_NEAR(scrolled(), 768, 0.01);
    EXPECT_THAT(player->where("BT_Menu.png"), IsAt(68, 950));
    EXPECT_THAT(all("sound"), IsEmpty());
}

TEST_F(LevelSelection, TouchesAreLoggedUnlessTheMenuTakesThem) {
    using testing::StartsWith;
    open("LevelSelect");
    finishTour();
    // One touch on open ground and one on a signpost must leave the same four lines, so the
    // signpost does not keep the touch from the map. A tap on the menu leaves none.
    for (const Point at : {Point{400, 900}, player->where("BT_select2.png")}) {
        logged.clear();
        harness->down(at);
        harness->move(at + Point{50, 0});
        harness->up();
        EXPECT_THAT(logged, ElementsAre(StartsWith("began: X= "), StartsWith("Move: X= "), StartsWith("Move: X= "),
                                        StartsWith("temp: X= ")));
    }
    logged.clear();
    player->tap("BT_Menu.png");
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(LevelSelection, HomeAndBackCutToTheSplashAndOnlyHomeStopsTheEffects) {
    for (const bool home : {true, false}) {
        open("LevelSelect");
        finishTour();
        openMenu();
        click("BT_Level_MoreApps.png");
        EXPECT_THAT(javaCalls(), ElementsAre("showMoreApps https://developer"));
        EXPECT_THAT(all("sound"), IsEmpty());

        // A looping effect is started by hand so that there is something to stop: home must
        // silence it, while back must leave it running.
        audio().loopEffect("particle.mp3");
        home ? player->tap("BT_Home.png") : harness->back();
        EXPECT_TRUE(player->sees("loading_bg.png"));
        EXPECT_EQ(audio().isAnyEffectLooping(), !home);
    }
}

class LastPage : public ScreenTest {
protected:
    static constexpr Colour kPhotoColour = Colour::rgb(0x20c040);

    // The photo has to be on disk before the scene opens, so that the new screen finds it.
    void openWithPhoto() {
        Image{8, 8, std::vector(64, kPhotoColour)}.saveJpeg(photo);
        open("LastScreen");
        harness->wait(0.1);
    }

    // Sharing writes to this same path, so the share test reads its result back from here.
    std::filesystem::path photo = data.path() / "RenderedImage.jpg";
};

TEST_F(LastPage, TheLogoGoesWhereTheCandyLeavesRoom) {
    struct Logo {
        int food;
        int shape;
        Point at;
        float scale;
    };
    constexpr float kFrameScale = 0.95f;
    // Neither food nor shape decides the place alone: food 3 has two layouts, and its shape 3
    // shares one with food 1.
    for (const Logo& logo : {Logo{2, 1, {518, 224}, 0.65f}, Logo{3, 2, {384, 850}, 0.6f}, Logo{3, 3, {384, 810}, 0.75f},
                             Logo{1, 1, {384, 810}, 0.75f}}) {
        game.FoodIndex = logo.food;
        game.Selected_CandyShape = logo.shape;
        openWithPhoto();
        const Box box = player->all("loading_title.png").at(0).box;
        // The page is drawn at 0.95 around the screen centre, and this undoes it: a logo set 100
        // from the centre appears at 95, and 95 / 0.95 is 100 again. The width below is divided
        // for the same reason.
        EXPECT_THAT(kTablet.centre() + (box.centre() - kTablet.centre()) * (1 / kFrameScale),
                    IsAt(logo.at.x, logo.at.y));
        EXPECT_NEAR(box.width() / kFrameScale / textures().get("loading_title.png")->size().width, logo.scale, 1e-3);
    }
}

TEST_F(LastPage, ShareHandsOverTheFramedPictureWithoutTheButtons) {
    launch(kLandscapeTablet);
    openWithPhoto();
    // Both the picture and the button boxes are taken before the press, as a reference that still
    // has the buttons in it.
    const Image screen = harness->shot();
    const std::vector<Shown> buttons = player->all("BT_");
    click("BT_Share.png");
    ASSERT_TRUE(player->waitUntil([this] { return !javaCalls().empty(); }));
    EXPECT_THAT(when("java", "ShareImageJNI"), ElementsAre(About(0.41)));
    // The buttons are left out of the picture only; all four must be back on the screen
    // afterwards.
    EXPECT_EQ(player->all("BT_").size(), 4);

    const Image shared = Image::load(photo).value_or(Image{});
    // The small photo written earlier must have been replaced by one of screen size. A failed load
    // gives an empty image and stops here, before any pixel is read.
    ASSERT_EQ(shared.pixels.size(), screen.pixels.size());
    EXPECT_THAT(shared.at(512, 384), LooksLike(kPhotoColour));
    // Average difference per pixel over a box: a sum of 400 over 10 by 10 pixels gives 4.
    const auto meanDifference = [&](const Box& box) {
        float sum = 0;
        for (auto y = static_cast<int>(box.bottom); y < static_cast<int>(box.top); ++y)
            for (auto x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x)
                sum += static_cast<float>(difference(shared.at(x, y), screen.at(x, y)));
        return sum / box.width() / box.height();
    };
    // Above the button row the two pictures must nearly agree, with a little room for JPEG loss.
    // Inside each button's box they must differ clearly, which shows that the button is gone.
    EXPECT_LT(meanDifference({0, 100, 1024, 768}), 4);
    for (const Shown& button : buttons)
        EXPECT_GT(meanDifference(button.box), 30) << button.file;
}

TEST_F(LastPage, EachButtonActsOnceAfterItsPulseEvenWithoutAPhoto) {
    struct Press {
        const char* button;
        int x;
        const char* kind;
        const char* effect;
    };
    open("LastScreen");
    EXPECT_FALSE(player->sees("RenderedImage.jpg"));
    // A file that starts like a JPEG but cannot be decoded must be treated like a missing one, and
    // the buttons below must still work.
    writeFile(photo, "\xff\xd8 broken");
    open("LastScreen");
    EXPECT_FALSE(player->sees("RenderedImage.jpg"));
    harness->back();
    EXPECT_FALSE(player->heard("button.mp3"));

    // Home comes last because it leaves the screen that the other presses need.
    for (const Press& press :
         {Press{"BT_Level_MoreApps.png", 204, "java", "showMoreApps https://developer"},
          Press{"BT_Rate.png", 564, "java", "showMoreApps https://store"},
          Press{"BT_Share.png", 444, "java", "ShareImageJNI"}, Press{"BT_Home.png", 324, "scene", "LevelSelect"}}) {
        EXPECT_THAT(player->where(press.button), IsAt(press.x, 60));
        click(press.button);
        player->tap(press.button);
        // Once home is pressed, nothing else counts either.
        if (press.kind == std::string_view("scene"))
            player->tap("BT_Rate.png");
        harness->wait(1);
        EXPECT_THAT(when(press.kind, press.effect), ElementsAre(About(0.4))) << press.button;
        EXPECT_THAT(all("sound"), ElementsAre("button.mp3"));
    }
}

class AdStrip : public ScreenTest {
protected:
    static constexpr Point kStrip{384, 50};

    // With no house banner on screen this gives an empty name, so a comparison fails plainly.
    std::string banner() const { return player->find("banner_ad_").value_or(Shown{}).file; }
};

TEST_F(AdStrip, HouseBannersChangeEverySixSecondsAndOpenTheirOwnPages) {
    open("Chocolate_Candy1");
    // The splash's own strip went on counting while it faded out.
    const double firstChange = 6 - 0.4;
    // The banner shown at first has no page of its own yet: this tap is logged as number 0 and
    // adds nothing to the links checked at the end.
    player->tap(kStrip);
    EXPECT_EQ(banner(), "banner_ad_tbk3.png");
    EXPECT_THAT(logged, Contains("Banner no is 0"));
    // Each round looks 0.2 seconds before a change and 0.1 after it, so at 5.4 and 5.7 for the
    // first, then taps to open that banner's page.
    for (int change = 0; const int number : {2, 3, 1, 2}) {
        waitUntilSecond(firstChange + 6 * change - 0.2);
        EXPECT_NE(banner(), numbered("banner_ad_tbk%d.png", number));
        waitUntilSecond(firstChange + 6 * change++ + 0.1);
        EXPECT_EQ(banner(), numbered("banner_ad_tbk%d.png", number));
        player->tap(kStrip);
    }
    // A tap above the strip must not open a fifth page.
    player->tap({384, 130});
    EXPECT_THAT(harness->openedLinks,
                ElementsAre("https://house2", "https://house3", "https://house1", "https://house2"));
}

TEST_F(AdStrip, TheNextScreenCarriesOnWithTheBannerThatATapOpens) {
    open("Chocolate_Candy1");
    // Eight seconds is past the first change, so banner 2 is up when the scene changes.
    harness->wait(8);
    open("Chocolate_Candy2");
    EXPECT_EQ(banner(), "banner_ad_tbk2.png");
    player->tap(kStrip);
    EXPECT_THAT(harness->openedLinks, ElementsAre("https://house2"));
    EXPECT_LT(whenGone("banner_ad_tbk2.png"), 12);
}

TEST_F(AdStrip, ScreensWithoutABannerKeepAskingJavaToHideIt) {
    for (const char* scene : {"Splash", "LevelSelect", "LastScreen"}) {
        open("Chocolate_Candy1");
        open(scene);
        mark();
        harness->wait(1);
        // Ten calls in one second means one every 0.1 seconds, with no other Java call between
        // them.
        EXPECT_EQ(all("java"), std::vector<std::string>(10, "hideAd")) << scene;
        EXPECT_FALSE(player->sees("block_") || player->sees("banner_")) << scene;
    }
}

TEST_F(AdStrip, OnlineItLeavesTheStripToTheNetworkWhileThatHasABanner) {
    launch(kLandscapeTablet, {.service = "http://127.0.0.1:1", .links = withLinks().links});
    open("Chocolate_Candy1");
    harness->wait(7);
    EXPECT_TRUE(player->sees("banner_ad_"));

    // Stands in for Java reporting that a network banner is ready. From then on the house banner
    // gives way to a block that also swallows taps.
    native::ShowBannerAd();
    mark();
    harness->wait(0.1);
    EXPECT_THAT(all("java"), ElementsAre("isConnected", "showAd"));
    EXPECT_THAT(player->where("block_landscape.png"), IsAt(512, 50));
    EXPECT_FALSE(player->sees("banner_ad_"));
    player->tap({512, 50});
    EXPECT_THAT(harness->openedLinks, IsEmpty());
}

using SoundSwitch = ScreenTest;

TEST_F(SoundSwitch, HoldsFromSceneToSceneAndThroughARestart) {
    // Music, effects volume and the button's picture must agree, so a switch that changes only
    // some of them fails.
    const auto expectSound = [this](bool on) {
        EXPECT_EQ(audio().isMusicAudible(), on) << harness->scene();
        EXPECT_EQ(audio().effectsVolume(), on ? 1 : 0) << harness->scene();
        EXPECT_TRUE(player->sees(on ? "BT_Sound.png" : "BT_Mute.png")) << harness->scene();
    };
    finishLoading();
    player->tap("BT_Sound.png");
    expectSound(false);
    openStep("Gummy_Candy2");
    harness->wait(2);
    openMenu();
    expectSound(false);

    // Both states are taken through a restart, because sound is on at first and a forgotten
    // setting would only show when it was off.
    launch();
    open("LevelSelect");
    finishTour();
    openMenu();
    expectSound(false);
    player->tap("BT_Mute.png");
    expectSound(true);

    launch();
    finishLoading();
    expectSound(true);
}

TEST_F(SoundSwitch, OnlyTheSplashStartsTheMusicOver) {
    finishLoading();
    click("BT_Sound.png");
    player->tap("BT_Mute.png");
    // On the splash, switching the sound back on starts the music again after the click sound.
    EXPECT_THAT(all("sound"), ElementsAre("button.mp3", "button.mp3", "bg_BriskLarder.mp3"));
    // Marking before the scene opens means that neither entering it nor toggling there may start
    // the music, yet it must be audible at the end.
    mark();
    open("Chocolate_Candy7");
    openMenu();
    player->tap("BT_Sound.png");
    player->tap("BT_Mute.png");
    EXPECT_THAT(all("sound"), Not(Contains("bg_BriskLarder.mp3")));
    EXPECT_TRUE(audio().isMusicAudible());
}

} // namespace
} // namespace larder
