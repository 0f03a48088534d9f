#pragma once

/// What the Java part tells the game. Safe on any thread while the engine exists.
namespace larder::native {

/// A rewarded video was watched.
void myCppFunction();
void myInternetMessage();
/// An interstitial is ready, or not.
void AvailAd();
void NotAvailAd();
/// The network banner is on screen, or not.
void ShowBannerAd();
void HideBannerAd();
/// Asks for the ad key.
void initGameViaNative();
void endGame();

} // namespace larder::native
