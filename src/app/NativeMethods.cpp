/*
 * Records what the Java part reports in the settings and the game state, and passes its requests
 * on to the engine or back to Java.
 */
#include "app/NativeMethods.h"

#include "app/AdmobHelper.h"
#include "app/GameState.h"
#include "app/Stored.h"
#include "engine/io/Settings.h"

namespace larder::native {

void myCppFunction() {
    settings().setBool(unlockKey(game.requestVideoItemIndex), true);
    settings().setBool(kVideoWatchedKey, true);
}

void myInternetMessage() {
    showMessageBox("", "No Ad to show");
}

void AvailAd() {
    game.isAvail = true;
}

void NotAvailAd() {
    game.isAvail = false;
}

// The flag stands for the house banners, so it goes down when the network banner comes up.
void ShowBannerAd() {
    game.IsBannerShow = false;
}

void HideBannerAd() {
    game.IsBannerShow = true;
}

void initGameViaNative() {
    AdmobHelper::loadApp(game.config.adKey.c_str(), "", "");
}

void endGame() {
    // Without the prefix this would call itself.
    engine::endGame();
}

} // namespace larder::native
