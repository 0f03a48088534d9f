/*
 * Runs the game against a local web service and checks its promotions: the poster, the list of
 * more games and the new game badge. The fixture prepares good answers in its constructor, and a
 * test replaces or holds some of them before it launches. Transfers run in real time while the
 * game advances by frames, so the helpers wait for requests or sync before they let game time
 * pass. Settings and cached posters carry over between launches within a test. The second fixture
 * feeds broken lists and pictures and expects a plain, playable splash.
 */
#include "engine/io/Files.h"
#include "popups/RingAlert_MoreGame.h"
#include "screens/Screen.h"
#include "support/GameTest.h"
#include "support/WebService.h"

#include <zlib.h>

namespace larder {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPosterList = "/webservice/api/banner/10";
constexpr const char* kGamesList = "/webservice/api/moregames/10";
constexpr const char* kNewGameList = "/webservice/api/singlegame/10";
constexpr const char* kDeveloperPage = "https://store.example/developer";

constexpr const char* kCloseButton = "web_close.png";
constexpr const char* kBadge = "web_New_Game_Frame.png";
constexpr const char* kBoard = "web_moregameAlert";
constexpr const char* kTile = "game_box";
constexpr const char* kMoreGamesButton = "BT_Level_MoreApps.png";

/// Every picture of the service is one colour, which tells it from the others.
constexpr Colour posterColour(int slot) {
    // The slot sits in the red byte, so slot 1 gives 0x200030 and slot 7 gives 0xe00030. Slot 8
    // would no longer fit into the byte.
    return Colour::rgb(0x200000 * slot + 0x30);
}
constexpr Colour iconColour(int entry) {
    // Entry 5 gives 0x104b80. From entry 18 on the sum carries into red, as in 0x110e80, but the
    // twenty colours in use still all differ.
    return Colour::rgb(0x000f00 * entry + 0x100080);
}
constexpr Colour kLandscapeColour = Colour::rgb(0x00c0c0);
constexpr Colour kNewGameColour = Colour::rgb(0xc000c0);

// Goes by way of a scratch file, because the image is saved to a path. If the file cannot be read
// back, the result is an empty string.
std::string png(Colour colour, int width = 60, int height = 80) {
    const ScratchFolder folder;
    const Image image{width, height, std::vector(static_cast<std::size_t>(width) * height, colour)};
    image.savePng(folder.path() / "picture.png");
    return readFile(folder.path() / "picture.png").value_or("");
}

/// As a body packed with gzip.
std::string gzipped(const std::string& bytes) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    constexpr int kWithGzipFrame = MAX_WBITS + 16;
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kWithGzipFrame, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings of the stream, so it is asked for after the
    // initialisation. With that much room a single call with Z_FINISH packs everything, and the
    // string is then cut to the bytes really written.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    // A copy, because next_in is taken from a pointer that can be written through.
    std::string unpacked = bytes;
    stream.next_in = reinterpret_cast<Bytef*>(unpacked.data());
    stream.avail_in = static_cast<uInt>(unpacked.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

using Members = std::map<std::string, std::string>;

// Writes one JSON object with its members sorted by name, as the map keeps them: icon "a" and
// appname "b" give {"appname":"b","icon":"a"}. Texts go in as they are, without escaping, which
// lets a test send malformed bytes. There must be at least one member, because the opening brace
// comes with the first.
std::string element(const Members& members) {
    std::string json;
    for (const auto& [name, text] : members)
        json.append(json.empty() ? "{\"" : ",\"").append(name).append("\":\"").append(text).append("\"");
    return json + "}";
}

/// The numbered parts between two brackets, with commas.
std::string joined(const char* brackets, int first, int last, const std::function<std::string(int)>& part) {
    // Called with "[]", 1 and 2, it gives [part(1),part(2)]. The opening bracket takes the place
    // of the first comma, so first must not be greater than last.
    std::string all;
    for (int number = first; number <= last; ++number)
        all.append(1, number == first ? brackets[0] : ',').append(part(number));
    return all + brackets[1];
}

/// A game whose service is in good order until a test says otherwise.
class PromotionTest : public GameTest {
protected:
    PromotionTest() {
        offerPosters("https://store.example/poster%d");
        for (int slot = 1; slot <= 5; ++slot)
            service.answer(numbered("/poster%d", slot), {png(posterColour(slot))});
        service.answer("/poster-landscape", {png(kLandscapeColour, 80, 60)});
        offerGames(20);
        for (int entry = 0; entry < 20; ++entry)
            service.answer(numbered("/icon%d", entry), {png(iconColour(entry))});
        const auto newGame = [this](int number) {
            return element({{"icon", service.url(numbered("/new%d", number))},
                            {"ituneslink", numbered("https://store.example/new%d", number)}});
        };
        // The list names two games but only /new2 has a picture to give, so a game that took the
        // first entry would show no badge.
        service.answer(kNewGameList, {"{\"singlegame\":" + joined("[]", 1, 2, newGame) + "}"});
        service.answer("/new2", {png(kNewGameColour)});
    }

    void offerPosters(const char* linkPattern) {
        // An earlier element with empty texts stands first in each slot. A game that read it in
        // place of the last element would have neither a picture nor a link.
        const std::string superseded = element({{"bannerlandscape", ""}, {"bannerportrait", ""}, {"ituneslink", ""}});
        const auto slotArray = [&](int slot) {
            return numbered("\"banner%d\":[", slot) + superseded + "," +
                   element({{"bannerlandscape", service.url("/poster-landscape")},
                            {"bannerportrait", service.url(numbered("/poster%d", slot))},
                            {"ituneslink", numbered(linkPattern, slot)}}) +
                   "]";
        };
        // Slots 0, 6 and 7 are listed although only 1 to 5 have pictures of their own. A turn out
        // of range would thus find an entry, and the test for it can tell that from a return to
        // slot 1.
        service.answer(kPosterList, {joined("{}", 0, 7, slotArray)});
    }

    // The name is a pattern into which numbered() puts the entry, so it needs a %d. Entries run
    // from 0 to count - 1, and count must be at least 1.
    std::string gamesList(int count, const std::string& name = "Game %d") {
        const auto entry = [&](int number) {
            return element({{"icon", service.url(numbered("/icon%d", number))},
                            {"ituneslink", numbered("https://store.example/game%d", number)},
                            {"appname", numbered(name, number)}});
        };
        return "{\"moregame\":" + joined("[]", 0, count - 1, entry) + "}";
    }

    void offerGames(int count, const std::string& name = "Game %d") {
        service.answer(kGamesList, {gamesList(count, name)});
    }

    void offerNoPoster() { service.answer(kPosterList, {.status = 404}); }

    void launchOnline(Size surface = kTablet) {
        // The address of the service is what makes this launch an online one; tests that need the
        // game offline launch without it.
        launch(surface,
               {.service = service.url(), .caFile = service.caFile(), .links{.developerPage = kDeveloperPage}});
    }

    /// Until every download is through and the poster has dropped in.
    void launchAndSettle(Size surface = kTablet) {
        launchOnline(surface);
        // The drop starts when the picture arrives, so the downloads come first and the second of
        // game time after them. The other way round, the poster could still be moving when the
        // test looks at it.
        harness->sync();
        harness->wait(1.1);
    }

    /// Frames alone would outrun the transfers.
    void runUntil(const std::function<bool()>& condition) {
        // A failed ASSERT leaves this helper and not the test that called it, so later checks may
        // fail as well.
        ASSERT_TRUE(player->waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return condition();
            },
            120));
    }

