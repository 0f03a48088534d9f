/*
 * Draws from one unlocked Mersenne Twister, so the order of calls decides the results as much as
 * the seed does.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator;

} // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

int randomInt(int low, int high) {
    return std::uniform_int_distribution(low, high)(generator);
}

float randomAround(float middle, float spread) {
    return middle + spread * std::uniform_real_distribution(-1.0f, 1.0f)(generator);
}

} // namespace engine
