#include "engine/ui/Label.h"

#include "engine/Services.h"
#include "engine/io/Files.h"

#include <SDL_ttf.h>

#include <map>

namespace engine {
namespace {

constexpr std::size_t kMaxBytes = 1024;

void dropLastCharacter(std::string& text) {
    while (text.size() > 1 && (static_cast<unsigned char>(text.back()) & 0xc0) == 0x80)
        text.pop_back();
    text.pop_back();
}

/// Kept open: a list sets many labels in one frame, and the font remembers the letters that it has drawn.
TTF_Font* fontFor(const Label::Style& style) {
    using Font = std::shared_ptr<TTF_Font>;
    [[maybe_unused]] static const int once = TTF_Init();
    static std::map<std::pair<std::filesystem::path, int>, Font> opened;
    const std::filesystem::path path = files().resource(style.font);
    Font& font = opened[{path, style.fontSize}];
    if (!font)
        font = Font(TTF_OpenFont(path.c_str(), style.fontSize), TTF_CloseFont);
    return font.get();
}

TexturePtr typeset(std::string text, const Label::Style& style) {
    TTF_Font* font = fontFor(style);
    if (!font) {
        files().reportMissing(style.font);
        return nullptr;
    }
    int fitting = 0;
    TTF_MeasureUTF8(font, text.c_str(), style.maxWidth, nullptr, &fitting);
    const auto characters = [&text] {
        return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
    };
    while (characters() > fitting)
        dropLastCharacter(text);

    const SDL_Color colour{style.colour.red, style.colour.green, style.colour.blue, style.colour.alpha};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(
        TTF_RenderUTF8_Blended(font, text.c_str(), colour), SDL_FreeSurface);
    std::optional<Image> image = Image::copyOf(rendered.get());
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

} // namespace

Label::Label(const std::string& text, const Style& style) : Sprite(typeset(text.substr(0, kMaxBytes), style)) {}

} // namespace engine
