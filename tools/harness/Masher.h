#pragma once

#include "harness/Cook.h"

#include <random>

namespace larder {

/// A player who does everything wrong, at random but repeatably: taps and drags anywhere with two fingers, presses
/// back, sends the game to the background, and has rewards arrive at odd moments.
class Masher : public Cook {
public:
    Masher(Harness& harness, std::uint32_t seed) : Cook(harness), dice(seed) {}

    struct Round {
        /// Game time played.
        double seconds = 0;
        /// Empty if the game came through.
        std::string fault;
    };

    /// Launches a game on a screen and with choices that the seed picks, mashes one scene, and then checks that a
    /// child who calms down can close any popup and finish the scene by following its hints.
    static Round playRound(const std::string& scene, std::uint32_t seed, const Config& config = {});

private:
    void mashOnce();
    void chase(int finger);
    void calmDown();
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(dice); }
    Point anywhere();
    Point onSomething();

    std::mt19937 dice;
};

} // namespace larder
