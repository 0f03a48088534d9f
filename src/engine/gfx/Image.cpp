/*
 * Reads, scales and writes PNG and JPEG pictures through SDL_image, with alpha premultiplied in
 * memory and straight in files. Image::decode checks the claimed size, then the file's structure,
 * and only then runs the decoder, whose result copyOf() converts. Saving goes the other way:
 * save() undoes the premultiplying in a copy, encodes that into memory and writes the file in one
 * go. In both directions surfaceOver() lends an image's pixels to SDL without copying them.
 */
#include "engine/gfx/Image.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

constexpr float kMaxSide = 8192;
// Limits the product as well as the sides: 8192 x 2048 just passes, 8192 x 4096 does not.
constexpr float kMaxPixels = 4096.0f * 4096.0f;
constexpr int kMaxJpegScans = 64;
constexpr int kMaxPackedChunks = 16;
constexpr int kJpegQuality = 92;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL keeps a thread's last error in memory that it frees only for the threads it started itself.
struct ErrorRelease {
    ErrorRelease() = default;
    ErrorRelease(const ErrorRelease&) = delete;
    ErrorRelease& operator=(const ErrorRelease&) = delete;
    ~ErrorRelease() { SDL_TLSCleanup(); }
};

/// Before each use of SDL_image, on any thread.
void loadCodecs() {
    // They are loaded on first use, which two threads must not do at once.
    [[maybe_unused]] static const int once = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Pictures are decoded and saved on worker threads too, and a rejected one leaves an error behind.
    thread_local const ErrorRelease atThreadEnd;
}

// Borrows the pixels, so the image has to outlive the surface and its vector must not be resized
// meanwhile.
Surface surfaceOver(Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32, image.width * 4,
                                               SDL_PIXELFORMAT_BGRA32),
            SDL_FreeSurface};
}

// The bytes 01 02 give 1 * 256 + 2 = 258. At most four fit the result, and `at` must not lie past
// the end, where substr() throws.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// Walks the segments after the signature up to the first frame header, which holds the height
// before the width.
std::optional<Size> measureJpeg(std::string_view bytes) {
    std::size_t at = kJpegSignature.size();
    // Nine bytes reach to the end of a frame header's width: marker 2, length 2, precision 1,
    // height 2, width 2.
    while (at + 9 <= bytes.size() && bigEndian(bytes, at, 1) == 0xff) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2)
            return Size{static_cast<float>(bigEndian(bytes, at + 7, 2)),
                        static_cast<float>(bigEndian(bytes, at + 5, 2))};
        // Only comments, application data and tables may come first. The decoder reads others differently.
        if (marker < 0xe0 && marker != 0xc4 && marker != 0xdb && marker != 0xdd)
            break;
        // A second 0xff is padding, so it moves on by one byte. Otherwise the length counts its
        // own two bytes but not the marker's: a length of 16 means a step of 18.
        at += marker == 0xff ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The decoder may never return from a PNG that is cut short, and unpacks every text, each perhaps to megabytes.
bool isSoundPng(std::string_view bytes) {
    // Length, type and checksum, four bytes each.
    constexpr std::size_t kChunkFrame = 12;
    int packedChunks = 0;
    // Steps over each chunk by its claimed length, in 64 bits so that a huge one can't wrap
    // around. A chunk that runs past the end stops the loop before IEND is seen, and the file is
    // refused.
    for (std::uint64_t at = kPngSignature.size(); at + kChunkFrame <= bytes.size();
         at += kChunkFrame + std::uint64_t{bigEndian(bytes, at, 4)}) {
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IEND")
            return packedChunks <= kMaxPackedChunks;
        if (type == "zTXt" || type == "iTXt" || type == "iCCP")
            ++packedChunks;
    }
    return false;
}

/// Each scan is a pass over all pixels: a small file with thousands would keep the decoder busy for minutes.
bool isSoundJpeg(std::string_view bytes) {
    constexpr std::string_view kScanMarker = "\xff\xda";
    int scans = 0;
    // Also counts markers inside embedded data, so the number may be too high but not too low.
    for (auto at = bytes.find(kScanMarker); at != std::string_view::npos; at = bytes.find(kScanMarker, at + 1))
        ++scans;
    return scans <= kMaxJpegScans;
}

