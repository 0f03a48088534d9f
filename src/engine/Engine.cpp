/*
 * Builds the engine's parts, passes input and time on to them, and lets the game reach them
 * through free functions that look up the one current engine. A frame runs the posted tasks, lets
 * worker and http deliver, advances the stage and saves the settings; drawing is a separate call.
 * Other threads hand their work to the frame thread through post.
 */
#include "engine/Engine.h"

#include "engine/core/Random.h"
#include "engine/io/Url.h"

#include <atomic>
#include <cassert>
#include <random>

namespace engine {
namespace {

constexpr double kStall = 0.25;

std::atomic<Engine*> current = nullptr;

// The assert vanishes under NDEBUG, so services may be used only between the end of the
// constructor and the end of the destructor.
Engine& instance() {
    assert(current);
    return *current;
}

} // namespace

// Members are built in the order of their declaration. application comes last, so display can
// still ask the parameter for its surface attributes, and if a part throws, the application
// outlives the parts already built.
Engine::Engine(const Setup& setup, Host& host, std::unique_ptr<Application> application)
    : host(host), files(setup.resourceFolder, setup.dataFolder, host), settings(files),
      display(setup.surface, application->surfaceAttributes(), setup.headless), textures(files, !setup.headless),
      audio(files, host, !setup.headless || setup.listened, setup.fadeSeconds), http(setup.caFile),
      application(std::move(application)) {
    assert(!current);
    seedRandom(setup.seed ? *setup.seed : std::random_device()());
    current = this;
}

Engine::~Engine() {
    // Scenes and the application still use the services while they go.
    stage.clear();
    application.reset();
    // Saved after scenes and application have gone, so that changes they make on the way out are
    // kept; current must stay set until then.
    settings.saveUnsaved();
    current = nullptr;
}

void Engine::launch() {
    application->launchFinished();
    settings.save();
}

// Fingers are lifted before the application hears of the background, because the window forgets
// its own without sending an Ended.
void Engine::enterBackground() {
    stage.liftAllFingers();
    application->enteredBackground();
    settings.saveUnsaved();
}

void Engine::enterForeground() {
    application->willEnterForeground();
}

void Engine::touch(TouchPhase phase, const Touch& touch) {
    if (takesInput())
        stage.touch(phase, touch);
}

void Engine::releaseBackKey() {
    if (takesInput())
        stage.releaseBackKey();
}

void Engine::frame(double seconds) {
    std::vector<std::function<void()>> tasks;
    {
        // The lock covers only the swap. A task may itself call post, which takes the same mutex
        // and would deadlock; what it posts runs in the next frame.
        const std::scoped_lock lock(postedMutex);
        tasks.swap(posted);
    }
    for (const auto& task : tasks)
        task();
    // Tasks have run even while frames are stopped. If one of them was endGame's, the game
    // advances no further in this same frame.
    if (!framesStopped && !ended) {
        worker.deliver();
        http.deliver();
        const bool wasFading = stage.isFading();
        // At 60 frames a second, 0.1 seconds pass as they are, but 2 seconds count as 1/60.
        stage.advance(seconds > kStall ? frameInterval : seconds);
        // Now that the old scene has gone. Left for later, three scenes' pictures would be in memory at once.
        if (wasFading && !stage.isFading())
            textures.dropUnused();
    }
    settings.save();
}

void Engine::draw() {
    textures.uploadOneReady();
    display.present(stage.compose());
}

Image Engine::screenshot() {
    return display.capture(stage.compose(), display.surface());
}

void Engine::post(std::function<void()> task) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(task));
}

Audio& audio() {
    return instance().audio;
}

Display& display() {
    return instance().display;
}

Files& files() {
    return instance().files;
}

HttpClient& http() {
    return instance().http;
}

Stage& stage() {
    return instance().stage;
}

TextureCache& textures() {
    return instance().textures;
}

Worker& worker() {
    return instance().worker;
}

Size visibleSize() {
    return display().surface();
}

Host& host() {
    return instance().host;
}

Settings& settings() {
    return instance().settings;
}

void showMessageBox(std::string text, std::string title) {
    instance().post([text = std::move(text), title = std::move(title)] { host().showMessage(title, text); });
}

// ended is a plain bool that the frame thread reads, so other threads set it through a task
// instead of writing it directly.
void endGame() {
    instance().post([] { instance().ended = true; });
}

void setFrameInterval(double seconds) {
    instance().frameInterval = seconds;
}

void stopFrames() {
    instance().framesStopped = true;
}

void startFrames() {
    instance().framesStopped = false;
}

// The host gets the address that addressToOpen returns, not url itself, and isn't called when
// there is none.
void openUrl(const std::string& url) {
    if (const std::optional<std::string> address = addressToOpen(url))
        host().openUrl(*address);
}

} // namespace engine
