#include "desktop/GameWindow.h"

#include "app/GameApp.h"
#include "app/Larder.h"
#include "desktop/Folders.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace larder {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Touch screens count their fingers from 0.
constexpr int kMouseFinger = -1;
/// A signal that arrives just before the wait begins doesn't end it, so it can't be endless.
constexpr int kLongestWaitMilliseconds = 1000;

Setup setupFor(const GameWindow::Options& options) {
    return {.surface = options.surface,
            .resourceFolder = resourceFolder(),
            .dataFolder = options.dataFolder,
            .caFile = options.config.caFile};
}

void setIcon(SDL_Window* window, const std::string& file) {
    std::optional<Image> icon = Image::load(files().resource(file));
    if (!icon) {
        files().reportMissing(file);
        return;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32, icon->width * 4,
                                           SDL_PIXELFORMAT_BGRA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window, surface.get());
}

} // namespace

GameWindow::GameWindow(const Options& options)
    : host(options.config), running(setupFor(options), host, startHook(options.config)),
      touches(options.surface, [this](TouchPhase phase, const Touch& touch) { running.touch(phase, touch); }) {
    // A finger is no second mouse, and the click that brings the window to the front counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, options.fullscreen ? "1" : "0");
    running.display.openWindow("Brisk Larder", options.fullscreen);
    SDL_StopTextInput();
    setIcon(running.display.window(), "app_icon.png");
    running.launch();
}

void GameWindow::run() {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!running.ended) {
        if (minimised) {
            SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
            last = Clock::now();
        }
        const Clock::time_point now = Clock::now();
        frame(Seconds(now - last).count());
        last = now;

        // Vsync may be missing or faster than the game, so the clock sets the pace. Where vsync has used up the time
        // there is nothing left to sleep. At most one frame of delay is caught up.
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(running.frameInterval));
        due = std::max(due + interval, Clock::now() - interval);
        std::this_thread::sleep_until(due);
    }
}

void GameWindow::frame(double seconds) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);
    followMinimising();
    touches.flush();
    running.frame(seconds);
    if (!minimised)
        running.draw();
}

void GameWindow::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: running.ended = true; break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            running.releaseBackKey();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                        event.button.y);
        break;
    case SDL_MOUSEMOTION: handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: handleFinger(TouchPhase::Began, event); break;
    case SDL_FINGERMOTION: handleFinger(TouchPhase::Moved, event); break;
    case SDL_FINGERUP: handleFinger(TouchPhase::Ended, event); break;
    default: break;
    }
}

// The renderer has already carried both kinds of position from the window over to the surface: the mouse in whole
// pixels, fingers as a share of each side, and y pointing down.

void GameWindow::handleMouse(TouchPhase phase, int x, int y) {
    const Point pixelCentre{static_cast<float>(x) + 0.5f, visibleSize().height - static_cast<float>(y) - 0.5f};
    touches.touch(phase, {pixelCentre, kMouseFinger});
}

void GameWindow::handleFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad's fingers steer the mouse; they are not on the picture.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    const Point at{finger.x * visibleSize().width, (1 - finger.y) * visibleSize().height};
    touches.touch(phase, {at, static_cast<int>(finger.fingerId)});
}

void GameWindow::followMinimising() {
    if (minimised == ((SDL_GetWindowFlags(running.display.window()) & SDL_WINDOW_MINIMIZED) != 0))
        return;
    minimised = !minimised;
    logLine(minimised ? "Minimised" : "Restored");
    if (minimised) {
        touches.reset();
        running.enterBackground();
    } else {
        running.enterForeground();
    }
}

} // namespace larder
