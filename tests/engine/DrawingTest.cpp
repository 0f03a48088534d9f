/*
 * Checks what the engine paints by building small scenes from generated pictures and reading
 * pixels back. The tests lean on a shared fixture that supplies the scene and the running game,
 * with time moved on by hand where a test needs it. Expected values follow from simple sums on
 * positions and scales, with y upwards. Where exact colours can't be expected, because of blending
 * or JPEG, the comparison allows a small difference. The later tests turn to decoding pictures and
 * to fitting text.
 */
#include "support/EngineTest.h"

#include "desktop/Folders.h"
#include "engine/core/Random.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollList.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Colour kRed = Colour::rgb(0xff0000);
constexpr Colour kGreen = Colour::rgb(0x00ff00);
constexpr Colour kBlue = Colour::rgb(0x0000ff);
constexpr Point kMiddle{100, 100};

class Drawing : public EngineTest {
protected:
    // Takes a new screenshot at each call, so a change to a node shows in the next pixel asked
    // for.
    Colour pixel(int x, int y) { return running.screenshot().at(x, y); }

    /// A picture of 40 by 40 that is clear but for a box.
    std::string inkIn(Box ink, Colour colour) {
        // The rows are stored from the top down while the box counts y upwards, hence the loop
        // from 39 to 0. Testing the middle of each pixel keeps box edges on whole numbers clear:
        // an edge at 10 takes in pixel 9 and leaves out pixel 10.
        Image image{40, 40, {}};
        for (int y = 39; y >= 0; --y)
            for (int x = 0; x < 40; ++x)
                image.pixels.push_back(
                    ink.contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}) ? colour : Colour{});
        return saved(image);
    }
};

TEST_F(Drawing, YPointsUpAndAnglesTurnClockwiseAroundTheAnchor) {
    // The anchor is the picture's lower left corner, so at twice the size the ink covers x 100 to
    // 120 and y 160 to 180. Its middle lies 10 right and 70 up from the anchor. A clockwise
    // quarter turn makes that 70 right and 10 down, which is 170, 90.
    auto* sprite = scene->add<Sprite>({.at = kMiddle, .scale = 2, .anchor = Point{}}, inkIn({0, 30, 10, 40}, kRed));
    EXPECT_EQ(pixel(110, 170), kRed);
    EXPECT_EQ(pixel(110, 110), kBlack);
    sprite->rotation = 90;
    EXPECT_EQ(pixel(170, 90), kRed);
    EXPECT_EQ(pixel(110, 170), kBlack);
}

TEST_F(Drawing, OrderIsGlobalZThenZThenArrival) {
    auto* red = scene->add<Sprite>({.at = kMiddle}, plain(kRed));
    // A child with a negative z goes behind its own parent. At z 0 it is drawn after the parent
    // and so covers it.
    auto* green = red->add<Sprite>({.at = red->centre(), .z = -1}, plain(kGreen));
    EXPECT_EQ(pixel(100, 100), kRed);
    green->setZ(0);
    EXPECT_EQ(pixel(100, 100), kGreen);
    scene->add<Sprite>({.at = kMiddle}, plain(kBlue));
    EXPECT_EQ(pixel(100, 100), kBlue);
    // Lifts red above blue, which came later. Green keeps its own global z and stays behind, so
    // the parent's value isn't passed on.
    red->globalZ = 1;
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(photograph({scene.get()}, kSurface).at(100, 100), kRed);
}

TEST_F(Drawing, ChildrenInheritHidingButNotOpacity) {
    // 128 of 255 over black leaves about half the red, 0x80. The child's place counts from the
    // parent's lower left corner at 80, 80, which puts its middle at 140, 100, where the green
    // must be at full strength.
    auto* parent = scene->add<Sprite>({.at = kMiddle, .opacity = 128}, plain(kRed));
    parent->add<Sprite>({.at = {60, 20}}, plain(kGreen));
    EXPECT_THAT(pixel(100, 100), LooksLike(Colour::rgb(0x800000)));
    EXPECT_EQ(pixel(140, 100), kGreen);
    parent->visible = false;
    EXPECT_EQ(pixel(140, 100), kBlack);
}

