/*
 * Ties the global game state to the life of the application: the constructor puts the config into
 * it, launching fills in the starting values and opens the splash, and the destructor replaces it
 * with a fresh one. In the background, frames and sound stop; on return, the stored sound setting
 * decides whether the music goes on.
 */
#include "app/GameApp.h"

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "app/Sound.h"
#include "app/Stored.h"
#include "engine/gfx/Display.h"
#include "engine/io/Settings.h"

namespace larder {
namespace {

constexpr int kLastLock = 150;

} // namespace

std::unique_ptr<Application> startHook(Config config) {
    logLine("main: startHook");
    return std::make_unique<GameApp>(std::move(config));
}

GameApp::GameApp(Config config) {
    game.config = std::move(config);
}

GameApp::~GameApp() {
    if (launched)
        audio().shutDown();
    // The state holds textures, which must not outlive the engine.
    std::destroy_at(&game);
    // The global's destructor runs again when the program exits, so a living object must stand in
    // its place.
    std::construct_at(&game);
}

SurfaceAttributes GameApp::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void GameApp::launchFinished() {
    // Set before anything else here, so that the destructor shuts the audio down however far the
    // launch gets.
    launched = true;
    if (!display().hasWindow())
        display().openWindow("My Game");
    setFrameInterval(1.0 / 60);

    // A square surface counts as portrait.
    const bool landscape = visibleSize().width > visibleSize().height;
    game.deviceOrientation = landscape ? kLandscape : kPortrait;
    logLine(landscape ? "Landscape" : "Portrait");

    if (!settings().getBool(kFirstRunDoneKey)) {
        settings().setInt(kPosterSlotKey, 1);
        settings().setBool(kSoundKey, true);
        settings().setBool(kFirstRunDoneKey, true);
    }
    // Runs at every launch, not just the first, so locks 1 to 150 start closed each time.
    for (int lock = 1; lock <= kLastLock; ++lock)
        settings().setBool(unlockKey(lock), false);

    game.bannerAdLocation = kBannerAtBottom;
    game.loading_Rate = 0.2f;
    game.isDebug = false;
    game.FoodIndex = kGummyCandy;
    ScreenManager::onSplash();
}

void GameApp::enteredBackground() {
    stopFrames();
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void GameApp::willEnterForeground() {
    startFrames();
    if (settings().getBool(kSoundKey))
        continueMusic();
    else
        audio().pauseMusic();
}

} // namespace larder
