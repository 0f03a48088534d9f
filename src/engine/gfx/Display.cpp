#include "engine/gfx/Display.h"

#include "engine/gfx/Painter.h"
#include "engine/gfx/Texture.h"

#include <SDL.h>

namespace engine {
namespace {

/// Leaves room for the window's frame and the desktop's panels.
constexpr float kShareOfDesktop = 0.92f;

Size fittedToDesktop(Size surface) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return surface;
    const float fit = std::min({1.0f, kShareOfDesktop * static_cast<float>(desktop.w) / surface.width,
                                kShareOfDesktop * static_cast<float>(desktop.h) / surface.height});
    return {std::round(surface.width * fit), std::round(surface.height * fit)};
}

/// The taller of what is left of an opaque band above and below everything that is erased.
Box stillOpaque(Box band, const DrawList& quads, Size target) {
    for (const Quad& quad : quads) {
        if (quad.blend != Blend::Erase)
            continue;
        // With two rows to spare for the filter.
        const Box erased = quad.place(quad.part);
        const Box above = band.overlap({0, (erased.top + 2) / target.height, 1, 1});
        const Box below = band.overlap({0, 0, 1, (erased.bottom - 2) / target.height});
        band = above.height() > below.height() ? above : below;
    }
    return band;
}

[[noreturn]] void fail(const std::string& what) {
    throw DisplayError(what + ": " + SDL_GetError());
}

/// Finding no display, SDL falls back on a driver that shows nothing. That is only right if it was asked for.
void requireScreen() {
    const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((!askedFor || *askedFor == '\0') && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        throw DisplayError("no usable display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
}

void askFor(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

} // namespace

Display::Display(Size surface, SurfaceAttributes attributes, bool headless)
    : surfaceSize(surface), attributes(attributes), headless(headless) {}

Display::~Display() {
    nativeRenderer.reset();
    nativeWindow.reset();
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::openWindow(const std::string& title, bool fullscreen) {
    windowWanted = true;
    if (!headless)
        start(title, fullscreen);
}

SDL_Renderer* Display::renderer() {
    if (!nativeRenderer)
        start("", false);
    return nativeRenderer.get();
}

void Display::start(const std::string& title, bool fullscreen) {
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no usable display");
    videoStarted = true;
    requireScreen();

    const Size size = headless ? Size{16, 16} : fittedToDesktop(surfaceSize);
    const Uint32 flags = SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE) |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto createWindow = [&](const SurfaceAttributes& least) {
        askFor(least);
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height), flags);
    };
    SDL_Window* window = createWindow(attributes);
    // Any surface is better than none: what needs alpha is drawn into textures.
    if (!window)
        window = createWindow({.red = 1, .green = 1, .blue = 1});
    if (!window)
        fail("could not open a window");
    nativeWindow = {window, SDL_DestroyWindow};

    // The software renderer can't do our blend modes, so it is never asked for.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (headless ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        fail("the display has no usable OpenGL");
    nativeRenderer = {renderer, SDL_DestroyRenderer};
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(surfaceSize.width), static_cast<int>(surfaceSize.height));
}

void Display::clear(Colour colour) {
    SDL_SetRenderDrawColor(renderer(), colour.red, colour.green, colour.blue, colour.alpha);
    SDL_RenderClear(renderer());
}

void Display::present(const DrawList& quads) {
    clear(kBlack);
    paint(renderer(), quads, surfaceSize);
    SDL_RenderPresent(renderer());
}

void Display::drawInto(Texture& target, const DrawList& quads, std::optional<Colour> background) {
    if (!target.native())
        return;
    SDL_SetRenderTarget(renderer(), target.native());
    if (background) {
        clear(*background);
        target.setOpaqueRows(background->alpha == 255 ? Box{0, 0, 1, 1} : Box{});
    }
    target.setOpaqueRows(stillOpaque(target.coverage().opaque, quads, target.size()));
    paint(renderer(), quads, target.size());
    // Reading a pixel back finishes the job. A software driver keeps an overlapped job's textures for minutes.
    const SDL_Rect corner{0, 0, 1, 1};
    Colour pixel;
    SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
    SDL_SetRenderTarget(renderer(), nullptr);
}

Image Display::capture(const DrawList& quads, Size size, Colour background) {
    Texture target(size);
    drawInto(target, quads, background);
    return read(target);
}

Image Display::read(Texture& target) {
    if (!target.native())
        return {};
    Image image{static_cast<int>(target.size().width), static_cast<int>(target.size().height), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    SDL_SetRenderTarget(renderer(), target.native());
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_BGRA32, image.pixels.data(), image.width * 4);
    SDL_SetRenderTarget(renderer(), nullptr);
    return image;
}

} // namespace engine
