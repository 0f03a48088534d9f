#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

/// Laid out in memory as graphics drivers like it best. Images and quads carry it with alpha premultiplied.
struct Colour {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;

    static constexpr Colour rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex >> 16), 255};
    }
    constexpr Colour tinted(Colour by) const {
        const auto part = [](int own, int factor) { return static_cast<std::uint8_t>((own * factor + 127) / 255); };
        return {part(blue, by.blue), part(green, by.green), part(red, by.red), part(alpha, by.alpha)};
    }
    /// At `opacity` out of 255.
    constexpr Colour faded(int opacity) const {
        const auto share = static_cast<std::uint8_t>(opacity);
        return tinted({share, share, share, share});
    }
    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour kWhite = Colour::rgb(0xffffff);
constexpr Colour kBlack = Colour::rgb(0x000000);

/// Pixels in memory, top row first. Decoding and saving are safe on any thread.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    /// The size that a PNG or JPEG claims, from its first bytes alone.
    static std::optional<Size> measure(std::string_view bytes);
    /// Nothing unless the bytes are a PNG or JPEG of a sane size: they may come from the web.
    static std::optional<Image> decode(std::string_view bytes);
    static std::optional<Image> load(const std::filesystem::path& path);
    static std::optional<Image> copyOf(SDL_Surface* surface);

    /// Smoothly, to whole pixels, and never to nothing.
    void resize(Size to);

    /// Both log a failure and leave no half-written file.
    bool savePng(const std::filesystem::path& path) const;
    bool saveJpeg(const std::filesystem::path& path) const;

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// y counts from the bottom, like everywhere else.
    Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(height - 1 - y) * width + x]; }
};

} // namespace engine
