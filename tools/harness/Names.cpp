/*
 * Maps text to the functions that open scenes and to the addresses of the game's integer globals.
 * Harness::open() and Harness::scenes() use the first table, Harness::set() the second. Both are
 * searched from the front for an exact name, so a scene or global can be reached by name only once
 * it has a row here.
 */
#include "harness/Names.h"

#include "app/GameState.h"
#include "app/ScreenManager.h"

#include <climits>
#include <variant>

namespace larder {

std::span<const SceneName> sceneNames() {
    using namespace ScreenManager;
    // Static, so the span handed out stays valid. The count must match the rows: with too few, the
    // last entries would have an empty name and a null function. The mash tool picks a scene by
    // seed modulo this count, so adding or reordering rows changes which scene a seed plays.
    static constexpr std::array<SceneName, 23> kScenes{{
        {"Splash", onSplash},
        {"LevelSelect", onLevelSelect},
        {"LastScreen", onLastScreen},
        {"Chocolate_Candy1", onChocolate_Candy1},
        {"Chocolate_Candy2", onChocolate_Candy2},
        {"Chocolate_Candy3", onChocolate_Candy3},
        {"Chocolate_Candy4", onChocolate_Candy4},
        {"Chocolate_Candy5", onChocolate_Candy5},
        {"Chocolate_Candy6", onChocolate_Candy6},
        {"Chocolate_Candy7", onChocolate_Candy7},
        {"Gummy_Candy1", onGummy_Candy1},
        {"Gummy_Candy2", onGummy_Candy2},
        {"Gummy_Candy3", onGummy_Candy3},
        {"Gummy_Candy3_1", onGummy_Candy3_1},
        {"Gummy_Candy4", onGummy_Candy4},
        {"Gummy_Candy5", onGummy_Candy5},
        {"Gummy_Candy6", onGummy_Candy6},
        {"LollyPop_Level_1", onLollyPop_Level_1},
        {"LollyPop_Level_2", onLollyPop_Level_2},
        {"LollyPop_Level_3", onLollyPop_Level_3},
        {"LollyPop_Level_4", onLollyPop_Level_4},
        {"LollyPop_Level_5", onLollyPop_Level_5},
        {"LollyPop_Level_6", onLollyPop_Level_6},
    }};
    return kScenes;
}

bool setGlobal(std::string_view name, int value) {
    struct Global {
        std::string_view name;
        // One pointer type for each kind of global, so that plain and atomic ones can share a
        // table.
        std::variant<int*, bool*, std::atomic<int>*, std::atomic<bool>*> variable;
        // Both limits are inclusive; a row that gives none accepts the whole range of int.
        int lowest = INT_MIN;
        int highest = INT_MAX;
    };
    // Built on the first call. It holds addresses, not values, so it doesn't go stale when the
    // game changes a global.
    static const std::vector<Global> kGlobals{
        {"FoodIndex", &game.FoodIndex, 1, 3},
        {"LevelNumber", &game.LevelNumber},
        {"indexScene", &game.indexScene},
        {"loadingScreenTag", &game.loadingScreenTag},
        {"deviceOrientation", &game.deviceOrientation, 1, 2},
        {"isDebug", &game.isDebug, 0, 1},
        {"RingIndex", &game.RingIndex},
        {"AlertIndexEx", &game.AlertIndexEx},
        {"AlertIndex", &game.AlertIndex},
        {"AlertIndex_MoreGame", &game.AlertIndex_MoreGame},
        {"Selected_Chocolate", &game.Selected_Chocolate, 1, 8},
        {"Selected_CandyShape", &game.Selected_CandyShape, 1, 5},
        {"Selected_LollyPop_color", &game.Selected_LollyPop_color, 1, 8},
        {"Selected_LollyPop_Shape", &game.Selected_LollyPop_Shape, 1, 5},
        {"requestVideoItemIndex", &game.requestVideoItemIndex},
        {"IsBannerShow", &game.IsBannerShow, 0, 1},
        {"isAvail", &game.isAvail, 0, 1},
        {"AdManage", &game.AdManage, 0, 1},
        {"bannerAdLocation", &game.bannerAdLocation},
        {"BannerSec", &game.BannerSec, 0, 59},
        {"WhichGame", &game.WhichGame, 0, 3},
        {"BannerNo", &game.BannerNo, 0, 3},
        {"isSplash", &game.isSplash, 0, 1},
        {"isWebPosterLoaded", &game.isWebPosterLoaded},
        {"isLoadedAllImageFromServer", &game.isLoadedAllImageFromServer},
        {"isLoadMoreGames", &game.isLoadMoreGames, 0, 1},
        {"isNewGameTextureLoaded", &game.isNewGameTextureLoaded, 0, 1},
    };
    // An unknown name and a value out of range get the same answer, and nothing is written:
    // FoodIndex takes 3 but refuses 4.
    const auto global = std::ranges::find(kGlobals, name, &Global::name);
    if (global == kGlobals.end() || value < global->lowest || value > global->highest)
        return false;
    // The lambda is compiled once for each pointer type. Through an atomic pointer the assignment
    // is an atomic store; through a bool pointer any value but 0 becomes true.
    std::visit([value](auto* variable) { *variable = value; }, global->variable);
    return true;
}

} // namespace larder
