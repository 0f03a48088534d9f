#pragma once

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <string>

/// How the game and its floor are measured, so that both are measured alike.
namespace gauges {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

/// A frame must not wait for the monitor. Call it before there is a window.
inline void switchVsyncOff() {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
}

/// Reading a pixel back makes the driver finish what it has queued.
inline void finishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

/// "VmRSS:" for now, "VmHWM:" for the peak.
inline double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == field && status >> kilobytes)
            break;
    return kilobytes / 1024;
}

} // namespace gauges