TEST_F(Drawing, SoftEdgesHaveNoDarkFringe) {
    // White on white must stay white everywhere. If the colour of the clear pixels were mixed into
    // the scaled and turned edges, a darker line would show there.
    scene->add<Sprite>({.at = kMiddle, .scale = 5}, plain(kWhite));
    scene->add<Sprite>({.at = kMiddle, .scale = 4.3f, .rotation = 20}, inkIn({10, 10, 30, 30}, kWhite));
    scene->add<Sprite>({.at = kMiddle}, plain(kWhite.faded(100)));
    EXPECT_THAT(running.screenshot().pixels, testing::Each(LooksLike(kWhite)));
}

TEST_F(Drawing, ABoxLiesInTheParentsSpaceAndIncludesRotation) {
    Node* parent = scene->add<Node>({.at = kMiddle, .scale = 2});
    auto* sprite = parent->add<Sprite>({.at = {10, 0}, .rotation = 90, .visible = false}, plain(kRed, 40, 10));
    // The picture of 40 by 10 stands upright after the turn, so around 10, 0 it covers x 5 to 15
    // and y -20 to 20. The parent's scale of 2 has no part in this box.
    const Box box = sprite->box();
    EXPECT_THAT((Point{box.left, box.bottom}), IsAt(5, -20));
    EXPECT_THAT((Point{box.right, box.top}), IsAt(15, 20));
    // boxHolds() takes a point of the scene. 120, 135 is 10, 17.5 in the parent's space and
    // inside; 135, 100 is 17.5, 0 and outside, though it would be inside without the turn. Being
    // hidden makes no difference.
    EXPECT_TRUE(sprite->boxHolds({120, 135}));
    EXPECT_FALSE(sprite->boxHolds({135, 100}));

    // Nothing can be traced back through a scale of 0, so the answer has to be no, for the
    // sprite's own scale as for its parent's.
    sprite->scale = 0;
    EXPECT_FALSE(sprite->boxHolds({120, 100}));
    sprite->scale = 1;
    parent->scale = 0;
    EXPECT_FALSE(sprite->boxHolds(kMiddle));
}

TEST_F(Drawing, ANewPictureIsStretchedToTheSizeOfTheFirst) {
    // The first picture is 40 wide, so its edge is at 120. Green would reach 102 at its own size
    // and blue 145, yet both must fill up to 118 and stop before 122. The looks come at 0.4 and
    // 0.6 seconds, on either side of the change at 0.5.
    scene->add<Sprite>({.at = kMiddle}, plain(kRed))->run(flipBook({plain(kGreen, 4, 4), plain(kBlue, 90, 90)}, 0.5));
    pass(0.4);
    EXPECT_EQ(pixel(118, 118), kGreen);
    pass(0.2);
    EXPECT_EQ(pixel(118, 118), kBlue);
    EXPECT_EQ(pixel(122, 122), kBlack);
}

TEST_F(Drawing, AProgressBarIsUncoveredFromTheLeft) {
    // At scale 5 the bar spans x 0 to 200, and 25 percent uncovers it up to 50. The ink starts at
    // 4 * 5 = 20, so 15 is black for being clear, and 52 for being still covered. A bar that was
    // squeezed instead of uncovered would show red at 15.
    scene->add<ProgressBar>({.at = kMiddle, .scale = 5}, inkIn({4, 0, 40, 40}, kRed))->setPercent(25);
    EXPECT_THAT((std::array{pixel(15, 100), pixel(25, 100), pixel(48, 100), pixel(52, 100)}),
                ElementsAre(kBlack, kRed, kRed, kBlack));
}

TEST_F(Drawing, AListClipsItsContent) {
    auto* list =
        scene->add<ScrollList>({.at = {20, 30}}, ScrollList::Direction::Horizontal, Size{50, 40}, Size{90, 40});
    // Far larger than the list's window of 50 by 40, so the number of red pixels is exactly that
    // of the window. The green sprite outside it shows that the clipping ends with the list.
    list->content().add<Sprite>({.scale = 20}, plain(kRed));
    scene->add<Sprite>({.at = {150, 150}}, plain(kGreen));
    const Image shot = running.screenshot();
    EXPECT_EQ(std::ranges::count(shot.pixels, kRed), 50 * 40);
    EXPECT_THAT((std::array{shot.at(20, 30), shot.at(69, 69), shot.at(150, 150)}), ElementsAre(kRed, kRed, kGreen));
}

