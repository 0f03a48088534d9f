#pragma once

#include "app/Config.h"
#include "app/Larder.h"
#include "engine/gfx/Texture.h"

#include <atomic>

namespace larder {

/// FoodIndex
constexpr int kChocolateCandy = 1;
constexpr int kLollipop = 2;
constexpr int kGummyCandy = 3;

/// indexScene
constexpr int kOnSplash = 0;
constexpr int kInGame = 1;

/// RingIndex
constexpr int kPopupClosed = 20;

/// AlertIndexEx, AlertIndex and AlertIndex_MoreGame
constexpr int kNoPopup = 0;
constexpr int kSocialLinks = 4;
constexpr int kStoryBoard = 31;
constexpr int kExitQuestion = 51;
constexpr int kVideoOffer = 61;
constexpr int kMoreGamesList = 200;
constexpr int kSplashPoster = 201;
constexpr int kLastScreenPoster = 202;

/// isWebPosterLoaded
constexpr int kPosterShown = 1;
constexpr int kPosterFinished = 2;
constexpr int kPosterIdle = 3;

/// deviceOrientation
constexpr int kLandscape = 1;
constexpr int kPortrait = 2;

/// bannerAdLocation
constexpr int kBannerAtBottom = 2;

/// How many entries the more-games list shows, and how many the tables can hold.
constexpr int CallCount = 16;
constexpr std::size_t kWebTableSize = 100;

/// Everything that outlives a scene, apart from the settings. It belongs to the frame thread; the atomic members are
/// those that the Java part's thread uses too.
struct GameState {
    Config config;

    int FoodIndex = kChocolateCandy;
    /// The step within its candy, for the story board.
    int LevelNumber = 0;
    int indexScene = kOnSplash;
    /// Where level select is heading.
    int loadingScreenTag = 0;
    int deviceOrientation = 0;
    float loading_Rate = 0.2f;
    /// Shows every step's Next button from the start.
    bool isDebug = false;

    /// A closing popup writes kPopupClosed, and its host takes that as the sign to switch its input back on.
    int RingIndex = 0;
    /// The mode of the next popup of each class.
    int AlertIndexEx = kNoPopup;
    int AlertIndex = kNoPopup;
    int AlertIndex_MoreGame = kNoPopup;

    /// The child's choices. The colour serves gummy and lollipop alike.
    int Selected_Chocolate = 1;
    int Selected_CandyShape = 1;
    int Selected_LollyPop_color = 2;
    int Selected_LollyPop_Shape = 1;

    /// The lock that the next reward opens.
    std::atomic<int> requestVideoItemIndex = 1;
    /// The network banner is missing, so the house banners stand in.
    std::atomic<bool> IsBannerShow = false;
    /// An interstitial is ready.
    std::atomic<bool> isAvail = false;
    /// The screen wants no banner at all.
    bool AdManage = false;
    int bannerAdLocation = 0;
    /// The house banners' rotation, which carries on from screen to screen.
    int BannerSec = 0;
    int WhichGame = 0;
    int BannerNo = 0;

    /// Downloaded pictures are taken only while the splash is up.
    bool isSplash = true;
    int isWebPosterLoaded = kPosterIdle;
    std::string webPosterURL;
    std::string webPosterGameLink;

    int isLoadedAllImageFromServer = 0;
    /// The complete list has been opened from the splash in this run.
    bool isLoadMoreGames = false;
    std::array<std::string, kWebTableSize> webStrIconURL;
    std::array<std::string, kWebTableSize> webStrMoregameURL;
    std::array<std::string, kWebTableSize> webStrName;
    std::array<TexturePtr, kWebTableSize> webTexture;

    bool isNewGameTextureLoaded = false;
    TexturePtr webNewGameTexture;
    std::string webIconLink_Stable;
};

inline GameState game;

inline bool isLandscape() {
    return game.deviceOrientation == kLandscape;
}

} // namespace larder
