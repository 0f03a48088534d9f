#pragma once

#include "app/Config.h"
#include "engine/Application.h"

#include <memory>

namespace larder {

/// Starts the game and sees it into the background and back. The engine owns it, and the game state lasts as long.
class GameApp : public engine::Application {
public:
    explicit GameApp(Config config);
    ~GameApp() override;

    engine::SurfaceAttributes surfaceAttributes() const override;
    void launchFinished() override;
    void enteredBackground() override;
    void willEnterForeground() override;

private:
    /// An engine that fails to start is gone before the application, which it never launched.
    bool launched = false;
};

/// What a host calls first, to get the application for its engine.
std::unique_ptr<engine::Application> startHook(Config config);

} // namespace larder
