#include "jni/HostedGame.h"

#include "app/GameApp.h"
#include "app/GameState.h"

#include <SDL_events.h>

namespace larder {

HostedGame::Run::Run(const Setup& setup, Host& host, std::unique_ptr<Application> application)
    : engine(setup, host, std::move(application)),
      drags(setup.surface, [this](TouchPhase phase, const Touch& touch) { engine.touch(phase, touch); }) {}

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
        running->engine.launch();
    } catch (const DisplayError&) {
        end();
        throw;
    }
}

HostedGame::Run& HostedGame::run() {
    if (frameThread != std::this_thread::get_id() || !running)
        throw std::logic_error("the game is not running on this thread");
    return *running;
}

bool HostedGame::frame(double seconds) {
    run().drags.flush();
    run().engine.frame(seconds);
    return !run().engine.ended;
}

void HostedGame::draw() {
    run().engine.draw();
    // Input comes from Java, but a window whose events nobody takes neither resizes nor counts as alive.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void HostedGame::touch(TouchPhase phase, const Touch& touch) {
    run().drags.touch(phase, touch);
}

void HostedGame::back() {
    run().engine.releaseBackKey();
}

void HostedGame::pause() {
    run().drags.reset();
    run().engine.enterBackground();
}

void HostedGame::resume() {
    run().engine.enterForeground();
}

void HostedGame::end() {
    run().engine.ended = true;
    natives.close();
    running.reset();
}

} // namespace larder
