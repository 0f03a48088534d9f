#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// One line of UTF-8 text in a TTF font among the resources.
class Label : public Sprite {
public:
    struct Style {
        std::string font;
        int fontSize = 0;
        Colour colour = kBlack;
        /// What doesn't fit is left off.
        int maxWidth = 2048;
    };

    Label(const std::string& text, const Style& style);
};

} // namespace engine
