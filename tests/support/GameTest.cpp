/*
 * Carries a fixture's game from launch to quit; both launch and TearDown go through quit, so a
 * game's missing resources are reported before its events are lost.
 */
#include "support/GameTest.h"

namespace larder {

void GameTest::launch(Size surface, const Config& config) {
    quit();
    // Set before the harness is built, so that lines logged during its start are caught too.
    setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    player.emplace(harness.emplace(Harness::Options{.surface = surface, .dataFolder = data.path(), .config = config}));
}

void GameTest::open(const std::string& scene) {
    if (!harness)
        launch();
    // A scene of any other name leaves FoodIndex as it was.
    if (scene.starts_with("Chocolate"))
        game.FoodIndex = kChocolateCandy;
    else if (scene.starts_with("Gummy"))
        game.FoodIndex = kGummyCandy;
    else if (scene.starts_with("Lolly"))
        game.FoodIndex = kLollipop;
    ASSERT_TRUE(harness->open(scene)) << scene;
    player->waitUntil([] { return !stage().isFading(); });
}

void GameTest::openStep(const std::string& step) {
    open(step);
    ASSERT_TRUE(player->waitUntil([this] { return !player->sees("black_screen.png"); }));
}

void GameTest::quit() {
    if (harness)
        for (const Event& event : harness->events)
            if (event.kind == "missing")
                ADD_FAILURE() << "missing resource " << event.subject;
    // The player was made from the harness, so it goes first.
    player.reset();
    harness.reset();
    setLogSink({});
}

void GameTest::TearDown() {
    quit();
}

} // namespace larder
