#pragma once

#include "engine/gfx/Image.h"

#include <gmock/gmock.h>

/// How tests compare and print the engine's plain values.
namespace engine {

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Colour colour) {
    return out << "rgba(" << +colour.red << ", " << +colour.green << ", " << +colour.blue << ", " << +colour.alpha
               << ')';
}

/// The biggest gap in any channel.
inline int difference(Colour a, Colour b) {
    return std::max(
        {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue), std::abs(a.alpha - b.alpha)});
}

MATCHER_P(LooksLike, colour, "") {
    return difference(arg, colour) <= 3;
}

MATCHER_P2(IsAt, x, y, "") {
    return std::hypot(arg.x - static_cast<float>(x), arg.y - static_cast<float>(y)) < 0.5f;
}

} // namespace engine
