/*
 * Keeps a banner strip at the bottom of the screen and decides ten times a second what fills it: a
 * network ad, one of three house banners, or nothing. The turn of the house banners is kept in the
 * game state, so it carries on from one screen's layer to the next. Opacity says whether house
 * banners are on at all, and visible picks the one among them.
 */
#include "screens/MyAds.h"

#include "app/AdmobHelper.h"
#include "app/GameState.h"
#include "app/Sound.h"

namespace larder {
namespace {

constexpr double kCheckInterval = 0.1;
constexpr int kChecksPerBanner = 60;
constexpr int kBanners = 3;

} // namespace

MyAds::MyAds() : DesignLayer(isLandscape() ? Size{1024, 768} : kDesignSize) {}

void MyAds::init() {
    const Point strip = byHeight({isLandscape() ? 512.0f : 384.0f, 50});
    block = add<Sprite>({.at = strip, .scale = stretched(), .visible = false, .globalZ = 5},
                        isLandscape() ? "block_landscape.png" : "block_portraint.png");
    for (int number = 1; Sprite * &banner : houseBanners)
        banner = add<Sprite>({.at = strip, .scale = designScaleMin, .opacity = 0, .globalZ = 6},
                             numbered("banner_ad_tbk%d.png", number++));
    // It stays transparent for good; only its box is used, to test touches.
    touchArea = add<Sprite>({.at = strip, .scale = designScaleMin, .opacity = 0, .globalZ = 7}, "banner_touch.png");
    // A tap opens the page of BannerNo, so that has to be the banner on show.
    if (game.BannerNo != 0)
        showOnlyCurrentBanner();

    touchListener.enabled = true;
    every(kCheckInterval, [this] { check(); });
}

// AdManage switches the whole strip off. Otherwise the network gets it if there is a connection
// and IsBannerShow is false, and the house banners get it in all other cases.
void MyAds::check() {
    const bool wanted = !game.AdManage;
    const bool fromNetwork = wanted && AdmobHelper::isInternetConnected() && !game.IsBannerShow;
    const bool fromHouse = wanted && !fromNetwork;
    block->visible = wanted;
    for (Sprite* banner : houseBanners)
        banner->opacity = fromHouse ? kOpaque : 0;
    if (fromNetwork)
        AdmobHelper::showAd();
    else
        AdmobHelper::hideAd();
    if (fromHouse)
        rotateHouseBanners();
}

void MyAds::rotateHouseBanners() {
    // 60 checks of 0.1 seconds make 6 seconds per banner. BannerNo runs one ahead of WhichGame:
    // when that goes from 1 to 2, banner 3 is shown, and from 2 to 3, banner 1.
    if (++game.BannerSec == kChecksPerBanner) {
        game.BannerSec = 0;
        game.WhichGame = game.WhichGame % kBanners + 1;
        game.BannerNo = game.WhichGame % kBanners + 1;
    }
    // In every check, since during a fade it may be the other scene's layer that takes the step.
    if (game.BannerNo != 0)
        showOnlyCurrentBanner();
}

void MyAds::showOnlyCurrentBanner() {
    for (int number = 1; Sprite * banner : houseBanners)
        banner->visible = number++ == game.BannerNo;
}

void MyAds::onTouchesBegan(const Touch& touch) {
    // The first banner can speak for all three, since check gives them the same opacity.
    if (houseBanners.front()->opacity == 0 || !touchArea->boxHolds(touch.at))
        return;
    play(kClick);
    logLine("Banner no is %d", game.BannerNo);
    // The number is used as an index less one below, so 0 must not get through.
    if (game.BannerNo < 1 || game.BannerNo > kBanners)
        return;
    constexpr std::array kLogLines{"Open Link 1", "Open Link 2", "Open Link3"};
    logLine("%s", kLogLines.at(game.BannerNo - 1));
    openUrl(game.config.links.houseBanners.at(game.BannerNo - 1));
}

void MyAds::onTouchesEnded(const Touch& touch) {
    logTouch("Move", touch.at);
    logTouch("temp", block->toLocal(touch.at));
}

} // namespace larder
