#pragma once

#include "engine/Application.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Quad.h"

#include <memory>
#include <stdexcept>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// There is no display, or it has no OpenGL.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The window and its renderer. The game draws on a surface of a fixed size, which is scaled into the window with
/// its proportions kept. A headless display starts its renderer, off screen, only once a picture is needed.
class Display {
public:
    Display(Size surface, SurfaceAttributes attributes, bool headless);
    ~Display();

    Size surface() const { return surfaceSize; }

    bool hasWindow() const { return windowWanted; }
    /// Fitted to the desktop and resizable. Throws DisplayError.
    void openWindow(const std::string& title, bool fullscreen = false);
    SDL_Window* window() const { return nativeWindow.get(); }
    SDL_Renderer* renderer();

    void present(const DrawList& quads);
    /// Over what the target holds, unless it is cleared to `background` first.
    void drawInto(Texture& target, const DrawList& quads, std::optional<Colour> background = std::nullopt);
    Image capture(const DrawList& quads, Size size, Colour background = kBlack);
    /// What has been drawn into it.
    Image read(Texture& target);

    /// From now on, after each frame is shown, makes one kind of draw that has not been made yet, where the next
    /// frame clears it, until paint() has made every kind that it can: on the window and into a texture, and with
    /// pictures of every shape that the graphics driver tells apart.
    void warmUp() { warmingWanted = true; }
    bool isWarmingUp() const { return warmingWanted; }
    const DrawKinds& kindsDrawn() const { return kindsMet; }

private:
    void start(const std::string& title, bool fullscreen);
    void clear(Colour colour);
    struct WarmUp;
    void warmOneKind();

    Size surfaceSize;
    SurfaceAttributes attributes;
    bool headless;
    bool windowWanted = false;
    bool videoStarted = false;
    std::shared_ptr<SDL_Window> nativeWindow;
    std::shared_ptr<SDL_Renderer> nativeRenderer;
    DrawKinds kindsMet;
    bool warmingWanted = false;
    /// Made at the first frame shown after that, so that a headless display still starts its renderer only when a
    /// picture is needed.
    std::unique_ptr<WarmUp> warming;
};

} // namespace engine