TEST_F(Drawing, LeavingOutHiddenPixelsNeverChangesThePicture) {
    // Whole backdrops, bands at the top, middle and bottom, a narrow one and a sheer one.
    const std::array pictures{plain(kRed),
                              inkIn({0, 0, 40, 15}, kGreen),
                              inkIn({0, 22, 40, 40}, kBlue),
                              inkIn({0, 12, 40, 28}, kWhite),
                              inkIn({3, 0, 40, 40}, Colour::rgb(0xffff00)),
                              plain(Colour::rgb(0x00ffff).faded(200))};
    // About three times in four the usual value comes back unchanged. Upright, opaque pictures
    // that fill the surface are therefore common, and those are the ones that let pixels behind
    // them be left out.
    const auto sometimes = [](float usual, float spread) {
        return randomInt(0, 3) == 0 ? randomAround(usual, spread) : usual;
    };
    for (int round = 0; round < 60; ++round) {
        Node pile;
        // Painted one at a time, no picture knows of those in front of it.
        Canvas oneByOne(kSurface);
        // Puts the canvas's lower left corner at the origin, so that its picture lines up with
        // that of the pile.
        oneByOne.anchor = {};
        oneByOne.repaint({}, kBlack);
        for (int layer = 0; layer < 4; ++layer)
            oneByOne.paintOver(*pile.add<Sprite>({.at = {sometimes(100, 30), sometimes(100, 80)},
                                                  .scale = {sometimes(5, 2), sometimes(5, 8)},
                                                  .rotation = sometimes(0, 10),
                                                  .opacity = std::min(kOpaque, static_cast<int>(sometimes(255, 100)))},
                                                 pictures.at(randomInt(0, pictures.size() - 1))));
        const Image atOnce = photograph({&pile}, kSurface);
        const Image expected = photograph({&oneByOne}, kSurface);
        // The two ways round their colours at different steps, so a difference of up to 3 passes.
        ASSERT_TRUE(std::ranges::equal(atOnce.pixels, expected.pixels,
                                       [](Colour a, Colour b) { return difference(a, b) <= 3; }))
            << "round " << round;
    }
}

TEST_F(Drawing, ErasingFromACanvasShowsWhatIsBehindIt) {
    scene->add<Sprite>({.at = kMiddle, .scale = 5}, plain(kBlue));
    auto* canvas = scene->add<Canvas>({.at = kMiddle}, kSurface);
    // Holds the sprites that are painted onto the canvas. It isn't part of the scene, so they
    // don't show by themselves.
    Node props;
    canvas->paintOver(*props.add<Sprite>({.at = {100, 150}, .scale = 2}, plain(kRed)));
    auto* bite = props.add<Sprite>({.at = {100, 170}}, inkIn({10, 10, 30, 30}, kWhite));
    bite->blend = Blend::Erase;
    canvas->paintOver(*bite);
    // Red covers x 60 to 140 and y 110 to 190, and the bite takes out x 90 to 110 and y 160 to
    // 180. So 100, 170 shows the blue behind, 115, 170 is just beside the bite, and 100, 50 was
    // never painted.
    EXPECT_THAT((std::array{pixel(100, 170), pixel(115, 170), pixel(100, 130), pixel(100, 50)}),
                ElementsAre(kBlue, kRed, kRed, kBlue));
}

TEST_F(Drawing, ASavedPhotoIsUprightAndIsReadAfreshEachTime) {
    auto* sprite = scene->add<Sprite>({.at = {20, 130}}, plain(kRed));
    for (const Colour colour : {kRed, kGreen}) {
        sprite->setPicture(plain(colour));
        // The odd size is cut to whole pixels, 100 by 150, as the centre of 50, 75 below shows.
        // The same name is used in both rounds, so a picture remembered from the first would show
        // red in the second.
        ASSERT_TRUE(photograph({scene.get()}, {100.9f, 150.9f}).saveJpeg(files().writable("photo.jpg")));
        Sprite photo(textures().loadSaved("photo.jpg"));
        photo.anchor = {};
        EXPECT_THAT(photo.centre(), IsAt(50, 75));
        const Image shown = photograph({&photo}, kSurface);
        // The sprite is near the top of the photo, so an upside-down one would have its colour
        // near 20, 20 instead.
        EXPECT_THAT(shown.at(20, 130), LooksLike(colour));
        EXPECT_THAT(shown.at(20, 20), LooksLike(kBlack));
    }
}

