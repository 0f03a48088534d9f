#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Fills each "%d" of a file name or settings key: numbered("mould%d_colour%d.png", 2, 7).
std::string numbered(std::string_view pattern, int first, int second = 0);

} // namespace engine
