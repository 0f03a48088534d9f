#pragma once

#include "app/Config.h"
#include "desktop/DragSmoother.h"
#include "engine/Engine.h"
#include "jni/NativeGate.h"

#include <atomic>
#include <thread>

namespace larder {

/// The library's one game, from the start hook to its end. The thread that launches it becomes the frame thread.
/// A call out of turn, or from another thread, throws std::logic_error.
class HostedGame {
public:
    /// Runs the start hook.
    explicit HostedGame(engine::Host& host);

    /// Only once.
    void launch(const engine::Setup& setup, Config config);
    /// False once the game wants to end.
    bool frame(double seconds);
    void draw();
    void touch(engine::TouchPhase phase, const engine::Touch& touch);
    void back();
    void pause();
    void resume();
    void end();

    NativeGate natives;

private:
    /// What lasts from the launch to the end.
    struct Run {
        Run(const engine::Setup& setup, engine::Host& host, std::unique_ptr<engine::Application> application);

        engine::Engine engine;
        DragSmoother drags;
    };

    Run& run();

    engine::Host& host;
    std::unique_ptr<engine::Application> application;
    std::atomic<std::thread::id> frameThread;
    std::optional<Run> running;
};

} // namespace larder
