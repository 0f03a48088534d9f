#pragma once

#include "popups/WebClient.h"
#include "popups/WebPopup.h"

namespace larder {

/// The list of the maker's other games. The first one in a run downloads names and icons into the game state, so the
/// splash starts with one that is scaled to nothing; those that the child opens later show the list at once.
class RingAlert_MoreGame : public WebPopup {
public:
    static constexpr const char* kListFile = "moregame.json";

    void init() override;
    bool holdsHostInput() const override;

private:
    void buildHiddenList();
    void addTiles(float listHeight, const char* tileFile);
    void addNames();
    void reveal();

    void connect();
    void disconnect();
    void onMoreGamesListResponse(HttpResponse response);
    void loadDataWithRapidJson(const web::List& list);
    void downloadNextIcon();
    void onMoreGamesIconResponse(TexturePtr icon);

    void onwebMoreApp(int entry);
    void onwebClose();
    void onwebCloseDelay();
    static void reportFinished();

    Node* connectingLayer = nullptr;
    Sprite* cover = nullptr;
    Sprite* board = nullptr;
    std::array<Button*, CallCount> entryButtons{};
    std::array<Sprite*, CallCount> entryIcons{};
    /// How many icons have arrived.
    int iconIndex = 0;
};

} // namespace larder
