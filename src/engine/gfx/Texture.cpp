/*
 * Holds a picture's decoding in a future until native() first collects it, then turns the pixels
 * into an SDL texture. Later calls return that texture, or null again if it failed, without
 * another try. Blank targets have no future and get their texture at construction.
 */
#include "engine/gfx/Texture.h"

#include "engine/Services.h"
#include "engine/gfx/Display.h"
#include "engine/io/Files.h"

#include <SDL_render.h>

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

} // namespace

// Trims the member, since the parameter has been moved from by then; image must stay declared
// before coverage.
Texture::Decoded::Decoded(Image decoded) : image(std::move(decoded)), coverage(Coverage::trim(image)) {}

Texture::Texture(std::string file, Size size, std::future<Decoded> pixels)
    : fileName(std::move(file)), extent(size), pending(std::move(pixels)) {}

// The size is read before the lambda takes the image, because extent is declared before pending.
Texture::Texture(Image image, std::string file)
    : fileName(std::move(file)), extent(image.size()),
      pending(std::async(std::launch::deferred,
                         [image = std::move(image)]() mutable { return Decoded(std::move(image)); })) {}

Texture::Texture(Size size) : extent(size), uploaded(allocate(size, SDL_TEXTUREACCESS_TARGET)) {}

// A deferred decode never counts as ready: it runs only inside native().
bool Texture::isReadyToUpload() const {
    return pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SDL_Texture* Texture::native() {
    if (pending.valid()) {
        const auto [image, coverage] = std::exchange(pending, {}).get();
        covers = coverage;
        // Trimming can leave the image smaller than size(). At four bytes a pixel, a width of 100
        // gives rows of 400 bytes.
        if (image.pixels.empty())
            files().reportMissing(fileName);
        else if ((uploaded = allocate(image.size(), SDL_TEXTUREACCESS_STATIC)))
            SDL_UpdateTexture(uploaded.get(), nullptr, image.pixels.data(), image.width * 4);
    }
    return uploaded.get();
}

} // namespace engine
