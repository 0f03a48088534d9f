/*
 * Starts from a web request for a list and ends with the newest entry's icon shown in the frame.
 * Each stage is begun by the callback of the one before: list, file and parsing, picture, display.
 * The texture, its link and the loaded flag are kept in the game state rather than in the badge,
 * so a badge made later in the same run skips all of this.
 */
#include "screens/NewGameBadge.h"

#include "app/AdmobHelper.h"
#include "app/GameState.h"

namespace larder {
namespace {

constexpr float kIconScale = 1.0784314f;

web::ListSource listSource() {
    return {.path = "/webservice/api/singlegame/10",
            .file = "singlegame.json",
            .array = "singlegame",
            .members = {"icon", "ituneslink"}};
}

} // namespace

NewGameBadge::NewGameBadge()
    : Sprite("web_New_Game_Frame.png"),
      newGameIcon(add<Sprite>({.at = centre() + Point{0, 13}, .scale = kIconScale, .z = -1}, "web_new_game_icon.png")) {
    addOverlay(*this, "web_rays.png", {.z = -2})->run(forever(rotateBy(4, 360)));
    run(forever(pulse(0.25, 0.95f, restingScale)));
}

// With no texture in memory and no connection nothing is requested, and the badge stays as hidden
// as its creator left it.
void NewGameBadge::requestNewGameIconWeb() {
    if (game.isNewGameTextureLoaded)
        showIcon();
    else if (AdmobHelper::isInternetConnected())
        web::requestList(listSource(),
                         whileAlive([this](HttpResponse response) { onNewGameListResponse(std::move(response)); }));
}

void NewGameBadge::onNewGameListResponse(HttpResponse response) {
    if (!response.succeeded) {
        web::logFailure(response);
        return;
    }
    logLine("\n");
    web::writeFileFromRequest(std::move(response), listSource(),
                              whileAlive([this](const web::List& list) { loadDataWithRapidJson(list); }));
}

void NewGameBadge::loadDataWithRapidJson(const web::List& list) {
    // An empty list has no last entry, so back() below must not be reached.
    if (list.empty())
        return;
    for (int index = 0; const web::Entry& entry : list)
        logLine("URL Value icon is%d: %s", index++, entry.at("icon").c_str());
    // The last entry is the one shown. Its link is set before the picture is asked for, so a
    // visible badge has a link to follow.
    game.webIconLink_Stable = list.back().at("ituneslink");
    // The size asked for is the icon's size on the screen, as both its own scale and the frame's
    // apply. With a resting scale of 0.5, an icon 100 wide is wanted about 54 wide.
    web::getProfilePictureFromServer(
        list.back().at("icon"), newGameIcon->size * (kIconScale * restingScale),
        whileAlive([this](web::Picture icon) { onNewGameIconResponse(std::move(icon.texture)); }));
}

void NewGameBadge::onNewGameIconResponse(TexturePtr icon) {
    // Play clears isSplash. An icon that arrives after that is dropped and the loaded flag stays
    // false, so the next badge asks for it again.
    if (!game.isSplash)
        return;
    game.webNewGameTexture = std::move(icon);
    game.isNewGameTextureLoaded = true;
    showIcon();
}

void NewGameBadge::showIcon() {
    newGameIcon->texture = game.webNewGameTexture;
    visible = true;
}

} // namespace larder