    void runUntilAskedFor(const std::string& path) {
        runUntil([&] { return service.wasAskedFor(path); });
    }

    /// Until the game is waiting for each of these.
    void launchAndHold(std::initializer_list<const char*> paths) {
        // All paths are held before the launch, since a request could otherwise be answered before
        // its hold is in place. Waiting for the requests afterwards makes sure that the game
        // really depends on the held answers.
        for (const char* path : paths)
            service.hold(path);
        launchOnline();
        for (const char* path : paths)
            runUntilAskedFor(path);
    }

    /// The answers that were held arrive, and no time passes however long they take.
    void releaseBetweenFrames() {
        service.release();
        // A transfer that ends can give the worker something to do, and a finished job can lead to
        // another transfer. The loop therefore goes on until both are idle at once, and it runs no
        // frame meanwhile.
        while (!http().isIdle() || !worker().isIdle()) {
            std::this_thread::yield();
            http().deliver();
            worker().deliver();
        }
    }

    void finishLoading() { harness->wait(15.1); }

    void closePopup() {
        // A poster takes about a second to go and the list about 0.6, so 1.1 seconds are enough
        // for both.
        player->tap(kCloseButton);
        harness->wait(1.1);
        ASSERT_FALSE(player->sees("black_screen.png"));
    }

    /// Whether a tap on it leads to level select.
    bool playWorks() {
        // A success leaves the game in level select, so anything that needs the splash has to be
        // checked before this call.
        player->tap("play_btn.png");
        harness->wait(1.1);
        return harness->scene() == "LevelSelect";
    }

    /// The links that this tap opens.
    std::vector<std::string> linksOpenedAt(Point at) {
        // Links opened earlier are forgotten first, and the half second leaves time for a link
        // that opens a little after the tap.
        harness->openedLinks.clear();
        player->tap(at);
        harness->wait(0.5);
        return harness->openedLinks;
    }

    Colour colourAt(Point at) { return harness->shot().at(static_cast<int>(at.x), static_cast<int>(at.y)); }

    /// Where the name of the list's game stands on each tile.
    std::vector<Box> namesOnTiles() {
        // A name has no file behind it, so it is recognised by its place: its left edge lies
        // exactly 120 to the right of its tile's edge, and its centre is on the tile. The names
        // come out in the order of the tiles.
        const std::vector<Shown> shown = harness->look();
        std::vector<Box> names;
        for (const Shown& tile : player->all(kTile))
            for (const Shown& name : shown)
                if (name.file.empty() && name.box.left == tile.box.left + 120 && tile.box.contains(name.box.centre()))
                    names.push_back(name.box);
        return names;
    }
    // Other pictures without a file may be on show as well, and the poster is the widest of them.
    // With none on show this is the empty box, so a width above 0 means that a picture is there.
    Box poster() { return std::ranges::max(downloadedPictures(), {}, &Box::width); }
    bool isCached(int slot) { return settings().getBool(numbered("isWebPosterLoadedInCache%d", slot)); }
    std::filesystem::path posterFile(int slot) { return data.path() / numbered("webPoster%d.png", slot); }

    Colour savedColour(int slot) {
        const std::optional<Image> image = Image::load(posterFile(slot));
        // A missing or unreadable file gives the default colour, so a comparison with the expected
        // one fails instead of the test crashing.
        return image ? image->at(0, 0) : Colour{};
    }

    WebService service;

private:
    std::vector<Box> downloadedPictures() {
        // Starts with an empty box, because std::ranges::max must not be given an empty range.
        std::vector<Box> boxes{Box{}};
        for (const Shown& shown : harness->look())
            if (shown.file.empty() || shown.file.starts_with("webPoster"))
                boxes.push_back(shown.box);
        return boxes;
    }
};