TEST_F(Drawing, AMissingOrBrokenPictureIsReportedOnceAndTheRestIsDrawn) {
    // Three ways to fail: no file, a file that is no picture, and one that starts as a PNG but
    // breaks off after 50 bytes.
    const std::string png = readFile(resources.path() / plain(kGreen)).value_or("");
    writeFile(resources.path() / "cut.png", png.substr(0, 50));
    writeFile(resources.path() / "text.png", "no picture");
    scene->add<Sprite>({.at = kMiddle}, plain(kRed));
    for (const char* file : {"absent.png", "text.png", "cut.png", "absent.png", "text.png", "cut.png"})
        scene->add<Sprite>({.at = kMiddle}, file);
    EXPECT_EQ(pixel(100, 100), kRed);
    // A second look, so that a failure reported anew for each screenshot would show in the counts
    // below.
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_THAT(missing, ElementsAre("absent.png", "text.png", "cut.png"));
    EXPECT_EQ(logged.size(), 3);
}

TEST_F(Drawing, OnlyPngAndJpegOfASaneSizeAreDecoded) {
    // 8192 is the largest width taken and 8193 the first refused. Cut to 20 bytes, a PNG ends
    // inside its header, after the width and before the height.
    const auto pngOfWidth = [this](int width) {
        return readFile(resources.path() / plain(kRed, width, 1)).value_or("");
    };
    EXPECT_TRUE(Image::decode(pngOfWidth(8192)));
    for (const std::string& bytes :
         {pngOfWidth(8193), pngOfWidth(8).substr(0, 20), std::string(),
          std::string("\xff\xd8\xff\xe0\xff\xff then nothing"), std::string("P6 1 1 255 abc")})
        EXPECT_FALSE(Image::decode(bytes)) << bytes.size() << " bytes";
}

TEST_F(Drawing, ALabelShowsWholeInItsRoomAndOnlyALongerOneEndsInAnEllipsis) {
    const Label::Style style{.font = larder::resourceFolder() / "Arial_Rounded_MT_Bold.ttf",
                             .fontSize = 18,
                             .colour = kRed,
                             .room = {190, 48},
                             .maxCharacters = 40};
    // Draws one label, checks that it keeps to its room and hands back all the pixels. The label
    // is removed again so that the next text is drawn on an empty scene.
    const auto written = [&](const std::string& text) {
        auto* label = scene->add<Label>({.at = kMiddle}, text, style);
        EXPECT_LE(label->size.width, style.room.width) << text;
        EXPECT_LE(label->size.height, style.room.height) << text;
        std::vector<Colour> pixels = running.screenshot().pixels;
        label->removeFromParent();
        return pixels;
    };
    EXPECT_THAT(written("Jam"), testing::Contains(kRed));
    EXPECT_FALSE(Label("", style).texture);
    // Each text has 39 characters and gets a 40th, which is just within the limit. If the last
    // letter were cut off, the two pictures would be the same. The accented letters take two bytes
    // each, so counting bytes would cut that text too early.
    for (const std::string& allButOne :
         {std::string("Crème brûlée à la française for childre"), std::string(39, 'W'), std::string(38, '\n') + "a"})
        EXPECT_TRUE(written(allButOne + "n") != written(allButOne + "x")) << "the last letter shows: " << allButOne;
    // The full text has 44 characters. It is cut after the whole word "for" rather than at the
    // limit, and must look the same as the shorter text written out.
    EXPECT_TRUE(written("Ice Cream Maker - Cooking Games for Children") ==
                written("Ice Cream Maker - Cooking Games for…"));
}

} // namespace
} // namespace engine
