#include "engine/gfx/Painter.h"

#include "engine/gfx/Texture.h"

#include <SDL_render.h>

namespace engine {
namespace {

/// How far a hidden picture is still drawn under the edge of the one in front, so that no seam shows.
constexpr float kOverlap = 1;
constexpr float kRounding = 0.01f;

/// Quads that agree in all of this are drawn in one call.
struct Brush {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Box clip;

    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Stroke {
    Brush brush;
    const Quad* quad = nullptr;
    Box part;
};

SDL_BlendMode blendKeeping(SDL_BlendFactor source) {
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, source,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// What still shows of `open` behind an opaque band: less only if the band spans it and reaches its top or bottom.
Box openBehind(Box open, const Box& band) {
    if (band.empty() || band.left > open.left + kRounding || band.right < open.right - kRounding)
        return open;
    const bool reachesBottom = band.bottom <= open.bottom + kRounding;
    const bool reachesTop = band.top >= open.top - kRounding;
    if (reachesBottom && reachesTop)
        return {};
    if (reachesBottom)
        open.bottom = std::max(open.bottom, std::floor(band.top - kOverlap));
    else if (reachesTop)
        open.top = std::min(open.top, std::ceil(band.bottom + kOverlap));
    return open;
}

/// The quads that can be seen, front to back.
std::vector<Stroke> strokesOf(const DrawList& quads, Size target) {
    std::vector<Stroke> strokes;
    Box open = Box::of(target);
    for (auto next = quads.rbegin(); next != quads.rend(); ++next) {
        const Quad& quad = *next;
        const Box clip = quad.clip.overlap(open);
        if (quad.tint.alpha == 0 || quad.place(quad.part).overlap(clip).empty())
            continue;
        SDL_Texture* texture = quad.texture ? quad.texture->native() : nullptr;
        if (quad.texture && !texture)
            continue;
        const Texture::Coverage coverage = texture ? quad.texture->coverage() : Texture::Coverage{.opaque = quad.part};
        const Box part = quad.part.overlap(coverage.inked);
        if (part.empty())
            continue;
        const bool hides = quad.blend == Blend::Over && quad.tint.alpha == 255;
        const Box opaque = hides ? part.overlap(coverage.opaque) : Box{};
        const SDL_BlendMode blend = quad.blend == Blend::Erase ? blendKeeping(SDL_BLENDFACTOR_ZERO)
                                    : opaque == part           ? SDL_BLENDMODE_NONE
                                                               : blendKeeping(SDL_BLENDFACTOR_ONE);
        strokes.push_back({{texture, blend, clip}, &quad, part});
        if (quad.place.upright() && !opaque.empty())
            open = openBehind(open, quad.place(opaque).overlap(clip));
    }
    return strokes;
}

void addTriangles(std::vector<SDL_Vertex>& vertices, const Stroke& stroke, Size target) {
    const Box& part = stroke.part;
    const Colour tint = stroke.quad->tint;
    for (const Point corner :
         {Point{part.left, part.top}, Point{part.right, part.top}, Point{part.right, part.bottom},
          Point{part.left, part.top}, Point{part.right, part.bottom}, Point{part.left, part.bottom}}) {
        const Point at = stroke.quad->place(corner);
        vertices.push_back(
            {{at.x, target.height - at.y}, {tint.red, tint.green, tint.blue, tint.alpha}, {corner.x, 1 - corner.y}});
    }
}

void drawBatch(SDL_Renderer* renderer, const Brush& brush, const std::vector<SDL_Vertex>& vertices, Size target) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect clip{whole(brush.clip.left), whole(target.height - brush.clip.top), whole(brush.clip.width()),
                        whole(brush.clip.height())};
    SDL_RenderSetClipRect(renderer, brush.clip == Box::of(target) ? nullptr : &clip);
    if (brush.texture)
        SDL_SetTextureBlendMode(brush.texture, brush.blend);
    else
        SDL_SetRenderDrawBlendMode(renderer, brush.blend);
    SDL_RenderGeometry(renderer, brush.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

} // namespace

void paint(SDL_Renderer* renderer, const DrawList& quads, Size target) {
    const std::vector<Stroke> strokes = strokesOf(quads, target);
    std::vector<SDL_Vertex> vertices;
    for (auto stroke = strokes.rbegin(); stroke != strokes.rend(); ++stroke) {
        addTriangles(vertices, *stroke, target);
        const auto next = std::next(stroke);
        if (next == strokes.rend() || next->brush != stroke->brush) {
            drawBatch(renderer, stroke->brush, vertices, target);
            vertices.clear();
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace engine
