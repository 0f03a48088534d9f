// The last step of each candy: the catalogue, placing, the photo and eating.

#include "support/StepTest.h"

#include "support/DiskRoom.h"

#include "app/NativeMethods.h"
#include "desktop/Folders.h"

#include <fstream>

namespace larder {
namespace {

using namespace beat;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kNext = "BT_Level_Next.png";
constexpr const char* kCamera = "BT_camera.png";
constexpr const char* kBanner = "tap_to_eat.png";
constexpr const char* kChime = "particle.mp3";
constexpr const char* kPhoto = "RenderedImage.jpg";

// Item numbers run from 1 to count and fill the %d of both file patterns. Odd items start locked
// behind a video and even ones are free, which is why the tests pick items 2 and 4 for ordinary
// use and item 3 to meet a lock.
struct Category {
    const char* button;
    const char* thumbnail;
    const char* picture;
    int count;
    // The request index for item 1. Locked items are numbered on from it by (item - 1) / 2, so
    // fruit 5 asks for 31 + 2 = 33. The ranges must not overlap between categories: the 16
    // sprinkles use 21 to 28 and the 13 fruits 31 to 37.
    int firstLock;
    /// Of its thumbnails in the lollipop's step.
    int tagBase;
    // False for the box and the stick, which change as soon as they are chosen and need no touch
    // on the candy.
    bool isPlaced = true;
};

constexpr Category kSprinkles{"BT_sprinkles.png", "sprinkle_thumb%d.png", "sprinkle_%d.png", 16, 21, 100};
constexpr Category kFruits{"BT_fruits.png", "fruit_thumb%d.png", "fruit_%d.png", 13, 31, 200};
constexpr Category kCandies{"BT_candy.png", "candy_thumb%d.png", "candy_%d.png", 16, 41, 300};
// A box is drawn in two layers, _1 and _2. The pattern names only the first, so counting this
// picture gives one for each box.
constexpr Category kBoxes{"BT_box.png", "box_thumb%d.png", "lolly5_box%d_1.png", 10, 51, 400, false};
constexpr Category kSticks{"BT_stick.png", "stick_thumb%d.png", "lolly5_stick%d.png", 14, 61, 500, false};

struct Candy {
    const char* name;
    const char* step;
    const char* picture;
    bool onStick = false;

    // The order in which decorate() works through them. Next is earned only when each of these has
    // been used, so the lollipop needs five and the others three.
    std::vector<Category> categories() const {
        return onStick ? std::vector{kSprinkles, kFruits, kCandies, kBoxes, kSticks}
                       : std::vector{kCandies, kFruits, kSprinkles};
    }
};

constexpr Candy kChocolate{"Chocolate", "Chocolate_Candy7", "Ch_screen6_chocolate_candy.png"};
constexpr Candy kGummy{"Gummy", "Gummy_Candy6", "gummy_candy1_2.png"};
constexpr Candy kLolly{"Lollipop", "LollyPop_Level_6", "lolly4_shape1_2.png", true};

// Builds a square in the order left, bottom, right, top, with sides of twice the reach:
// around({100, 200}, 20) gives {80, 180, 120, 220}.
Box around(Point centre, float reach) {
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
}

/// The share of the pixels in `area` of `image` that plainly differ from those `shift` away in `other`.
double difference(const Image& image, const Box& area, const Image& other, Point shift = {}) {
    // More than a JPEG blurs.
    constexpr int kPlainly = 30;
    int differing = 0;
    // The area must hold at least one pixel. With none, the division at the end gives NaN, and the
    // comparisons in the tests fail.
    int all = 0;
    for (int y = static_cast<int>(area.bottom); y < static_cast<int>(area.top); ++y)
        for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x, ++all) {
            const Colour a = image.at(x, y);
            const Colour b = other.at(x + static_cast<int>(shift.x), y + static_cast<int>(shift.y));
            // The three channel differences are added up and must exceed 90 in total. A pixel that
            // is off by 30 in each channel still counts as equal, while 31, 30 and 30 counts as
            // different.
            differing +=
                std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 3 * kPlainly ? 1
                                                                                                                 : 0;
        }
    return static_cast<double>(differing) / all;
}

/// However it is turned.
float scaleOf(const std::string& file) {
    // The length of the quad's across vector stays the same under rotation, so dividing it by the
    // sprite's own width leaves the scale alone. The first quad with this file decides, so the
    // picture should be on the stage just once.
    for (const Quad& quad : stage().compose())
        if (quad.texture && quad.texture->file() == file)
            return quad.place.across.length() / Sprite(file).size.width;
    // A picture that isn't drawn gives 0, which none of the expected scales comes near.
    return 0;
}

/// The wall and the table with nothing on it, at the design size.
Image bareKitchen() {
    Image kitchen = Image::load(resourceFolder() / "bg.png").value();
    const Image table = Image::load(resourceFolder() / "bg_table.png").value();
    // Lines up the ends of the two pixel arrays, so the table replaces the last rows of the wall.
    // This holds only while both pictures have the same width and the table has no more pixels
    // than the wall. Nothing is blended.
    std::ranges::copy_backward(table.pixels, kitchen.pixels.end());
    return kitchen;
}

// Drives one candy's last step from its opening to the moment Next appears. start() comes first,
// since it opens the step and records candyAt, which place() and use() rely on. choose() then
// takes an item from the catalogue and place() touches the candy to put it on.
class Decorating : public StepTest {
protected:
    void start(const Candy& candy) {
        begin(candy.step);
        // Just past the 2 seconds the lollipop's panel takes to slide in, so that the buttons
        // stand still before anything is tapped.
        harness->wait(2.1);
        candyAt = player->where(candy.picture);
    }

