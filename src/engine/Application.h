#pragma once

namespace engine {

/// Bits per pixel that the game wants of its drawing surface.
struct SurfaceAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The game as the engine sees it. The engine owns it and calls it on the frame thread. If the engine fails to start,
/// the application is destroyed after it, never launched.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    virtual void launchFinished() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
