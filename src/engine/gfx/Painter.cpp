/*
 * Draws a list of quads, leaving out what is hidden and joining neighbours that share a brush.
 * paint() first goes from front to back: strokeOf() settles how each quad is drawn and what it
 * hides, and openBehind() shrinks the box in which those behind it can still show. Then it goes
 * from back to front, collecting corners with addTriangles() and sending them with drawBatch()
 * whenever the brush changes. Each batch notes its DrawKind in `met`, which paintOneWay() checks
 * so as to make only kinds that are new.
 */
#include "engine/gfx/Painter.h"

#include "engine/gfx/Texture.h"

#include <SDL_render.h>

#include <array>
#include <bit>

namespace engine {
namespace {

/// How far a hidden picture is still drawn under the edge of the one in front, so that no seam shows.
constexpr float kOverlap = 1;
// Slack, in pixels, for floating-point positions that miss a whole number by a little.
constexpr float kRounding = 0.01f;
/// Smaller pictures are always filtered: it costs little, and they glide more smoothly for it.
constexpr float kPixelsWorthCopying = 256 * 256;

// The target keeps one minus the source's alpha of what it had, and the source is added times the
// given factor. One lays premultiplied colour over; zero adds nothing, so the source's alpha only
// wipes.
SDL_BlendMode blendKeeping(SDL_BlendFactor source) {
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, source,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Every blend and filter that a stroke can have. Alpha is premultiplied.
const SDL_BlendMode kReplace = SDL_BLENDMODE_NONE;
const SDL_BlendMode kOver = blendKeeping(SDL_BLENDFACTOR_ONE);
const SDL_BlendMode kErase = blendKeeping(SDL_BLENDFACTOR_ZERO);
const std::array kBlends{kReplace, kOver, kErase};
constexpr std::array kFilters{SDL_ScaleModeLinear, SDL_ScaleModeNearest};

/// Quads that agree in all of this are drawn in one call.
struct Brush {
    // Null for a plain colour.
    SDL_Texture* texture = nullptr;
    SDL_ScaleMode filter = kFilters[0];
    SDL_BlendMode blend = kReplace;
    Box clip;

    friend bool operator==(const Brush&, const Brush&) = default;
};

/// A quad as it will really be drawn.
struct Stroke {
    Brush brush;
    Transform place;
    Box part;
    Colour tint;
    // Borrowed from the quad's texture or from a static, so the texture has to live until paint()
    // is done.
    const Coverage* coverage = nullptr;
    /// On the target: what it hides of everything behind it.
    Box hides;
};

/// What still shows of `open` behind an opaque band: less only if the band spans it and reaches its top or bottom.
Box openBehind(Box open, const Box& band) {
    if (band.empty() || band.left > open.left + kRounding || band.right < open.right - kRounding)
        return open;
    const bool reachesBottom = band.bottom <= open.bottom + kRounding;
    const bool reachesTop = band.top >= open.top - kRounding;
    if (reachesBottom && reachesTop)
        return {};
    // Rounded outwards to whole pixels: if the box is open from 0 to 100 and the band covers 0 to
    // 39.5, it stays open from floor(38.5) = 38 up.
    if (reachesBottom)
        open.bottom = std::max(open.bottom, std::floor(band.top - kOverlap));
    else if (reachesTop)
        open.top = std::min(open.top, std::ceil(band.bottom + kOverlap));
    return open;
}

/// A big picture that lands pixel for pixel needs no filtering, once it is moved to the nearest whole pixel.
bool landsPixelForPixel(const Quad& quad) {
    const Size size = quad.texture->size();
    // `place` maps fractions of the picture to the target, so across.x and up.y are the drawn
    // width and height.
    return quad.place.upright() && size.width * size.height >= kPixelsWorthCopying &&
           std::abs(quad.place.across.x - size.width) < kRounding &&
           std::abs(quad.place.up.y - size.height) < kRounding;
}

std::optional<Stroke> strokeOf(const Quad& quad, const Box& open, bool unscaledTarget) {
    // Its inked box and its pieces keep their defaults, the full quad.
    static const Coverage kPlainQuad{.opaque = {0, 0, 1, 1}};
    const Box clip = quad.clip.overlap(open);
    // Nothing would show: the quad is fully clear, clipped away, or behind what is already
    // covered.
    if (quad.tint.alpha == 0 || quad.place(quad.part).overlap(clip).empty())
        return std::nullopt;
    Stroke stroke{{.clip = clip}, quad.place, quad.part, quad.tint, &kPlainQuad};
    if (quad.texture) {
        stroke.brush.texture = quad.texture->native();
        if (!stroke.brush.texture)
            return std::nullopt;
        stroke.coverage = &quad.texture->coverage();
        if (stroke.coverage->plain) {
            // No texture is needed for one colour. The tint takes it over, and the quad can join a
            // batch of other plain ones.
            stroke.brush.texture = nullptr;
            stroke.tint = stroke.coverage->plain->tinted(quad.tint);
        } else if (unscaledTarget && landsPixelForPixel(quad)) {
            stroke.brush.filter = SDL_ScaleModeNearest;
            stroke.place.origin = {std::round(quad.place.origin.x), std::round(quad.place.origin.y)};
        }
    }

    // Only a part that is opaque throughout keeps kReplace. One that is opaque in some rows has to
    // be blended, yet that band still hides what is behind it.
    const bool solid = quad.blend == Blend::Over && quad.tint.alpha == 255;
    const Box opaque = solid ? quad.part.overlap(stroke.coverage->opaque) : Box{};
    if (quad.blend == Blend::Erase)
        stroke.brush.blend = kErase;
    else if (opaque != quad.part)
        stroke.brush.blend = kOver;
    // A turned band would not fill an upright box, so it hides nothing. Outside the clip nothing
    // is drawn, so nothing is hidden there either.
    if (quad.place.upright() && !opaque.empty())
        stroke.hides = stroke.place(opaque).overlap(clip);
    return stroke;
}

void addTriangles(std::vector<SDL_Vertex>& vertices, const Stroke& stroke, const Box& piece, Size target) {
    const Box part = piece.overlap(stroke.part);
    if (part.empty())
        return;
    const Box& inked = stroke.coverage->inked;
    const SDL_Color tint{stroke.tint.red, stroke.tint.green, stroke.tint.blue, stroke.tint.alpha};
    const Point topLeft{part.left, part.top};
    const Point bottomRight{part.right, part.bottom};
    // Two triangles that share the diagonal from top left to bottom right.
    for (const Point corner :
         {topLeft, Point{part.right, part.top}, bottomRight, topLeft, bottomRight, Point{part.left, part.bottom}}) {
        const Point at = stroke.place(corner);
        // The texture holds only the inked box, so a place in the picture is converted to one in
        // that box: with ink from 0.25 to 0.75 across, 0.5 stays 0.5 but 0.25 becomes 0. The
        // second part counts down from the top.
        const SDL_FPoint inTexture{(corner.x - inked.left) / inked.width(), (inked.top - corner.y) / inked.height()};
        vertices.push_back({{at.x, target.height - at.y}, tint, inTexture});
    }
}

void useFilter(SDL_Renderer* renderer, const Brush& brush) {
    // Starts as the wanted filter, so that nothing is changed if the query fails.
    SDL_ScaleMode current = brush.filter;
    SDL_GetTextureScaleMode(brush.texture, &current);
    if (current == brush.filter)
        return;
    // The filter changes at once, for calls that are still queued too.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(brush.texture, brush.filter);
}

// The render target has to be set before this is called. For a plain colour the format and both
// power-of-two fields keep their defaults.
DrawKind kindOf(SDL_Renderer* renderer, const Brush& brush) {
    DrawKind kind{
        .intoTexture = SDL_GetRenderTarget(renderer) != nullptr, .filter = brush.filter, .blend = brush.blend};
    if (brush.texture) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(brush.texture, &kind.format, nullptr, &width, &height);
        kind.widthIsPowerOfTwo = std::has_single_bit(static_cast<unsigned>(width));
        kind.heightIsPowerOfTwo = std::has_single_bit(static_cast<unsigned>(height));
    }
    return kind;
}

void drawBatch(SDL_Renderer* renderer, const Brush& brush, const std::vector<SDL_Vertex>& vertices, Size target,
               DrawKinds& met) {
    if (vertices.empty())
        return;
    met.insert(kindOf(renderer, brush));
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // SDL counts y downwards from the top: on a target 100 high, a clip from 10 to 60 starts at 40
    // and is 50 high.
    const SDL_Rect clip{whole(brush.clip.left), whole(target.height - brush.clip.top), whole(brush.clip.width()),
                        whole(brush.clip.height())};
    SDL_RenderSetClipRect(renderer, brush.clip == Box::of(target) ? nullptr : &clip);
    if (brush.texture) {
        useFilter(renderer, brush);
        SDL_SetTextureBlendMode(brush.texture, brush.blend);
    } else {
        // SDL_RenderGeometry takes the blend mode from the texture, or from the renderer if there
        // is none.
        SDL_SetRenderDrawBlendMode(renderer, brush.blend);
    }
    SDL_RenderGeometry(renderer, brush.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

/// A plain colour is never filtered.
Brush wayToPaint(SDL_Texture* picture, int way, Size target) {
    // With a picture, ways 0 to 5 are three blends in two filters each: way 3 is nearest (3 % 2 =
    // 1) and over (3 / 2 = 1). Without one, `way` is simply the blend's index. Beyond the last,
    // at() throws.
    const auto filters = static_cast<int>(picture ? kFilters.size() : 1);
    return {.texture = picture,
            .filter = kFilters.at(way % filters),
            .blend = kBlends.at(way / filters),
            .clip = Box::of(target)};
}

} // namespace

void paint(SDL_Renderer* renderer, const DrawList& quads, Size target, DrawKinds& met) {
    Point zoom;
    // Other than 1 if the surface is scaled into the window; no picture lands pixel for pixel
    // then.
    SDL_RenderGetScale(renderer, &zoom.x, &zoom.y);
    std::vector<Stroke> frontToBack;
    Box open = Box::of(target);
    // Once something opaque fills the target, `open` is empty and strokeOf() drops all that lies
    // behind.
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad)
        if (const std::optional<Stroke> stroke = strokeOf(*quad, open, zoom == Point{1, 1}))
            open = openBehind(open, frontToBack.emplace_back(*stroke).hides);

    std::vector<SDL_Vertex> vertices;
    for (auto stroke = frontToBack.rbegin(); stroke != frontToBack.rend(); ++stroke) {
        // Pieces of a turned picture could leave hairline cracks between them.
        if (stroke->place.upright())
            for (const Box& piece : stroke->coverage->pieces)
                addTriangles(vertices, *stroke, piece, target);
        else
            addTriangles(vertices, *stroke, stroke->coverage->inked, target);
        const auto next = std::next(stroke);
        // Only neighbours are joined, as blending depends on the order: brushes A, A, B, A take
        // three calls.
        if (next == frontToBack.rend() || next->brush != stroke->brush) {
            drawBatch(renderer, stroke->brush, vertices, target, met);
            vertices.clear();
        }
    }
    // Or the last batch's clip would still hold for whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Has to agree with how wayToPaint() splits up `way`: six with a picture, three without.
int waysToPaint(const SDL_Texture* picture) {
    return static_cast<int>(kBlends.size() * (picture ? kFilters.size() : 1));
}

bool paintOneWay(SDL_Renderer* renderer, SDL_Texture* picture, int way, Size target, DrawKinds& met) {
    const Brush brush = wayToPaint(picture, way, target);
    if (met.contains(kindOf(renderer, brush)))
        return false;
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Vertex> vertices;
    // The corners serve as positions and as texture coordinates, which puts the whole picture on
    // the target's top left pixel.
    for (const SDL_FPoint corner : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
        vertices.push_back({corner, white, corner});
    drawBatch(renderer, brush, vertices, target, met);
    return true;
}

} // namespace engine
