#include "engine/gfx/Texture.h"

#include "engine/Services.h"
#include "engine/gfx/Display.h"
#include "engine/io/Files.h"

#include <SDL_render.h>

#include <span>
#include <utility>

namespace engine {
namespace {

std::shared_ptr<SDL_Texture> allocate(Size size, SDL_TextureAccess access) {
    SDL_Texture* texture = SDL_CreateTexture(display().renderer(), SDL_PIXELFORMAT_BGRA32, access,
                                             static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture)
        return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
}

Texture::Coverage coverageOf(const Image& image) {
    const auto hasInk = [](Colour pixel) { return pixel.alpha != 0; };
    const auto isOpaque = [](Colour pixel) { return pixel.alpha == 255; };
    const auto [width, height] = image.size();
    Box inked{width, height, 0, 0};
    Box opaque;
    float runStart = 0;
    for (int y = 0; y < image.height; ++y) {
        const auto row = std::span(image.pixels).last(static_cast<std::size_t>(y + 1) * image.width).first(image.width);
        const auto bottom = static_cast<float>(y);
        const auto left = static_cast<float>(std::ranges::find_if(row, hasInk) - row.begin());
        if (left < width) {
            const auto right = static_cast<float>(row.rend() - std::find_if(row.rbegin(), row.rend(), hasInk));
            inked = {std::min(inked.left, left), std::min(inked.bottom, bottom), std::max(inked.right, right),
                     bottom + 1};
        }
        if (!std::ranges::all_of(row, isOpaque))
            runStart = bottom + 1;
        else if (bottom + 1 - runStart > opaque.height())
            opaque = {0, runStart, width, bottom + 1};
    }
    // One clear pixel stays around the ink, for filtering to fade into.
    inked = Box{inked.left - 1, inked.bottom - 1, inked.right + 1, inked.top + 1}.overlap(Box::of(image.size()));
    // Filtering also thins an opaque row that lies next to one that isn't.
    opaque.bottom += opaque.bottom > 0 ? 1 : 0;
    opaque.top -= opaque.top < height ? 1 : 0;
    const auto fractions = [&image](const Box& box) {
        const Size size = image.size();
        return Box{box.left / size.width, box.bottom / size.height, box.right / size.width, box.top / size.height};
    };
    return {fractions(inked), fractions(opaque)};
}

} // namespace

Texture::Decoded::Decoded(Image decoded)
    : image(std::move(decoded)), coverage(image.pixels.empty() ? Coverage{} : coverageOf(image)) {}

Texture::Texture(std::string file, Size size, std::future<Decoded> pixels)
    : fileName(std::move(file)), extent(size), pending(std::move(pixels)) {}

Texture::Texture(Image image, std::string file)
    : fileName(std::move(file)), extent(image.size()),
      pending(std::async(std::launch::deferred,
                         [image = std::move(image)]() mutable { return Decoded(std::move(image)); })) {}

Texture::Texture(Size size) : extent(size), uploaded(allocate(size, SDL_TEXTUREACCESS_TARGET)) {}

bool Texture::isReadyToUpload() const {
    return pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SDL_Texture* Texture::native() {
    if (pending.valid()) {
        const auto [image, coverage] = std::exchange(pending, {}).get();
        covers = coverage;
        if (image.pixels.empty())
            files().reportMissing(fileName);
        else if ((uploaded = allocate(image.size(), SDL_TEXTUREACCESS_STATIC)))
            SDL_UpdateTexture(uploaded.get(), nullptr, image.pixels.data(), image.width * 4);
    }
    return uploaded.get();
}

} // namespace engine
