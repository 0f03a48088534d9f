#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/DragSmoother.h"
#include "engine/Engine.h"

union SDL_Event;

namespace larder {

/// The game in a window on the desktop. Mouse and touch screen are its touches, Escape is its back key, and being
/// minimised is its background. One exists at a time.
class GameWindow {
public:
    struct Options {
        engine::Size surface{768, 1024};
        std::filesystem::path dataFolder;
        Config config;
        bool fullscreen = false;
    };

    /// Opens the window and launches the game. Throws DisplayError.
    explicit GameWindow(const Options& options);

    /// Plays in real time, until the game ends, the window is closed or SIGINT or SIGTERM arrives.
    void run();
    /// One turn of that, without the waiting: takes the input, lets `seconds` pass and draws.
    void frame(double seconds);

    engine::Engine& engine() { return running; }

private:
    void handle(const SDL_Event& event);
    void handleFinger(engine::TouchPhase phase, const SDL_Event& event);
    void handleMouse(engine::TouchPhase phase, int x, int y);
    void followMinimising();

    DesktopHost host;
    engine::Engine running;
    DragSmoother touches;
    bool minimised = false;
};

} // namespace larder
