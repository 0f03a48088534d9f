// Lets the random player loose on every scene in turn, for far longer than the tests do.

#include "desktop/Folders.h"
#include "harness/Masher.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    using namespace larder;

    double hours = 1;
    std::uint32_t seed = 1;
    std::string configFile = resourceFolder() / "config.json";
    CLI::App arguments("Mashes every scene of Brisk Larder, and says with which seeds it broke.");
    arguments.add_option("--hours", hours, "of game time");
    arguments.add_option("--seed", seed, "of the first round; each round takes the next");
    arguments.add_option("--config", configFile, "service address and links");
    CLI11_PARSE(arguments, argc, argv);

    const Config config = Config::load(configFile);
    const std::vector<std::string> scenes = Harness::scenes();
    double seconds = 0;
    int rounds = 0;
    int faults = 0;
    // Counts game time, not real time, and checks it only between rounds, so the last round may
    // run over.
    for (; seconds < hours * 3600; ++rounds, ++seed) {
        // The scene depends on the seed alone, so starting with a reported seed replays that round
        // first. With 23 scenes and 4 surfaces, which share no factor, 92 seeds in a row pair each
        // scene with each surface.
        const std::string& scene = scenes[seed % scenes.size()];
        const Masher::Round round = Masher::playRound(scene, seed, config);
        seconds += round.seconds;
        if (!round.fault.empty()) {
            ++faults;
            fmt::print("seed {}, mashing {}: {}\n", seed, scene, round.fault);
        }
    }
    fmt::print("{:.1f} hours of game time in {} rounds, {} faults\n", seconds / 3600, rounds, faults);
    // Exit status 1 means faults were found, or, from the handler below, that the run broke off.
    return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "mash: %s\n", error.what());
    return 1;
}
