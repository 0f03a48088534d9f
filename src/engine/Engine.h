#pragma once

#include "engine/Application.h"
#include "engine/Host.h"
#include "engine/Services.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "engine/io/Worker.h"
#include "engine/scene/Stage.h"

#include <cstdint>
#include <mutex>
#include <optional>

namespace engine {

struct Setup {
    Size surface{768, 1024};
    std::filesystem::path resourceFolder;
    std::filesystem::path dataFolder;
    /// A certificate file to trust besides the system's, or empty.
    std::string caFile;
    /// No window and no sound device: pictures are decoded and drawn only when somebody asks for one.
    bool headless = false;
    /// With no window, a sound device all the same, for somebody to listen to what the game plays.
    bool listened = false;
    /// How long a sound takes to fade where the game starts or stops it mid-wave.
    double fadeSeconds = Audio::kFadeSeconds;
    std::optional<std::uint32_t> seed;
};

/// Owns every part of the engine and the application. A host makes one, feeds it input and time, and has it draw.
/// Only one exists at a time; the game reaches it through Services.h.
class Engine {
public:
    Engine(const Setup& setup, Host& host, std::unique_ptr<Application> application);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void launch();
    void enterBackground();
    void enterForeground();
    void touch(TouchPhase phase, const Touch& touch);
    void releaseBackKey();

    /// Lets `seconds` pass. A stall counts as a single frame, so that the game never jumps.
    void frame(double seconds);
    void draw();
    /// The frame as it would be drawn, at the surface's size.
    Image screenshot();

    /// Any thread: `task` runs at the start of the next frame, in the background too.
    void post(std::function<void()> task);

    Host& host;
    Files files;
    Settings settings;
    Display display;
    TextureCache textures;
    Audio audio;
    HttpClient http;
    Worker worker;
    Stage stage;

    double frameInterval = 1.0 / 60;
    bool framesStopped = false;
    bool ended = false;

private:
    bool takesInput() const { return !framesStopped && !ended; }

    std::unique_ptr<Application> application;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

} // namespace engine