TEST_F(PromotionTest, ThePosterDropsInOpensItsLinkAndKeepsTheSplashWaitingUntilItIsClosed) {
    launchAndHold({"/poster1"});
    EXPECT_THAT(linksOpenedAt({384, 512}), IsEmpty());
    service.release();
    runUntil([] { return game.isWebPosterLoaded == kPosterShown; });
    // One frame short of 0.4 seconds the poster is still in motion, with its centre at 552. It
    // comes to rest at 512, the middle of the box from 52 to 972 that is checked once loading is
    // over.
    harness->wait(0.4 - Harness::kFrame);
    EXPECT_NEAR(poster().centre().y, 552, 1);
    finishLoading();
    EXPECT_EQ(poster(), (Box{39, 52, 729, 972}));
    EXPECT_EQ(colourAt({384, 512}), posterColour(1));
    EXPECT_EQ(player->find("black_screen.png").value_or(Shown{}).opacity, 145);

    // The resting poster begins at x = 39, so a tap at 20 falls beside it and opens nothing. The
    // button tapped next lies beneath the poster, which takes the tap and opens its own link.
    EXPECT_THAT(linksOpenedAt({20, 512}), IsEmpty());
    EXPECT_THAT(linksOpenedAt(player->where(kMoreGamesButton)), ElementsAre("https://store.example/poster1"));
    EXPECT_THAT(logged, Contains("Request to: https://store.example/poster1"));
    harness->back();
    EXPECT_FALSE(player->sees("Alert_Exit"));
    EXPECT_FALSE(playWorks());

    EXPECT_THAT(linksOpenedAt(player->where(kCloseButton)), IsEmpty());
    // Half a second has already passed inside linksOpenedAt, so another half makes about one
    // second from the tap until the cover is gone.
    EXPECT_NEAR(player->waitUntil([this] { return !player->sees("black_screen.png"); }).value_or(0), 0.5, kTwoFrames);
    EXPECT_TRUE(playWorks());
}

TEST_F(PromotionTest, TheFiveSlotsTakeTurnsAcrossLaunchesAndThenComeFromTheCache) {
    offerGames(1);
    for (int turn = 0; turn < 6; ++turn) {
        // The turns 0 to 4 take the slots 1 to 5, and turn 5 comes back to slot 1. By then the
        // picture is in the cache, which is why no poster is requested any more.
        const int slot = turn % 5 + 1;
        SCOPED_TRACE(turn);
        launchAndSettle();
        EXPECT_EQ(colourAt({384, 512}), posterColour(slot));
        EXPECT_EQ(service.takeRequests("/poster").size(), turn < 5 ? 1U : 0U);
        EXPECT_THAT(linksOpenedAt({384, 512}), ElementsAre(numbered("https://store.example/poster%d", slot)));
        closePopup();
    }
}

TEST_F(PromotionTest, TheLastScreenShowsThePosterLastClosedEvenOffline) {
    launchAndSettle();
    open("LastScreen");
    harness->wait(2);
    EXPECT_FALSE(player->sees(kCloseButton)) << "no poster has been closed yet";
    // The first launch showed the poster without closing it, so this one shows slot 1 again.
    // Closing it is what makes it the poster of the last screen.
    launchAndSettle();
    closePopup();

    // Without the address of a service, the poster can come from nowhere but the cache.
    launch(kTablet, {.links{.developerPage = kDeveloperPage}});
    open("LastScreen");
    EXPECT_NEAR(player->waitUntil([this] { return poster().width() > 0; }).value_or(0), 0.3, kTwoFrames);
    harness->wait(1);
    EXPECT_EQ(colourAt({384, 512}), posterColour(1));
    EXPECT_THAT(linksOpenedAt(player->where(kMoreGamesButton)), IsEmpty());
    // closePopup() taps the button once more while the poster is already closing. The turn must
    // still be 2 at the end: closing on the splash moved it from 1, and neither tap here moves it
    // further.
    player->tap(kCloseButton);
    closePopup();
    EXPECT_THAT(linksOpenedAt(player->where(kMoreGamesButton)), ElementsAre(kDeveloperPage));
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 2);
}

TEST_F(PromotionTest, APosterClosedInItsDropIsSavedToItsOwnSlotEvenIfTheGameQuitsAtOnce) {
    // A picture of a million pixels makes the save take longer, so it is more likely to be still
    // under way when the game quits.
    service.answer("/poster1", {png(posterColour(1), 1000, 1000)});
    launchOnline();
    runUntil([this] { return player->sees(kCloseButton); });
    const Touch onClose{player->where(kCloseButton)};
    // The touch goes straight to the engine while the poster is still dropping, and the next
    // launch follows at once. The file and its flag must both be in place by then.
    harness->engine().touch(TouchPhase::Began, onClose);
    harness->engine().touch(TouchPhase::Ended, onClose);
    launch();
    EXPECT_TRUE(isCached(1));
    EXPECT_EQ(savedColour(1), posterColour(1));

    launchOnline();
    runUntil([this] { return player->sees(kCloseButton); });
    closePopup();
    EXPECT_EQ(savedColour(2), posterColour(2));
    EXPECT_FALSE(std::filesystem::exists(posterFile(3)));
}

