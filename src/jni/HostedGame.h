#pragma once

#include "app/Config.h"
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
    engine::Engine& engine();
    void end();

    NativeGate natives;

private:
    engine::Host& host;
    std::unique_ptr<engine::Application> application;
    std::atomic<std::thread::id> frameThread;
    std::optional<engine::Engine> running;
};

} // namespace larder