template <class Encode>
bool save(const Image& image, const std::filesystem::path& path, Encode encode) {
    loadCodecs();
    Image straight = image;
    // Opaque pixels are the same either way, and clear ones would divide by zero.
    for (Colour& pixel : straight.pixels)
        if (pixel.alpha != 0 && pixel.alpha != 255)
            for (std::uint8_t* part : {&pixel.red, &pixel.green, &pixel.blue})
                *part = static_cast<std::uint8_t>(std::min(255, *part * 255 / pixel.alpha));
    const Surface surface = surfaceOver(straight);

    std::string bytes;
    // A stream that can only append to `bytes`. It has no close function, which is why both
    // encoders are told, by their argument 0, to leave it open.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.seek = [](SDL_RWops*, Sint64, int) { return Sint64{0}; };
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (image.pixels.empty() || !surface || encode(surface.get(), &sink) != 0) {
        logLine("Could not encode %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    return writeFile(path, bytes);
}

} // namespace

std::optional<Size> Image::measure(std::string_view bytes) {
    // The signature takes 8 bytes and the chunk's length 4, so its type is at 12, the width at 16
    // and the height at 20, which ends at 24.
    if (bytes.starts_with(kPngSignature) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return Size{static_cast<float>(bigEndian(bytes, 16, 4)), static_cast<float>(bigEndian(bytes, 20, 4))};
    return bytes.starts_with(kJpegSignature) ? measureJpeg(bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    // Measured first, so that a small file claiming a huge picture is refused before memory is set
    // aside for it.
    const std::optional<Size> size = measure(bytes);
    if (!size || std::max(size->width, size->height) > kMaxSide || size->width * size->height > kMaxPixels)
        return std::nullopt;
    const bool isPng = bytes.starts_with(kPngSignature);
    if (!(isPng ? isSoundPng(bytes) : isSoundJpeg(bytes)))
        return std::nullopt;
    loadCodecs();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(isPng ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    return copyOf(decoded.get());
}

std::optional<Image> Image::load(const std::filesystem::path& path) {
    // A file that can't be read counts as empty, which measure() turns down.
    return decode(readFile(path).value_or(""));
}

std::optional<Image> Image::copyOf(SDL_Surface* surface) {
    if (!surface)
        return std::nullopt;
    Image image{surface->w, surface->h, std::vector<Colour>(static_cast<std::size_t>(surface->w) * surface->h)};
    const Surface target = surfaceOver(image);
    // Copies alpha instead of blending by it. The caller's surface is left in this mode.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(surface, nullptr, target.get(), nullptr) != 0)
        return std::nullopt;
    // Straight alpha becomes premultiplied: 200 at alpha 128 turns into (200 * 128 + 127) / 255 =
    // 100. Starting from 255, alpha itself comes out unchanged.
    for (Colour& pixel : image.pixels)
        if (pixel.alpha != 255)
            pixel = Colour{pixel.blue, pixel.green, pixel.red, 255}.faded(pixel.alpha);
    return image;
}

void Image::resize(Size to) {
    const int toWidth = std::max(1, static_cast<int>(to.width));
    const int toHeight = std::max(1, static_cast<int>(to.height));
    // From 1000 to 200 pixels wide it goes by way of 500 and 250. Enlarging takes a single step.
    while (width != toWidth || height != toHeight) {
        // By half at most in one go, or the filter would skip pixels.
        Image next{std::max(toWidth, width / 2), std::max(toHeight, height / 2), {}};
        next.pixels.resize(static_cast<std::size_t>(next.width) * next.height);
        SDL_SoftStretchLinear(surfaceOver(*this).get(), nullptr, surfaceOver(next).get(), nullptr);
        *this = std::move(next);
    }
}

bool Image::savePng(const std::filesystem::path& path) const {
    return save(*this, path, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

bool Image::saveJpeg(const std::filesystem::path& path) const {
    return save(*this, path,
                [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, kJpegQuality); });
}

} // namespace engine