TEST_F(PromotionTest, AnOldPictureNeverGoesWithANewLink) {
    launchAndSettle();
    closePopup();
    // Turns back to slot 1, whose picture is in the cache, while the list now gives it another
    // link. The new picture fails at first, so nothing may be shown: the cached one belongs to the
    // old link.
    settings().setInt("getPosterTurnIndex", 1);
    offerPosters("https://store.example/other%d");
    service.answer("/poster1", {.status = 500});
    // Empties the record of requests, so that the check below speaks of the next launch alone.
    service.takeRequests("/");
    launchAndSettle();
    EXPECT_TRUE(service.wasAskedFor("/poster1"));
    EXPECT_FALSE(player->sees(kCloseButton));
    EXPECT_FALSE(isCached(1));

    service.answer("/poster1", {png(kWhite)});
    launchAndSettle();
    EXPECT_EQ(colourAt({384, 512}), kWhite);
    EXPECT_THAT(linksOpenedAt({384, 512}), ElementsAre("https://store.example/other1"));
}

TEST_F(PromotionTest, AnUnreadableCachedPosterIsForgottenAndDownloadedAgain) {
    const auto cacheABrokenPoster = [this] {
        launchAndSettle();
        closePopup();
        ASSERT_TRUE(isCached(1));
        // The turn goes back to the slot that is about to be broken. Slot 5 is flagged as cached
        // without having a file, and slot 1 keeps a file cut down to 60 bytes, so both ways of
        // being unreadable are covered.
        settings().setInt("getPosterTurnIndex", 1);
        settings().setBool("isWebPosterLoadedInCache5", true);
        std::filesystem::resize_file(posterFile(1), 60);
    };
    cacheABrokenPoster();
    launchAndSettle();
    finishLoading();
    EXPECT_FALSE(isCached(1) || isCached(5));
    EXPECT_TRUE(playWorks());

    // Running this again proves the new download, because it asserts that slot 1 is back in the
    // cache. The last screen must then forget the broken posters just as the splash did.
    cacheABrokenPoster();
    open("LastScreen");
    harness->wait(1);
    EXPECT_FALSE(isCached(1) || isCached(5));
    EXPECT_THAT(linksOpenedAt(player->where(kMoreGamesButton)), ElementsAre(kDeveloperPage));
}

TEST_F(PromotionTest, ATurnOutOfRangeGoesBackToTheFirstSlot) {
    launch();
    // Covers the values just below and just above the range of 1 to 5, and one far outside it. All
    // of them show slot 1, and closing that poster moves the turn on to 2.
    for (const int slot : {0, 6, -40}) {
        SCOPED_TRACE(slot);
        settings().setInt("getPosterTurnIndex", slot);
        launchAndSettle();
        EXPECT_EQ(colourAt({384, 512}), posterColour(1));
        EXPECT_THAT(linksOpenedAt({384, 512}), ElementsAre("https://store.example/poster1"));
        closePopup();
        EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 2);
    }
}

TEST_F(PromotionTest, ALatePosterWaitsUntilTheExitQuestionIsAnswered) {
    launchAndHold({"/poster1"});
    finishLoading();
    harness->back();
    // The picture arrives while the exit question is open. It must wait and not drop over the
    // question, yet it must not be lost either: after No it appears and blocks the play button.
    service.release();
    harness->sync();
    harness->wait(1);
    EXPECT_FALSE(player->sees(kCloseButton));

    player->tap("BT_no.png");
    harness->wait(1.5);
    EXPECT_FALSE(playWorks());
    closePopup();
    EXPECT_TRUE(playWorks());
}

TEST_F(PromotionTest, BigPicturesAreKeptNoLargerThanTheyAreShown) {
    for (const char* path : {"/poster1", "/icon0", "/new2"})
        service.answer(path, {png(kWhite, 2100, 1050)});
    launchAndSettle();
    // Pictures 2100 wide are reduced by their use: 100 for an icon, about 110 for the badge, at
    // most 768 for whatever is drawn here, and about 2048 for the poster's file on disk.
    EXPECT_EQ(game.webTexture[0]->size().width, 100);
    EXPECT_NEAR(game.webNewGameTexture->size().width, 110, 1);
    for (const Quad& quad : stage().compose())
        EXPECT_LE(quad.texture->size().width, 768) << quad.texture->file();
    EXPECT_EQ(colourAt({384, 512}), kWhite);
    EXPECT_NEAR(Image::load(posterFile(1)).value_or(Image{}).width, 2048, 1);
}

TEST_F(PromotionTest, ThePosterAndTheListRestInTheMiddleAndCanBeClosedOnEveryShapeOfScreen) {
    offerGames(16);
    const auto closeButtonShowsWhole = [this] {
        const Box button = player->find(kCloseButton).value().box;
        // The part of the button that lies on the screen equals the whole button just when none of
        // it is cut off.
        return button.overlap(Box::of(visibleSize())) == button;
    };
    // Each pass closes its poster, so the slot moves on with the surface. The last two sizes are
    // almost square but still wider than high, so they get the landscape picture.
    for (int slot = 1; const Size surface : {kPhone, kLandscapeTablet, Size{1030, 1024}, Size{1100, 1000}}) {
        SCOPED_TRACE(surface.width);
        const Point rest = surface.centre();
        launchAndSettle(surface);
        EXPECT_LT((poster().centre() - rest).length(), 0.1f);
        EXPECT_EQ(colourAt(rest), surface.width > surface.height ? kLandscapeColour : posterColour(slot));
        EXPECT_EQ(player->find("black_screen.png").value_or(Shown{}).box.centre(), rest);
        EXPECT_TRUE(closeButtonShowsWhole());
        closePopup();
        // The file holds the picture scaled by designScaleMin, starting from 80 wide in landscape
        // or 60 in portrait. The slot is advanced here, after its last use in this pass.
        EXPECT_NEAR(Image::load(posterFile(slot++)).value_or(Image{}).width,
                    (surface.width > surface.height ? 80 : 60) * Design().designScaleMin, 1);

        finishLoading();
        player->tap(kMoreGamesButton);
        harness->wait(1);
        EXPECT_LT((player->where(kBoard) - rest).length(), 0.1f);
        EXPECT_TRUE(closeButtonShowsWhole());
        closePopup();
    }
}

