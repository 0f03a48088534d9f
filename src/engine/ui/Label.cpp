#include "engine/ui/Label.h"

#include "engine/Services.h"
#include "engine/io/Files.h"

#include <SDL_ttf.h>

#include <map>

namespace engine {
namespace {

constexpr int kSmallestSize = 8;

std::string shortened(const std::string& text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    const auto surplus = std::ranges::find_if(
        text, [&](unsigned char byte) { return (byte & 0xc0) != 0x80 && ++characters > maxCharacters; });
    if (surplus == text.end())
        return text;
    // At the end of a word, unless that would lose most of it.
    const auto length = static_cast<std::size_t>(surplus - text.begin());
    const std::size_t space = text.rfind(' ', length);
    return text.substr(0, space != std::string::npos && space > length / 2 ? space : length) + "…";
}

/// Kept open: a list sets many labels in one frame, and the font remembers the letters that it has drawn.
TTF_Font* fontFor(const std::string& file, int fontSize) {
    using Font = std::shared_ptr<TTF_Font>;
    [[maybe_unused]] static const int once = TTF_Init();
    static std::map<std::pair<std::filesystem::path, int>, Font> opened;
    // An open font reads its file as it goes, so the file stays in memory as long as the game runs.
    static std::map<std::filesystem::path, std::string> fontFiles;
    const std::filesystem::path path = files().resource(file);
    Font& font = opened[{path, fontSize}];
    if (!font) {
        auto [bytes, isNew] = fontFiles.try_emplace(path);
        if (isNew)
            bytes->second = readFile(path).value_or("");
        const std::string& kept = bytes->second;
        font = Font(TTF_OpenFontRW(SDL_RWFromConstMem(kept.data(), static_cast<int>(kept.size())), 1, fontSize),
                    TTF_CloseFont);
    }
    return font.get();
}

TexturePtr typeset(std::string text, const Label::Style& style) {
    // Line breaks of its own could push it out of its room.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' '; }, ' ');
    const SDL_Color colour{style.colour.red, style.colour.green, style.colour.blue, style.colour.alpha};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(nullptr, SDL_FreeSurface);
    for (int fontSize = style.fontSize; fontSize >= kSmallestSize; --fontSize) {
        TTF_Font* font = fontFor(style.font, fontSize);
        if (!font) {
            files().reportMissing(style.font);
            return nullptr;
        }
        rendered.reset(
            TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, static_cast<Uint32>(style.room.width)));
        if (!rendered || static_cast<float>(rendered->h) <= style.room.height)
            break;
    }
    std::optional<Image> image = Image::copyOf(rendered.get());
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

} // namespace

Label::Label(const std::string& text, const Style& style)
    : Sprite(typeset(shortened(text, style.maxCharacters), style)) {}

} // namespace engine
