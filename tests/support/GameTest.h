#pragma once

#include "app/GameState.h"
#include "harness/Cook.h"

#include <gmock/gmock.h>

namespace larder {

constexpr Size kTablet{768, 1024};
constexpr Size kPhone{1080, 2340};
constexpr Size kLandscapeTablet{1024, 768};
constexpr Size kMonitor{1920, 1080};

/// How far a time may be off.
constexpr double kTwoFrames = 2 * Harness::kFrame + 1e-4;

/// A launched game and somebody to play it. A resource that goes missing fails the test.
class GameTest : public testing::Test {
protected:
    /// Ends the game that is running, if any, and starts another on the same data folder.
    void launch(Size surface = kTablet, const Config& config = {});
    /// Switches to a scene, with FoodIndex set to match, and waits for the fade. Launches first if need be.
    void open(const std::string& scene);
    /// The same, and waits until the story board has gone.
    void openStep(const std::string& step);
    void TearDown() override;

    ScratchFolder data;
    std::optional<Harness> harness;
    std::optional<Cook> player;
    /// The game's log.
    std::vector<std::string> logged;

private:
    void quit();
};

} // namespace larder
