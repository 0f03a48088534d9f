#pragma once

namespace larder {

constexpr const char* AppActivityClassName = "org/lanternfx/cpp/AppActivity";
constexpr const char* InternetClassName = "com/tarrowbeck/brisklarder/Connectivity";

/// The game's calls to its Java part. Each looks its method up afresh, and does nothing if it isn't there.
/// Answers come back later, through NativeMethods.h.
namespace AdmobHelper {

void showAd();
void hideAd();
void isAvailAd();
/// Loads or shows an interstitial.
void loadAdmob();
/// With "closeApp", the Java part ends the game after the next interstitial.
void setValueForCheckScreen(const char* marker);
/// Opens a store or web link.
void showMoreApps(const char* link);
void loadApp(const char* key, const char* second, const char* third);
void ShareImageJNI();
/// Plays a rewarded video.
void FaceBook_Reward();
bool isInternetConnected();

} // namespace AdmobHelper
} // namespace larder