TEST_F(PromotionTest, TheSixteenIconsArriveOneAfterAnotherAndOnlyThenDoesTheListOpen) {
    offerNoPoster();
    // Far more games than the sixteen tiles. The game reads the names of the first hundred, up to
    // entry 99, and asks for sixteen icons.
    offerGames(150);
    // Icons are fetched one at a time, so holding entry 7 keeps entry 8 from being requested.
    // Until the last icon is in, the button leads to the developer's page instead of the list.
    launchAndHold({"/icon7"});
    finishLoading();
    EXPECT_FALSE(player->sees(kBoard));
    EXPECT_THAT(linksOpenedAt(player->where(kMoreGamesButton)), ElementsAre(kDeveloperPage));
    EXPECT_FALSE(service.wasAskedFor("/icon8"));

    service.release();
    harness->sync();
    std::vector<std::string> inOrder(16);
    std::ranges::generate(inOrder, [entry = 0]() mutable { return numbered("/icon%d", entry++); });
    EXPECT_EQ(service.takeRequests("/icon"), inOrder);
    EXPECT_THAT(logged, Contains("URL Value appname is99: Game 99"));
    EXPECT_THAT(logged, testing::Not(Contains("URL Value appname is100: Game 100")));
    open("LevelSelect");
    harness->wait(4);
    EXPECT_THAT(linksOpenedAt(player->where(kMoreGamesButton)), ElementsAre(kDeveloperPage))
        << "the list has yet to be opened from the splash";

    open("Splash");
    finishLoading();
    player->tap(kMoreGamesButton);
    EXPECT_TRUE(player->waitToSee(kBoard, 1));
}

TEST_F(PromotionTest, TheListShowsIconsAndNamesScrollsAndOpensTheTappedGame) {
    offerNoPoster();
    offerGames(16, "Game %d " + std::string(300, 'W'));
    launchAndSettle();
    finishLoading();
    player->tap(kMoreGamesButton);
    harness->wait(0.8);

    const std::vector<Shown> tiles = player->all(kTile);
    ASSERT_EQ(tiles.size(), 16U);
    // Neighbouring rows are 128 apart, so the eighth is at 878 - 7 * 128 = -18, below the edge of
    // the screen. It takes a scroll to reach the last tile.
    EXPECT_EQ(tiles[0].box.centre(), (Point{200, 878}));
    EXPECT_EQ(tiles[15].box.centre(), (Point{568, -18}));
    const Box fifth = tiles[5].box;
    // The icon covers the left part of the tile, so a point 59 in from the edge lies on it and
    // clear of the name, which starts at 120.
    EXPECT_EQ(colourAt({fifth.left + 59, fifth.centre().y}), iconColour(5));
    const std::vector<Box> names = namesOnTiles();
    ASSERT_EQ(names.size(), 16U);
    EXPECT_TRUE(fifth.contains(names[5].centre()));
    EXPECT_LT(names[5].right, fifth.right);
    EXPECT_THAT(linksOpenedAt(fifth.centre()), ElementsAre("https://store.example/game5"));

    harness->openedLinks.clear();
    // The finger moves 300 but the list stops at its end, with the last row at 86, which is 104
    // above where it began. The drag starts on a tile and must not open its link.
    player->drag({568, 300}, {568, 600});
    harness->wait(2);
    EXPECT_THAT(harness->openedLinks, IsEmpty());
    EXPECT_THAT(linksOpenedAt({568, 86}), ElementsAre("https://store.example/game15"));
    EXPECT_NEAR(player->where(kTile).y, 86, 1);

    player->tap(kCloseButton);
    EXPECT_NEAR(player->waitUntil([this] { return !player->sees("black_screen.png"); }).value_or(0), 0.6, kTwoFrames);
    EXPECT_TRUE(playWorks());
}

TEST_F(PromotionTest, ANameOfAnyLengthIsCutShortOnItsOwnTile) {
    offerNoPoster();
    const auto namesShown = [this](const std::string& list) {
        service.answer(kGamesList, {list});
        launchAndSettle();
        finishLoading();
        player->tap(kMoreGamesButton);
        harness->wait(0.8);
        return namesOnTiles();
    };
    const std::string name = "Game %d " + std::string(100, 'W');
    const std::vector<Box> usual = namesShown(gamesList(16, name));
    ASSERT_EQ(usual.size(), 16U);
    std::string longer = gamesList(16, name);
    // Puts 3000 more letters after "Game 5 ", which is 7 characters long. That name must still be
    // cut to the same box, and the other fifteen must not move.
    longer.insert(longer.find("Game 5 ") + 7, std::string(3000, 'W'));
    EXPECT_EQ(namesShown(longer), usual);
}

