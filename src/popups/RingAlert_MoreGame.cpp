/*
 * Shows a scrolling two-column list of other games, each with an icon, a name and a store link. If
 * an earlier popup got all the icons, the list is built from what game holds; otherwise a
 * connecting layer covers the wait while the list is requested and the icons are fetched one by
 * one. The board is built hidden and revealed when the first icon is in, and the other icons fill
 * in while it is open. Texts and textures are kept in game, so they outlast the popup.
 * reportFinished tells the rest of the game that this popup is done.
 */
#include "popups/RingAlert_MoreGame.h"

#include "app/AdmobHelper.h"
#include "app/Sound.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"

#include <utility>

namespace larder {
namespace {

struct BoardLayout {
    const char* board;
    const char* upperArt;
    const char* tile;
    float listHeight;
    Point closeButton;
};

constexpr BoardLayout kUpright{"web_moregameAlert1.png", "web_alert_upper1.png", "game_box1.png", 920, {704, 987}};
constexpr BoardLayout kSideways{"web_moregameAlert.png", "web_alert_upper.png", "game_box.png", 435, {788, 636}};

constexpr std::array<float, 2> kColumns{192, 560};
// Two tiles to a row, so CallCount has to be even for the content to be high enough.
constexpr int kRows = CallCount / 2;
constexpr float kRowHeight = 128;
constexpr float kContentHeight = kRows * kRowHeight;
// Heights count upwards from the content's bottom, so the first row is near the top and later ones
// go down from it.
constexpr float kTopRow = kContentHeight - 60;
/// From the name's start to just short of the tile's rim, and two lines high.
constexpr Size kNameRoom{222, 48};
constexpr std::size_t kLongestName = 40;

web::ListSource listSource() {
    return {.path = "/webservice/api/moregames/10",
            .tag = "GET test1",
            .file = RingAlert_MoreGame::kListFile,
            .logsPath = true,
            .array = "moregame",
            .members = {"icon", "ituneslink", "appname"},
            .name = "appname"};
}

} // namespace

void RingAlert_MoreGame::init() {
    textures().dropUnused();
    if (game.AlertIndex_MoreGame != kMoreGamesList)
        return;
    // Set after the last icon has arrived, so here the textures, names and links in game are
    // complete and no connection is needed.
    if (game.isLoadedAllImageFromServer == 1) {
        buildHiddenList();
        for (int entry = 0; entry < CallCount; ++entry)
            entryIcons[entry]->texture = game.webTexture[entry];
        addNames();
        reveal();
    } else if (AdmobHelper::isInternetConnected()) {
        connect();
    } else {
        // The popup's work is reported as over before the message appears, so nothing goes on
        // waiting for a list that won't come.
        reportFinished();
        showMessageBox("Please check your internet connection and try again", "No connection to store");
    }
}

bool RingAlert_MoreGame::holdsHostInput() const {
    // A popup whose x scale is 0 is a preload: it may fetch and even reveal its board without
    // taking the input from the screen.
    const bool isPreload = scale.x == 0;
    return !isPreload && board && board->visible;
}

// Nothing shows until reveal, but the tiles must exist earlier: addNames hangs labels on them, and
// downloadNextIcon reads the icons' sizes.
void RingAlert_MoreGame::buildHiddenList() {
    const BoardLayout& layout = isLandscape() ? kSideways : kUpright;
    cover = addBackdrop("black_screen.png", kCoverOpacity);
    cover->visible = false;
    board = add<Sprite>({.at = byHeight(kDesignCentre), .scale = 0, .visible = false}, layout.board);
    addTiles(layout.listHeight, layout.tile);
    addOverlay(*board, layout.upperArt);
    addCloseButton(*board, layout.closeButton, [this] { onwebClose(); });
}

void RingAlert_MoreGame::addTiles(float listHeight, const char* tileFile) {
    const float width = board->size.width;
    auto* listView = board->add<ScrollList>({.at = {0, 18}}, ScrollList::Direction::Vertical, Size{width, listHeight},
                                            Size{width, kContentHeight});
    for (int entry = 0; entry < CallCount; ++entry) {
        const int row = entry / 2;
        // Entry 5 is in row 2, second column: x 560, and 256 below the top row.
        const Point at{kColumns[entry % 2], kTopRow - kRowHeight * static_cast<float>(row)};
        auto* tile =
            listView->content().add<Button>({.at = at, .tag = entry}, tileFile, [this, entry] { onwebMoreApp(entry); });
        tile->pressZoom = kPressZoom;
        // Kept by entry number, so that names and icons arriving later find their tile.
        entryButtons[entry] = tile;
        entryIcons[entry] = tile->add<Sprite>({.at = {59, 59.5f}}, "web_icon.png");
    }
}

// Needs the tiles from addTiles and the names in game, so it comes after both.
void RingAlert_MoreGame::addNames() {
    const Label::Style style{
        .font = "Arial_Rounded_MT_Bold.ttf", .fontSize = 18, .room = kNameRoom, .maxCharacters = kLongestName};
    for (int entry = 0; entry < CallCount; ++entry)
        entryButtons[entry]->add<Label>({.at = {120, 90}, .anchor = Point{0, 0.5f}}, game.webStrName[entry], style);
}

void RingAlert_MoreGame::reveal() {
    cover->visible = board->visible = true;
    // Grows from 0 to a tenth over its size, then settles.
    board->run(sequence(scaleTo(0.5, designScaleMin * 1.1f), scaleTo(0.2, designScaleMin)));
    TouchStatus(true);
}

void RingAlert_MoreGame::connect() {
    // Lies above the board's layer, and holds the notice and its spinner so that disconnect can
    // take both away at once.
    connectingLayer = add<Node>({.z = 15});
    connectingLayer->add<Sprite>({.at = byHeight(kDesignCentre), .scale = stretched(), .opacity = kCoverOpacity},
                                 "web_connecting_alert.png");
    const Point spinnerPoint = byHeight(kDesignCentre - Point{0, isLandscape() ? 24.0f : 20.0f});
    connectingLayer->add<Sprite>({.at = spinnerPoint, .scale = designScaleMin}, "web_progress_loading.png")
        ->run(forever(rotateBy(1.5, 360)));
    web::requestList(listSource(),
                     whileAlive([this](HttpResponse response) { onMoreGamesListResponse(std::move(response)); }));
}

void RingAlert_MoreGame::disconnect() {
    // Clears the pointer as it removes the layer. The layer must be there, so this is called once
    // for each connect.
    std::exchange(connectingLayer, nullptr)->removeFromParent();
}

void RingAlert_MoreGame::onMoreGamesListResponse(HttpResponse response) {
    // The list may no longer be wanted when the answer comes.
    if (game.AlertIndex_MoreGame != kMoreGamesList)
        return;
    if (!response.succeeded) {
        web::logFailure(response);
        disconnect();
        reportFinished();
        return;
    }
    logLine("Http Test, dump data: ");
    logLine("\n");
    web::writeFileFromRequest(std::move(response), listSource(),
                              whileAlive([this](const web::List& list) { loadDataWithRapidJson(list); }));
}

void RingAlert_MoreGame::loadDataWithRapidJson(const web::List& list) {
    // The connecting layer needs no disconnect here, as it is a child and goes with the popup.
    if (list.empty()) {
        game.AlertIndex_MoreGame = kNoPopup;
        close();
        return;
    }
    for (int entry = 0; const web::Entry& texts : list) {
        // The assignment yields the string stored in game, so the reference is to that copy and
        // not to the list's text.
        const std::string& icon = game.webStrIconURL[entry] = texts.at("icon");
        const std::string& link = game.webStrMoregameURL[entry] = texts.at("ituneslink");
        const std::string& name = game.webStrName[entry] = texts.at("appname");
        logLine("URL Value icon is%d: %s", entry, icon.c_str());
        logLine("URL Value ituneslink is%d: %s", entry, link.c_str());
        logLine("URL Value appname is%d: %s", entry, name.c_str());
        ++entry;
    }
    // Order matters: names need the tiles, and the download takes its size from the first icon's
    // placeholder.
    buildHiddenList();
    addNames();
    downloadNextIcon();
}

// Fetches the icon at iconIndex; the answer moves the index on and calls this again, so one
// request runs at a time and an answer needs no number of its own.
void RingAlert_MoreGame::downloadNextIcon() {
    const auto take = whileAlive([this](TexturePtr icon) { onMoreGamesIconResponse(std::move(icon)); });
    const Size shownSize = entryIcons[iconIndex]->size * designScaleMin;
    web::getProfilePictureFromServer(game.webStrIconURL[iconIndex], shownSize, [take](web::Picture icon) {
        // Looks at game alone before calling take, so it doesn't depend on the popup still being
        // there.
        if (game.AlertIndex_MoreGame == kMoreGamesList && !web::cameAfterPlay(game.AlertIndex_MoreGame))
            take(std::move(icon.texture));
    });
}

void RingAlert_MoreGame::onMoreGamesIconResponse(TexturePtr icon) {
    // Stored in game as well as on the tile, for the next time the list is opened.
    entryIcons[iconIndex]->texture = game.webTexture[iconIndex] = std::move(icon);
    // True for the first icon alone: reveal makes the board visible, and later icons go straight
    // to their tiles.
    if (!board->visible) {
        disconnect();
        reveal();
    }
    if (++iconIndex < CallCount)
        downloadNextIcon();
    else
        game.isLoadedAllImageFromServer = 1;
}

void RingAlert_MoreGame::onwebMoreApp(int entry) {
    openStore(game.webStrMoregameURL[entry]);
}

void RingAlert_MoreGame::onwebClose() {
    play(kClick);
    // Off before the board shrinks, so a tap during the animation can't start a second closing.
    TouchStatus(false);
    board->run(sequence(shrinkAway(), call([this] { onwebCloseDelay(); })));
}

void RingAlert_MoreGame::onwebCloseDelay() {
    // Comes before the removal, after which the popup may no longer exist. It has already set
    // RingIndex, so close isn't needed.
    reportFinished();
    removeFromParent();
}

void RingAlert_MoreGame::reportFinished() {
    game.AlertIndex_MoreGame = kNoPopup;
    game.RingIndex = kPopupClosed;
    game.isWebPosterLoaded = kPosterFinished;
}

} // namespace larder
