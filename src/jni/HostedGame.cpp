#include "jni/HostedGame.h"

#include "app/GameApp.h"
#include "app/GameState.h"

namespace larder {

// The config comes with the launch: at load time Java has had no chance to say where it is.
HostedGame::HostedGame(Host& host) : host(host), application(startHook({})) {}

void HostedGame::launch(const Setup& setup, Config config) {
    std::thread::id nobody;
    if (!frameThread.compare_exchange_strong(nobody, std::this_thread::get_id()))
        throw std::logic_error("the game can be launched only once");
    game.config = std::move(config);
    running.emplace(setup, host, std::move(application));
    natives.open();
    try {
        running->launch();
    } catch (const DisplayError&) {
        end();
        throw;
    }
}

Engine& HostedGame::engine() {
    if (frameThread != std::this_thread::get_id() || !running)
        throw std::logic_error("the game is not running on this thread");
    return *running;
}

void HostedGame::end() {
    engine().ended = true;
    natives.close();
    running.reset();
}

} // namespace larder