TEST_F(PromotionTest, TheListOpensFromEveryScreenWithoutDownloadingAgainAndHoldsItsInput) {
    offerNoPoster();
    launchAndSettle();
    service.takeRequests("/");
    finishLoading();
    const auto tapOpensList = [this] {
        player->tap(kMoreGamesButton);
        harness->wait(1.2);
        return player->sees(kBoard);
    };
    for (const std::string& scene : Harness::scenes()) {
        SCOPED_TRACE(scene);
        if (scene != "Splash")
            open(scene);
        // The condition itself taps and then waits 1.2 seconds, so the tap is repeated until the
        // screen has started to listen.
        ASSERT_TRUE(player->waitUntil(tapOpensList));
        // Long enough for whatever the step had queued to try switching its input on.
        harness->wait(6);
        harness->back();
        harness->wait(0.5);
        EXPECT_FALSE(player->sees("Alert_Exit"));
        EXPECT_EQ(harness->scene(), scene);
        closePopup();
        // The list opens a second time, which shows that closing it gave the input back to the
        // screen beneath.
        ASSERT_TRUE(player->waitUntil(tapOpensList));
    }
    const Box first = player->all(kTile).front().box;
    EXPECT_EQ(colourAt({first.left + 59, first.centre().y}), iconColour(0));
    harness->sync();
    EXPECT_THAT(service.takeRequests("/"), IsEmpty());
}

TEST_F(PromotionTest, AListOpenedBeforeItIsCompleteShowsASpinnerUntilTheFirstIcon) {
    // The failed list leaves the game without any icons after the splash. Good answers are offered
    // only afterwards, so the popup has to fetch the list itself.
    service.answer(kGamesList, {.status = 503});
    launchAndSettle();
    offerGames(16);
    service.hold("/icon0");
    open("LastScreen");
    // Set by hand, because an incomplete list would otherwise send the button to the developer's
    // page. With the first icon held, the popup has just the spinner to show.
    game.isLoadMoreGames = true;
    player->tap(kMoreGamesButton);
    runUntilAskedFor("/icon0");
    EXPECT_TRUE(player->sees("web_progress_loading.png"));
    EXPECT_FALSE(player->sees(kBoard));
    service.release();
    harness->sync();
    harness->wait(1);
    EXPECT_FALSE(player->sees("web_progress_loading.png"));
    closePopup();
}

TEST_F(PromotionTest, AnIncompleteListOpenedOfflineSaysSoAndGivesTheInputBack) {
    open("LastScreen");
    auto& screen = dynamic_cast<Screen&>(*stage().scene()->children().front());
    // Input is switched off as it would be behind a popup, so that the last check can see the
    // popup switch it on again when it gives up.
    screen.TouchStatus(false);
    game.AlertIndex_MoreGame = kMoreGamesList;
    screen.adopt(create<RingAlert_MoreGame>());
    harness->frame();
    EXPECT_THAT(harness->messages, ElementsAre("No connection to store"));
    EXPECT_TRUE(screen.acceptsInput());
}

TEST_F(PromotionTest, TapsJustBeforeTheLastScreensPosterDoNotGetInBeneathIt) {
    launchAndSettle();
    closePopup();
    finishLoading();
    player->tap(kMoreGamesButton);
    open("LastScreen");
    // Both taps come before the poster has appeared, which takes the last screen about 0.3
    // seconds. Neither may open anything that would end up beneath the poster, and once it is
    // there Home must be deaf as well.
    player->tap(kMoreGamesButton);
    player->tap("BT_Share.png");
    harness->wait(2);
    EXPECT_FALSE(player->sees(kBoard));
    player->tap("BT_Home.png");
    harness->wait(1);
    EXPECT_EQ(harness->scene(), "LastScreen");
    closePopup();
}

TEST_F(PromotionTest, TheBadgeAppearsOpensItsLinkOnceATapAndComesBackWithoutARequest) {
    offerNoPoster();
    launchAndSettle();
    EXPECT_THAT(linksOpenedAt({120, 150}), IsEmpty()) << "the splash is still loading";
    finishLoading();
    EXPECT_EQ(colourAt({120, 163}), kNewGameColour);
    player->tap(kBadge);
    EXPECT_THAT(linksOpenedAt({120, 150}), ElementsAre("https://store.example/new2"));

    // With the record emptied, the last check can show that the second splash takes the badge from
    // what is already loaded and does not ask for the list again.
    service.takeRequests("/");
    open("Chocolate_Candy1");
    open("Splash");
    harness->sync();
    finishLoading();
    EXPECT_EQ(colourAt({120, 163}), kNewGameColour);
    EXPECT_FALSE(service.wasAskedFor(kNewGameList));
}

TEST_F(PromotionTest, AnswersThatComeAfterPlayAreDropped) {
    launchAndHold({kPosterList, kGamesList, kNewGameList});
    finishLoading();
    ASSERT_TRUE(playWorks());
    harness->wait(1);
    // The three lists arrive when the splash is gone. They must neither be written to disk nor
    // lead to requests for the pictures they name.
    service.release();
    harness->sync();
    for (const char* file : {"bannerFile.json", "moregame.json", "singlegame.json"})
        EXPECT_FALSE(std::filesystem::exists(data.path() / file)) << file;
    EXPECT_FALSE(service.wasAskedFor("/poster1") || service.wasAskedFor("/icon0") || service.wasAskedFor("/new2"));
}

TEST_F(PromotionTest, ListsThatCannotBeKeptOnDiskAreShownAllTheSame) {
    // Nothing can take these names, as when the disk is full.
    for (const char* file : {"bannerFile.json", "moregame.json", "singlegame.json"})
        std::filesystem::create_directory(data.path() / file);
    // The poster, the badge and the list must all appear although no list could be written, so
    // showing them cannot depend on reading the files back.
    launchAndSettle();
    EXPECT_EQ(colourAt({384, 512}), posterColour(1));
    closePopup();
    finishLoading();
    EXPECT_EQ(colourAt({120, 163}), kNewGameColour);
    player->tap(kMoreGamesButton);
    EXPECT_TRUE(player->waitToSee(kBoard, 1));
    EXPECT_THAT(logged, Contains(testing::StartsWith("Could not write")));
}