    void choose(const Category& category, int item) {
        player->tap(category.button);
        pick(category.thumbnail, item);
    }

    void place(Point offset = {}) {
        poke(candyAt + offset);
        awaitInput();
    }

    void use(const Category& category, Point offset = {}) {
        // Item 4 is even and so free in every category, and no video alert gets in the way.
        choose(category, 4);
        // A new box or stick holds the input for a while (0.45 and 0.7 seconds), so a touch sent
        // at once could be lost.
        awaitInput();
        if (category.isPlaced)
            place(offset);
    }

    /// Until Next is there.
    void decorate(const Candy& candy) {
        start(candy);
        // Spreads the decorations so they don't cover each other: the three placed categories land
        // at (-40, 40), (0, 10) and (40, -20) from the candy's centre.
        Point offset{-40, 40};
        for (const Category& category : candy.categories()) {
            use(category, offset);
            offset = offset + Point{40, -30};
        }
    }

    // Matches the start of the file name, so "fruit_thumb" counts all fruit thumbnails at once. A
    // full name such as "candy_1.png" doesn't catch "candy_16.png", because the dot has to match
    // too.
    long count(std::string_view name) {
        return std::ranges::count_if(harness->look(), [&](const Shown& shown) { return shown.file.starts_with(name); });
    }

    std::filesystem::path photoPath() const { return data.path() / kPhoto; }

    // Where the candy stood when the step began. Once the plate has moved to be eaten from,
    // toEatingPlace has to be added.
    Point candyAt;
};

class EachCandy : public Decorating, public testing::WithParamInterface<Candy> {
protected:
    const Candy& candy = GetParam();
    /// The plate goes from (374, 498) to (389, 327) to be eaten from.
    const Point toEatingPlace = candy.onStick ? Point{} : Point{15, -171};
    // The bite with this number brings the camera; the one before it must not.
    const int bitesForCamera = candy.onStick ? 6 : 8;

