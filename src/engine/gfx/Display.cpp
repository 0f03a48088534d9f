/*
 * Opens an SDL window with its renderer and draws lists of quads on it or into textures. start()
 * sets both up, called by openWindow() or by the first renderer() call of a drawing method, and
 * throws DisplayError if it can't. present() and drawInto() pass their quads to paint(), which
 * notes each kind of draw in kindsMet; warmOneKind() consults the same set to find a kind still to
 * be made. Methods that draw into or read a texture switch the render target and then go back to
 * the window, which present() counts on.
 */
#include "engine/gfx/Display.h"

#include "engine/gfx/Painter.h"
#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <array>

namespace engine {
namespace {

/// Leaves room for the window's frame and the desktop's panels.
constexpr float kShareOfDesktop = 0.92f;
/// Sides that are and aren't powers of two.
constexpr std::array kWarmUpShapes{Size{2, 2}, Size{3, 2}, Size{2, 3}, Size{3, 3}};

// Only shrinks, by one factor for both sides: a surface of 1600 x 1200 on a usable desktop of 1920
// x 1000 gets 0.92 * 1000 / 1200 = 0.767, so a window of 1227 x 920. If the desktop can't be
// measured, the surface's own size is used.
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
        // If a strip from 40 to 50 is erased on a target 100 high, a full band leaves 0.52 to 1
        // above it and 0 to 0.38 below, so the upper part is kept.
        const Box above = band.overlap({0, (erased.top + 2) / target.height, 1, 1});
        const Box below = band.overlap({0, 0, 1, (erased.bottom - 2) / target.height});
        band = above.height() > below.height() ? above : below;
    }
    return band;
}

// Call it straight after the SDL call that failed, as later ones may replace the error text.
[[noreturn]] void fail(const std::string& what) {
    throw DisplayError(what + ": " + SDL_GetError());
}

/// Finding no display, SDL falls back on a driver that shows nothing. That is only right if it was asked for.
void requireScreen() {
    // start() sets this hint for a headless display, which therefore passes the check.
    const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((!askedFor || *askedFor == '\0') && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        throw DisplayError("no usable display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
}

// These count only for windows created afterwards, so they are set anew before each attempt.
void askFor(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

} // namespace

// The draws that warmOneKind() has to go through, and how far it has come. Steps hold plain
// pointers to textures that the shared pointers here keep alive.
struct Display::WarmUp {
    struct Step {
        Texture* target = nullptr;
        Texture* picture = nullptr;
        int way = 0;
    };

    WarmUp() : target(std::make_shared<Texture>(Size{4, 4})) {
        for (const Size shape : kWarmUpShapes) {
            // Of two colours, or it would be cut down to a pixel.
            Image picture{static_cast<int>(shape.width), static_cast<int>(shape.height), {}};
            picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height, kWhite);
            picture.pixels.front() = kBlack;
            pictures.push_back(std::make_shared<Texture>(std::move(picture)));
        }
        // Null stands for the window. With four pictures in six ways each and a plain colour in
        // three, a target gets 27 steps, and both together 54.
        for (Texture* into : {static_cast<Texture*>(nullptr), target.get()}) {
            for (const TexturePtr& picture : pictures)
                for (int way = 0; way < waysToPaint(picture->native()); ++way)
                    steps.push_back({into, picture.get(), way});
            for (int way = 0; way < waysToPaint(nullptr); ++way)
                steps.push_back({into, nullptr, way});
        }
    }

    TexturePtr target;
    std::vector<TexturePtr> pictures;
    std::vector<Step> steps;
    std::size_t next = 0;
};

Display::Display(Size surface, SurfaceAttributes attributes, bool headless)
    : surfaceSize(surface), attributes(attributes), headless(headless) {}

// Undoes start() in reverse: textures need the renderer, the renderer needs the window, and both
// need SDL's video. Left to the members' own destructors, they would go only after video had been
// shut down.
Display::~Display() {
    warming.reset();
    nativeRenderer.reset();
    nativeWindow.reset();
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On a headless display this only notes the wish, so hasWindow() can be true while window() is
// still null.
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
        // Both hints have to be set before video starts. The override outranks an environment
        // variable that names another driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no usable display");
    // Set before anything below can throw, so that the destructor still shuts video down.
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
    // Owned from here on, so the window is also closed if there turns out to be no renderer.
    nativeWindow = {window, SDL_DestroyWindow};

    // The software renderer can't do our blend modes, so it is never asked for.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (headless ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        fail("the display has no usable OpenGL");
    nativeRenderer = {renderer, SDL_DestroyRenderer};
    // From now on SDL converts surface coordinates to window pixels, also after a resize, and
    // leaves bars where the proportions differ.
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(surfaceSize.width), static_cast<int>(surfaceSize.height));
}

// Fills the current render target, be it the window or a texture.
void Display::clear(Colour colour) {
    SDL_SetRenderDrawColor(renderer(), colour.red, colour.green, colour.blue, colour.alpha);
    SDL_RenderClear(renderer());
}

void Display::present(const DrawList& quads) {
    clear(kBlack);
    paint(renderer(), quads, surfaceSize, kindsMet);
    SDL_RenderPresent(renderer());
    if (warmingWanted)
        warmOneKind();
}

// Steps whose kind has been met, by an ordinary frame or an earlier step, are passed over until
// one really draws. The call that finds none left frees the textures and ends the warm-up.
void Display::warmOneKind() {
    if (!warming)
        warming = std::make_unique<WarmUp>();
    for (; warming->next < warming->steps.size(); ++warming->next) {
        const WarmUp::Step& step = warming->steps[warming->next];
        // Has to come before paintOneWay(), which reads the render target to tell window from
        // texture.
        SDL_SetRenderTarget(renderer(), step.target ? step.target->native() : nullptr);
        const Size target = step.target ? step.target->size() : surfaceSize;
        const bool drew =
            paintOneWay(renderer(), step.picture ? step.picture->native() : nullptr, step.way, target, kindsMet);
        SDL_SetRenderTarget(renderer(), nullptr);
        if (drew) {
            // The driver builds its program now, not at the start of the next frame.
            SDL_RenderFlush(renderer());
            // Returning skips the loop's own increment.
            ++warming->next;
            return;
        }
    }
    warming.reset();
    warmingWanted = false;
}

void Display::drawInto(Texture& target, const DrawList& quads, std::optional<Colour> background) {
    if (!target.native())
        return;
    SDL_SetRenderTarget(renderer(), target.native());
    // Clearing settles every row at once: all are opaque, or none is. What the quads erase is then
    // taken from that.
    if (background) {
        clear(*background);
        target.setOpaqueRows(background->alpha == 255 ? Box{0, 0, 1, 1} : Box{});
    }
    // Only erasing changes the band. Rows that the quads newly make opaque are not looked for, so
    // it may claim too little.
    target.setOpaqueRows(stillOpaque(target.coverage().opaque, quads, target.size()));
    paint(renderer(), quads, target.size(), kindsMet);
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
    // Rows arrive top first, as Image keeps them, four bytes to a Colour and with alpha still
    // premultiplied.
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_BGRA32, image.pixels.data(), image.width * 4);
    SDL_SetRenderTarget(renderer(), nullptr);
    return image;
}

} // namespace engine