TEST_F(PromotionTest, PicturesThatComeAfterPlayLeaveAStepAlone) {
    launchAndHold({"/poster1", "/icon3", "/new2"});
    finishLoading();
    ASSERT_TRUE(playWorks());
    open("Chocolate_Candy1");
    // No frame passes between the arrival of the pictures and the checks, so a popup state that
    // was set by mistake is still there to be seen.
    releaseBetweenFrames();
    EXPECT_EQ(game.RingIndex, 0);
    EXPECT_EQ(game.AlertIndex, kNoPopup);
    EXPECT_EQ(game.AlertIndex_MoreGame, kNoPopup);
    EXPECT_FALSE(game.webTexture[3] || game.isNewGameTextureLoaded);
}

TEST_F(PromotionTest, APictureThatComesJustAfterPlayDoesNotLetPlayBePressedAgain) {
    launchAndHold({"/poster1"});
    finishLoading();
    player->tap("play_btn.png");
    releaseBetweenFrames();
    // Makes sure that the late picture did change the popup state in the moment after the tap.
    // Without this the test could pass without ever meeting the case that it is about.
    ASSERT_EQ(game.RingIndex, kPopupClosed);
    harness->wait(0.1);
    player->tap("play_btn.png");
    harness->wait(2);
    EXPECT_EQ(player->times("scene", "LevelSelect").size(), 1U);
    // A second press that got through would show up as another scene change or another loadAdmob
    // call.
    EXPECT_EQ(player->times("java", "loadAdmob").size(), 1U);
}

TEST_F(PromotionTest, APictureThatComesJustAfterACandyIsChosenDoesNotLetAnotherBeChosen) {
    launchAndHold({"/poster1", "/icon3"});
    finishLoading();
    ASSERT_TRUE(playWorks());
    harness->wait(4);
    player->tap("BT_select3.png");
    releaseBetweenFrames();
    ASSERT_EQ(game.RingIndex, kPopupClosed);
    // The second choice and the back key come while the first is being carried out. The game must
    // still arrive at Gummy_Candy1, with its own story on show, as the first tap asked.
    harness->wait(0.6);
    player->tap("BT_select2.png");
    harness->back();
    harness->wait(2);
    EXPECT_EQ(harness->scene(), "Gummy_Candy1");
    EXPECT_TRUE(player->sees("story_sugar_1.png"));
}

TEST_F(PromotionTest, PicturesForAnEarlierSplashDoNotReachTheNextOne) {
    launchAndHold({"/poster1", "/icon0", "/new2"});
    open("Splash");
    service.release();
    harness->sync();
    finishLoading();
    EXPECT_EQ(player->all(kCloseButton).size(), 1U);
    // One icon was requested for the first splash, which was still waiting for it, and sixteen for
    // the second: 17 in all. A single close button shows that the two splashes did not each bring
    // a poster.
    EXPECT_EQ(service.takeRequests("/icon").size(), 17U);
    closePopup();
    EXPECT_TRUE(playWorks());
}

class BadServiceTest : public PromotionTest {
protected:
    // Launches anew on the same data folder, so it can be called once for each fault. It ends in
    // level select, since the check of the play button comes last.
    void expectAPlainSplash() {
        launchAndSettle();
        finishLoading();
        EXPECT_FALSE(player->sees(kCloseButton));
        EXPECT_FALSE(player->sees(kBadge));
        EXPECT_THAT(linksOpenedAt(player->where(kMoreGamesButton)), ElementsAre(kDeveloperPage));
        EXPECT_TRUE(playWorks());
    }

    /// One document that serves as all three lists, each with sixteen such elements.
    static std::string listsOf(const std::string& each) {
        // Sixteen elements are enough to fill the list of games, so a list that stays shut was
        // refused for its contents and not for its length.
        const std::string array = joined("[]", 1, 16, [&](int) { return each; });
        // Only the first slot is offered. That suffices because no poster is closed in these
        // tests, so the turn stays at 1.
        return "{\"banner1\":" + array + ",\"moregame\":" + array + ",\"singlegame\":" + array + "}";
    }

    static std::string elementWith(const std::string& picture, const std::string& text = "https://store.example") {
        // The same picture serves portrait, landscape and icons, and the same text serves as name
        // and link, so one bad value reaches all three promotions.
        return element({{"bannerlandscape", picture},
                        {"bannerportrait", picture},
                        {"icon", picture},
                        {"ituneslink", text},
                        {"appname", text}});
    }

    void answerAllLists(const WebService::Answer& answer) {
        for (const char* list : {kPosterList, kGamesList, kNewGameList})
            service.answer(list, answer);
    }
};