    // Returns once the banner has gone and the input is back, so that the next tap is a bite.
    void startEating() {
        decorate(candy);
        player->tap(kNext);
        awaitInput();
    }
};

// ---- The catalogue

TEST_P(EachCandy, EveryItemCanBeReachedUnlockedAndPutOn) {
    start(candy);
    for (const Category& category : candy.categories()) {
        player->tap(category.button);
        // Rounds up because the odd items are the locked ones: 13 fruits have 7 locks, 16
        // sprinkles have 8.
        EXPECT_EQ(count("video_btn"), (category.count + 1) / 2);
        EXPECT_EQ(count(numbered(category.thumbnail, category.count + 1)), 0);
        for (int item = 1; item <= category.count; ++item) {
            const std::string picture = numbered(category.picture, item);
            SCOPED_TRACE(picture);
            pick(category.thumbnail, item);
            ASSERT_EQ(player->sees("Alert_video_ad.png"), item % 2 == 1);
            if (item % 2 == 1) {
                EXPECT_EQ(game.requestVideoItemIndex, category.firstLock + (item - 1) / 2);
                // The lollipop's step adds the category's base to the tag, so fruit 5 logs Tag=205
                // there and Tag=5 in the other two.
                EXPECT_THAT(logged, Contains(numbered("Tag=%d", item + (candy.onStick ? category.tagBase : 0))));
                watchVideo();
                pick(category.thumbnail, item);
            }
            awaitInput();
            if (category.isPlaced)
                place();
            EXPECT_EQ(count(picture), 1);
        }
        EXPECT_EQ(count("video_btn"), 0);
    }
}

TEST_P(EachCandy, ACategoryShowsItsOwnThumbnailsOnceAndRemembersItsChoice) {
    start(candy);
    choose(kFruits, 4);
    player->tap(kCandies.button);
    EXPECT_EQ(count("fruit_thumb"), 0);
    // Opening the candies was enough to change what a touch puts on, though fruit 4 was the last
    // item picked.
    place();
    EXPECT_TRUE(player->sees("candy_2.png")) << "the first free one, until another is chosen";

    player->tap(kFruits.button);
    // The second tap on an open category must not add its thumbnails again, so there are still 13
    // below.
    player->tap(kFruits.button);
    EXPECT_EQ(count("fruit_thumb"), 13);
    EXPECT_EQ(count("candy_thumb"), 0);
    pick(kFruits.thumbnail, 3);
    player->tap("web_close.png");
    place();
    EXPECT_TRUE(player->sees("fruit_4.png")) << "a locked one changes nothing";
}

TEST_F(Decorating, AnUnlockHoldsInTheOtherCandiesUntilTheGameIsRestarted) {
    // Tries item 3 in a freshly opened step and leaves the alert open if it came, ready for
    // watchVideo(). The number of video buttons must agree with the answer: 8 of 16 sprinkles
    // while locked, 7 once item 3 is free.
    const auto isLocked = [&](const Candy& candy, const Category& category) {
        start(candy);
        choose(category, 3);
        const bool offered = player->sees("Alert_video_ad.png");
        EXPECT_EQ(count("video_btn"), (category.count + 1) / 2 - (offered ? 0 : 1));
        return offered;
    };
    for (const Category& category : kChocolate.categories()) {
        ASSERT_TRUE(isLocked(kChocolate, category));
        watchVideo();
        EXPECT_FALSE(isLocked(kGummy, category));
        EXPECT_FALSE(isLocked(kLolly, category));
    }
    launch();
    EXPECT_TRUE(isLocked(kLolly, kFruits));
}

TEST_P(EachCandy, ADecorationGrowsJustWhereTheCandyIsTouched) {
    launch(kPhone);
    start(candy);
    const Point hand = candy.onStick ? layout->byHeight({335, 525}) + Point{art(-30), art(200)} : candyAt;
    player->tap(kFruits.button);
    pick(kFruits.thumbnail, 2);
    expectTimeline({sound(0, "button.mp3"), handAt(0, hand), vanishes(3, kHand)});

    const Box box = player->all(candy.picture).at(0).box;
    // The picture's box is larger than the shape drawn in it. Two units inside its top left corner
    // there is no candy, so the touch only gives the input back.
    poke({box.left + 2, box.top - 2});
    expectTimeline({inputBack(0)});

    Point spot = candyAt;
    for (const Category& category : {kCandies, kFruits, kSprinkles}) {
        const std::string picture = numbered(category.picture, 2);
        // Sprinkles on a plated candy take longer to grow than the rest. The categories are told
        // apart by firstLock, which is unique to each.
        const double grown = !candy.onStick && category.firstLock == kSprinkles.firstLock ? 0.5 : 0.35;
        // Each touch lands somewhere new, so a decoration that appeared at the centre or at the
        // previous spot would be noticed.
        spot = spot + Point{7, -11};
        choose(category, 2);
        poke(spot);
        Beats beats{sound(0, "decoration_tap.mp3"), vanishes(0, kHand), arrives(0, picture, spot), inputBack(grown)};
        // The third category earns Next, with two bursts.
        if (grown == 0.5)
            beats = beats + Beats{sound(0, kChime), sound(0, kChime), appears(0, kNext)};
        expectTimeline(beats);
        const bool isSmaller = candy.onStick || category.firstLock == kCandies.firstLock;
        EXPECT_NEAR(scaleOf(picture), art(isSmaller ? 0.55f : 0.6f), 0.001) << picture;
    }
}

TEST_F(Decorating, EveryShapeStandsAtItsOwnPlaceAndTakesDecorationsOutToItsRim) {
    struct Shape {
        /// On the plate or the stick.
        Point at;
        /// The first of its places for a decoration, in its own space.
        Point rim;
    };
    const auto expectShapes = [&](const char* step, const char* carrier, const char* pattern,
                                  const std::array<Shape, 5>& shapes) {
        const auto corner = [&](const std::string& name) {
            const Box box = player->all(name).at(0).box;
            return Point{box.left, box.bottom};
        };
        int number = 0;
        for (const Shape& shape : shapes) {
            // Both selections are set together so that one loop serves both steps. They must be
            // set before begin(), which opens the step with that shape.
            game.Selected_CandyShape = game.Selected_LollyPop_Shape = ++number;
            const std::string picture = numbered(pattern, number);
            begin(step);
            // Measured from the carrier's lower left corner, so the expected places don't depend
            // on where the plate or stick stands on the screen.
            expectAt(picture, corner(carrier) + shape.at);
            poke(corner(picture) + shape.rim);
            expectTimeline({sound(0, "decoration_tap.mp3")});
        }
    };
    launch();
    expectShapes(kGummy.step, "Ch_screen6_chocolate_candy_plate", "gummy_candy%d_2.png",
                 {{{{205, 286}, {101, 374}},
                   {{212, 283}, {164, 267}},
                   {{201, 228}, {129, 246}},
                   {{215, 223}, {166, 240}},
                   {{209, 204}, {111, 213}}}});
    expectShapes(kLolly.step, "lolly5_stick", "lolly4_shape%d_2.png",
                 {{{{26, 482}, {166, 255}},
                   {{18, 463}, {149, 265}},
                   {{18, 461}, {170, 295}},
                   {{17, 456}, {191, 248}},
                   {{27, 463}, {29, 33}}}});
}

TEST_P(EachCandy, NextComesOnceWithTheLastCategoryInWhateverOrder) {
    std::vector<Category> categories = candy.categories();
    for (std::size_t turn = 0; turn < categories.size(); ++turn) {
        start(candy);
        for (const Category& category : categories) {
            EXPECT_FALSE(player->sees(kNext));
            use(category);
            // Using a category twice must not count as two categories, or Next would show too
            // early in the next round of the loop.
            use(category);
        }
        EXPECT_TRUE(player->sees(kNext));
        // Moves the first category to the end, so after as many turns as there are categories each
        // has been the last one once.
        std::ranges::rotate(categories, categories.begin() + 1);
    }
    // Lets the sounds and bursts of Next pass, so that the timeline below shows what one more
    // decoration does by itself.
    harness->wait(1);
    choose(kCandies, 2);
    poke(candyAt);
    expectTimeline({sound(0, "decoration_tap.mp3"), inputBack(0.35)});
}

TEST_F(Decorating, TheLollipopsPanelSlidesInAndItsBoxAndStickChangeAtOnce) {
    launch(kPhone);
    begin(kLolly.step);
    const Point stick = layout->byHeight({335, 525});
    expectTimeline({inputBack(0), arrives(2, "decoration_grid.png", layout->byHeight({670, 500}))});

    choose(kBoxes, 4);
    expectTimeline({sound(0, "button.mp3"), appears(0, "lolly5_box4_1.png"), appears(0, "lolly5_box4_2.png"),
                    sound(0.45, kChime), inputBack(0.45)});
    // The old stick stays until 0.7 seconds, when the new one takes its place and the input
    // returns. The chime follows 0.2 seconds later.
    choose(kSticks, 4);
    expectTimeline({sound(0, "button.mp3"), vanishes(0.7, "lolly5_stick2.png"),
                    arrives(0.7, "lolly5_stick4.png", stick), inputBack(0.7), sound(0.9, kChime)});
    // With the sticks open there is nothing to put on, so a touch on the candy only gives the
    // input back.
    poke(player->where(kLolly.picture));
    expectTimeline({inputBack(0)});
}

// ---- Eating

TEST_P(EachCandy, NextClearsTheTableAndInvitesTheChildToEat) {
    launch(kPhone);
    decorate(candy);
    harness->wait(1);
    press(player->where(kNext));
    const Beats clearing{sound(0, "button.mp3"), vanishes(0, "decoration_grid"), vanishes(0, kCandies.button),
                         vanishes(1, candy.picture)};
    if (candy.onStick) {
        const Point stick = layout->byHeight({335, 525});
        // The banner moves in steps of 0.75 seconds, 30 down and then 30 up from the stick's
        // centre, and the input returns as it vanishes.
        expectTimeline(clearing + Beats{vanishes(0, kNext), sound(0.5, "Tap_to_eat.mp3"), arrives(1.5, kBanner, stick),
                                        arrives(2.25, kBanner, stick - Point{0, art(30)}),
                                        arrives(3, kBanner, stick + Point{0, art(30)}), vanishes(3.75, kBanner),
                                        inputBack(3.75)});
    } else {
        // The plate has to travel to its eating place first, so the invitation comes later than
        // for the lollipop. The banner then moves 40 to either side of 498.
        expectTimeline(clearing + Beats{vanishes(0.4, kNext),
                                        arrives(1, "Ch_screen6_chocolate_candy_plate", at(389, 327)),
                                        sound(2, "Tap_to_eat.mp3"), arrives(3, kBanner, at(404, 498)),
                                        arrives(3, "rays.png", at(404, 498)), arrives(3.75, kBanner, at(404, 458)),
                                        arrives(4.5, kBanner, at(404, 538)), vanishes(5.25, kBanner), inputBack(5.25)});
    }
}

TEST_P(EachCandy, EnoughBitesEarnTheCameraWhichLeadsToThePhoto) {
    startEating();
    const Point mouthful = candyAt + toEatingPlace;
    const Beats bite{sound(0, "eat_sound_effect.mp3"), flows(0, "particle_crumb.png")};
    // Stops one bite short, at 7 or 5. The tap at the edge before each bite misses the candy and
    // must not be counted, or the camera would come early.
    for (int bites = 1; bites < bitesForCamera; ++bites) {
        player->tap({20, 500});
        player->tap(mouthful);
    }
    harness->wait(2);
    EXPECT_FALSE(player->sees(kCamera));

    poke(mouthful);
    EXPECT_THAT(logged, Contains(numbered("Count=%d", bitesForCamera)));
    expectTimeline(bite + (candy.onStick ? Beats{appears(0.5, kCamera), sound(0.5, kChime), praise(1.5)}
                                         : Beats{appears(0, kCamera), sound(1, kChime), praise(1.25)}));
    poke(mouthful);
    harness->wait(2);
    // Once the camera is there a bite still sounds but sheds no crumbs; the front of the list is
    // the sound.
    expectTimeline({bite.front()});

    // However often it is pressed, and home comes too late.
    player->tap("BT_Menu.png");
    harness->wait(0.3);
    const Point camera = player->where(kCamera);
    press(camera);
    player->tap("BT_Home.png");
    bool down = false;
    expectTimeline(Beats{sound(0, "camera.mp3"), scene(0.4, "LastScreen")} +
                       (candy.onStick ? Beats{sound(0, "button.mp3")} : Beats{}),
                   [&] { (down = !down) ? harness->down(camera) : harness->up(); });
    harness->wait(2);
    EXPECT_EQ(player->times("scene", "LastScreen").size(), 1);
    EXPECT_TRUE(player->sees(kPhoto));
}

TEST_P(EachCandy, ABiteErasesTheCandyThereAndNowhereElse) {
    startEating();
    const Image kitchen = bareKitchen();
    const Image whole = harness->shot();
    // High up, where neither plate nor stick is behind it.
    const Point bite = candyAt + toEatingPlace + Point{0, 90};
    // Makes sure there is candy at this spot to begin with. Otherwise bare kitchen after the bite
    // would prove nothing.
    ASSERT_GT(difference(whole, around(bite, 20), kitchen), 0.5);

    player->tap(bite);
    harness->wait(1);
    const Image bitten = harness->shot();
    EXPECT_EQ(difference(bitten, around(bite, 20), kitchen), 0);
    // This square covers 100 to 240 below the bite, which is still candy but must be out of the
    // bite's reach.
    EXPECT_EQ(difference(bitten, around(bite - Point{0, 170}, 70), whole), 0);
}

TEST_P(EachCandy, ThePhotoShowsTheDecoratedCandyAndNothingElse) {
    start(candy);
    // Taken before any decoration, so the photo can be shown to differ from the plain candy and
    // not just to resemble the decorated one.
    const Image plain = harness->shot();
    decorate(candy);
    harness->wait(1);
    const Image decorated = harness->shot();
    // The hand is over the candy as Next is pressed.
    choose(kFruits, 2);
    ASSERT_TRUE(player->sees(kHand));
    player->tap(kNext);
    awaitInput();
    const Image toEat = harness->shot();
    ASSERT_TRUE(player->finishScene());

    const Image photo = Image::load(photoPath()).value();
    EXPECT_TRUE(readFile(photoPath()).value().starts_with("\xFF\xD8\xFF")) << "a JPEG";
    const Box middle = around(candyAt + toEatingPlace, 60);
    EXPECT_GT(difference(photo, middle, plain, toEatingPlace * -1), 0.1) << "with its decorations";
    // The photo has the plate at its eating place, while the earlier shot has it where it was
    // decorated. The negative shift undoes the move: (389, 327) in the photo is compared with
    // (374, 498) in the shot. For the lollipop the shift is zero.
    EXPECT_LT(difference(photo, middle, decorated, toEatingPlace * -1), 0.01) << "upright, whole, with no hand";
    EXPECT_LT(difference(toEat, middle, decorated, toEatingPlace * -1), 0.01);
    const Image kitchen = bareKitchen();
    for (const Box& edge : {Box{0, 920, 768, 1024}, Box{0, 0, 768, 110}, Box{0, 0, 140, 1024}, Box{630, 0, 768, 1024}})
        EXPECT_LT(difference(photo, edge, kitchen), 0.001) << "no button, catalogue or banner";
}

TEST_P(EachCandy, APhotoThatCannotBeSavedIsLoggedAndLeavesNoFileBehind) {
    // An earlier photo is put there first, because a failed save must not leave the old candy to
    // be shown as the new one.
    std::ofstream(photoPath()) << "an earlier candy";
    {
        // Space is short only within this block, so the save that fails is the one made between
        // decorating and the return of the input.
        const DiskRoom room(kRoomForTheSettingsAlone);
        startEating();
    }
    EXPECT_THAT(logged, Contains(HasSubstr(kPhoto)));
    EXPECT_FALSE(std::filesystem::exists(photoPath()));
    for (const auto& entry : std::filesystem::directory_iterator(photoPath().parent_path()))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".part"))) << "no draft left";
    EXPECT_TRUE(player->finishScene());
}

