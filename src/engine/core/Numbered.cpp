/*
 * Fills printf-style patterns through fmt; extra numbers are ignored.
 */
#include "engine/core/Numbered.h"

#include <fmt/printf.h>

namespace engine {

std::string numbered(std::string_view pattern, int first, int second) {
    return fmt::sprintf(pattern, first, second);
}

} // namespace engine
