#pragma once

#include <cstdint>

namespace engine {

/// The game's one source of chance, so that a seed repeats a whole run. Frame thread only.
void seedRandom(std::uint32_t seed);

/// From `low` to `high`, both included.
int randomInt(int low, int high);

/// Within `spread` either side of `middle`.
float randomAround(float middle, float spread);

} // namespace engine
