#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// UTF-8 text in a TTF font among the resources. It is wrapped, and then set smaller, until it fits its room.
class Label : public Sprite {
public:
    struct Style {
        std::string font;
        int fontSize = 0;
        Colour colour = kBlack;
        Size room;
        /// A longer text ends in an ellipsis.
        std::size_t maxCharacters = 0;
    };

    Label(const std::string& text, const Style& style);
};

} // namespace engine
