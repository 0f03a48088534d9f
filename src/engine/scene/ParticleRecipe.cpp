/*
 * Reads a particle recipe from an XML property list, whose dict holds keys that are each followed
 * by their value. Names in the table go to float fields through member pointers, while the picture
 * and the colours are handled apart. The result is a whole recipe or nothing: text that can't be
 * read or parsed, an unknown key or the lack of a picture gives nullopt, and numbers left out keep
 * their defaults.
 */
#include "engine/scene/ParticleRecipe.h"

#include "engine/io/Files.h"

#include <pugixml.hpp>

#include <map>

namespace engine {
namespace {

/// A recipe takes under a kilobyte.
constexpr std::uintmax_t kLargestRecipe = std::uintmax_t{64} << 10;

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(const std::filesystem::path& path) {
    using Recipe = ParticleRecipe;
    // A new number needs both a field and a line here; without the line, a file that uses its key
    // is refused.
    static const std::map<std::string_view, float Recipe::*> kNumbers{
        {"burst", &Recipe::burst},
        {"rate", &Recipe::rate},
        {"duration", &Recipe::duration},
        {"spreadX", &Recipe::spreadX},
        {"spreadY", &Recipe::spreadY},
        {"direction", &Recipe::direction},
        {"directionSpread", &Recipe::directionSpread},
        {"speed", &Recipe::speed},
        {"speedSpread", &Recipe::speedSpread},
        {"gravity", &Recipe::gravity},
        {"drag", &Recipe::drag},
        {"spinSpread", &Recipe::spinSpread},
        {"life", &Recipe::life},
        {"lifeSpread", &Recipe::lifeSpread},
        {"startSize", &Recipe::startSize},
        {"endSize", &Recipe::endSize},
        {"sizeSpread", &Recipe::sizeSpread},
        {"fade", &Recipe::fade},
    };

    const std::optional<std::string> text = readFile(path, kLargestRecipe);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size()))
        return std::nullopt;
    Recipe recipe;
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        const std::string_view name = key.text().get();
        // By default pugixml drops the white space between elements, so the next sibling is the
        // value itself.
        const pugi::xml_node value = key.next_sibling();
        if (name == "picture")
            recipe.picture = value.text().get();
        else if (name == "colours")
            for (const pugi::xml_node colour : value.children("string"))
                recipe.colours.push_back(Colour::rgb(std::strtoul(colour.text().get(), nullptr, 16)));
        else if (const auto number = kNumbers.find(name); number != kNumbers.end())
            recipe.*number->second = value.text().as_float();
        else
            return std::nullopt;
    }
    return recipe.picture.empty() ? std::nullopt : std::optional(recipe);
}

} // namespace engine