TEST_F(BadServiceTest, ABrokenListShowsNothingAndLeavesTheGamePlayable) {
    const std::string picture = service.url("/icon0");
    const std::string good = listsOf(elementWith(picture));
    // A good answer comes first and leaves its three files on disk byte for byte. They are what
    // each broken answer below must not replace.
    answerAllLists({good});
    launchAndSettle();
    ASSERT_TRUE(player->sees(kCloseButton) && player->sees(kBadge) && game.isLoadedAllImageFromServer == 1);
    const auto keptLists = [this] {
        std::vector<std::string> kept;
        for (const char* file : {"bannerFile.json", "moregame.json", "singlegame.json"})
            kept.push_back(readFile(data.path() / file).value_or(""));
        return kept;
    };
    ASSERT_TRUE(keptLists() == std::vector(3, good));

    // A cut list lacks just its last brace. For the member that is no string, a number is put in
    // front of the element's own ituneslink, so the name occurs twice. The packed body is small on
    // the wire but unfolds to 16 MiB of spaces.
    const std::map<std::string, WebService::Answer> answers{
        {"error status", {.body = good, .status = 500}},
        {"empty", {""}},
        {"no content", {.status = 204}},
        {"web page", {"<!DOCTYPE html><html><body>Not found</body></html>"}},
        {"packed far past what a request may take", {.body = gzipped(std::string(16 << 20, ' ')), .encoding = "gzip"}},
        {"no object", {"[]"}},
        {"cut", {good.substr(0, good.size() - 1)}},
        {"no arrays", {R"({"banner1":{},"moregame":"x","singlegame":7})"}},
        {"empty arrays", {R"({"banner1":[],"moregame":[],"singlegame":[]})"}},
        {"elements that are no objects", {listsOf("[]")}},
        {"missing member", {listsOf(element({{"icon", picture}, {"bannerportrait", picture}}))}},
        {"member that is no string", {listsOf("{\"ituneslink\":5," + elementWith(picture).substr(1))}},
        {"deep nesting", {std::string(500'000, '[') + std::string(500'000, ']')}},
        {"enormous text", {listsOf(elementWith(picture, std::string(5000, 'W')))}},
        {"malformed text", {listsOf(elementWith(picture, "\xff\xc3("))}},
    };
    for (const auto& [fault, answer] : answers) {
        SCOPED_TRACE(fault);
        answerAllLists(answer);
        expectAPlainSplash();
        EXPECT_TRUE(keptLists() == std::vector(3, good)) << "a broken list took the place of a good one";
    }
    // One of the faults is a status of 500, met in one launch that asks for three lists.
    EXPECT_EQ(std::ranges::count(logged, "onHttpRequestCompleted - Response code: 500"), 3);
}

TEST_F(BadServiceTest, ABrokenPictureShowsNothingAndLeavesTheGamePlayable) {
    const std::string good = png(kWhite);
    const std::filesystem::path localFile = data.path() / "local.jpg";
    Image{1, 1, {kWhite}}.saveJpeg(localFile);
    std::string manyScans = readFile(localFile).value_or("");
    std::string manyTexts = good;
    // A PNG starts with 8 bytes of signature, followed by a header chunk of 25: a length of 4, a
    // type of 4, 13 of data and a checksum of 4.
    const std::size_t afterHeader = 33;
    // The length of 12 is given because the text contains zero bytes, at the first of which a
    // plain C string would end.
    const std::string emptyText("\0\0\0\0zTXt\0\0\0\0", 12);
    for (int part = 0; part < 100; ++part) {
        manyScans += "\xff\xda";
        manyTexts.insert(afterHeader, emptyText);
    }
    // Sound on the outside, but the decoder rejects them: a header whose checksum fails, an empty block of pixels (with
    // its right checksum), and a JPEG that ends before its pixels.
    std::string badSum = good;
    // Byte 32 is the last one of the header's checksum, so the header itself stays as it was and
    // one flipped bit makes the sum wrong.
    badSum[afterHeader - 1] ^= 1;
    // Each chunk begins with a length of 4 bytes ahead of its name, hence the cut 4 before IDAT.
    // The last 12 bytes are the closing IEND chunk, which has no data.
    const std::string noPixels = good.substr(0, good.find("IDAT") - 4) +
                                 std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12) + good.substr(good.size() - 12);
    const std::filesystem::path jpegFile = data.path() / "picture.jpg";
    Image{60, 80, std::vector(std::size_t{60} * 80, kWhite)}.saveJpeg(jpegFile);
    const std::string jpeg = readFile(jpegFile).value_or("");
    const std::string jpegWithoutScan = jpeg.substr(0, jpeg.find("\xff\xda"));
    // The local file is a sound picture, so following the redirect to it would bring up a poster
    // and fail the test. The one cut in a chunk announces 9 bytes of data and then ends.
    const std::map<std::string, WebService::Answer> answers{
        {"/error-status", {.body = good, .status = 404}},
        {"/no-picture", {"<html>"}},
        {"/cut", {good.substr(0, good.size() / 2)}},
        {"/cut-in-a-chunk", {good.substr(0, afterHeader) + std::string("\0\0\0\x09pHYs", 8)}},
        {"/enormous", {png(kWhite, 9000, 1)}},
        {"/many-scans", {manyScans}},
        {"/many-texts", {manyTexts}},
        {"/to-local-file", {.status = 302, .location = "file://" + localFile.string()}},
        {"/bad-checksum", {badSum}},
        {"/no-pixels", {noPixels}},
        {"/jpeg-cut-before-its-scan", {jpegWithoutScan}},
    };
    for (const auto& [path, answer] : answers) {
        SCOPED_TRACE(path);
        service.answer(path, answer);
        // All lists name the same path, so the poster, the icons and the badge meet the broken
        // picture in one launch.
        answerAllLists({listsOf(elementWith(service.url(path)))});
        expectAPlainSplash();
    }
}

TEST_F(BadServiceTest, AShortListNeverOpens) {
    offerNoPoster();
    service.answer(kNewGameList, {"{}"});
    // Ten icons are requested and arrive, but the list needs sixteen to be complete, so the button
    // still leads to the developer's page.
    offerGames(10);
    expectAPlainSplash();
    EXPECT_EQ(service.takeRequests("/icon").size(), 10U);
}

} // namespace
} // namespace larder
