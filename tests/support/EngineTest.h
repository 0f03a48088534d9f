/*
 * Gives each test a headless engine of its own, and is itself the host which that engine calls
 * back. Log lines, opened addresses and missing resources collect in vectors for the test to read.
 * Pictures that a test saves go to the engine's resource folder, and time moves on in fixed frames
 * through frames and pass.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "harness/ScratchFolder.h"
#include "support/Matchers.h"

namespace engine {

/// The engine without the game: an empty scene on a small surface, with resources that each test makes for itself.
class EngineTest : public testing::Test, public Host {
    struct NoGame : Application {
        SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8}; }
        void launchFinished() override {}
        void enteredBackground() override { stopFrames(); }
        void willEnterForeground() override { startFrames(); }
    };

protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr Size kSurface{200, 200};

    EngineTest() {
        // The sink holds this fixture's address, so TearDown has to take it away before the
        // fixture dies.
        setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        stage().showScene(scene);
    }
    void TearDown() override { setLogSink({}); }

    void frames(int count) {
        while (count-- > 0)
            running.frame(kFrame);
    }
    // Rounds to the nearest frame, where cutting off could lose one: 0.5 s is 30 frames, and 0.005
    // s is none.
    void pass(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// Saves a picture of one colour among the resources, and answers its name.
    std::string plain(Colour colour, int width = 40, int height = 40) {
        return saved({width, height, std::vector(static_cast<std::size_t>(width) * height, colour)});
    }
    // The counter keeps the names apart within a test: 1.png, then 2.png.
    std::string saved(const Image& image) {
        std::string name = std::to_string(++pictures) + ".png";
        image.savePng(resources.path() / name);
        return name;
    }

    JavaMethod findJavaMethod(const char* /*className*/, const char* /*name*/, const char* /*signature*/) override {
        return {};
    }
    void showMessage(const std::string& /*title*/, const std::string& /*text*/) override {}
    void openUrl(const std::string& url) override { opened.push_back(url); }
    void observe(Happening what, std::string_view name) override {
        if (what == Happening::Missing)
            missing.emplace_back(name);
    }

    std::vector<std::string> logged;
    std::vector<std::string> opened;
    std::vector<std::string> missing;
    larder::ScratchFolder resources;
    larder::ScratchFolder data;
    // Declared after the folders whose paths it takes and the vectors that its calls to the host
    // fill, so that it is built after them and destroyed before them.
    Engine running{{.surface = kSurface,
                    .resourceFolder = resources.path(),
                    .dataFolder = data.path(),
                    .headless = true,
                    .seed = 1},
                   *this,
                   std::make_unique<NoGame>()};
    std::shared_ptr<Node> scene = std::make_shared<Node>();

private:
    int pictures = 0;
};

} // namespace engine