// A reward that comes late gives the input back, whatever is going on.
TEST_P(EachCandy, NoBiteOrSecondPressCountsBeforeThePhotoIsTaken) {
    decorate(candy);
    choose(kFruits, 3);
    player->tap("web_close.png");
    // Remembered before the first press, so that the second can be aimed at the same spot whether
    // or not the button is still there.
    const Point next = player->where(kNext);
    player->tap(next);
    native::myCppFunction();
    harness->frame();
    // The late reward must really have given the input back; otherwise the taps below would be
    // ignored for that reason alone.
    ASSERT_TRUE(takesInput());
    player->tap(next);
    player->tap(candyAt);
    harness->wait(1);
    EXPECT_FALSE(player->heard("eat_sound_effect.mp3"));
    EXPECT_EQ(harness->scene(), candy.step);
    EXPECT_TRUE(player->finishScene());
}

INSTANTIATE_TEST_SUITE_P(Decorating, EachCandy, testing::Values(kChocolate, kGummy, kLolly),
                         [](const auto& test) { return test.param.name; });

using Placing = GameTest;

TEST_F(Placing, NoSpotInTheMiddleOfTheChocolateIsDeaf) {
    open("Chocolate_Candy7");
    const Point middle = player->where("Ch_screen6_chocolate_candy.png");
    constexpr int kTaps = 600;
    for (int tap = 0; tap < kTaps; ++tap) {
        const auto turn = static_cast<float>(tap);
        // Each tap turns by one radian and the distance runs from 0 to 109 again and again, which
        // scatters the taps over a disc. Tap 250, for example, is 30 from the middle.
        player->tap(middle + Point{std::cos(turn), std::sin(turn)} * static_cast<float>(tap % 110));
        // Longer than the 0.35 seconds a candy takes to grow, so the input is back before the next
        // tap.
        harness->wait(0.4);
    }
    // Nothing was chosen, so each tap puts on the first free candy, and one missing picture means
    // one tap went unheard.
    EXPECT_EQ(player->all("candy_2.png").size(), kTaps);
}

} // namespace
} // namespace larder
