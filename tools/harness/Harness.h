#pragma once

#include "app/Larder.h"
#include "desktop/DesktopJava.h"
#include "engine/Engine.h"
#include "harness/ScratchFolder.h"

namespace larder {

/// Something that the game did.
struct Event {
    double seconds = 0;
    /// "scene", "sound", "java" or "missing".
    std::string kind;
    /// The class or the file, or the method with its arguments.
    std::string subject;
};

/// A picture that is shown, on the surface or off it.
struct Shown {
    Box box;
    int opacity = 0;
    /// Empty if it comes from no file.
    std::string file;
    /// The part of the surface that its list lets it show in.
    Box clip;
};

/// The real game with no window and, unless it is listened to, no sound card, on a clock that steps by 1/60 s. Links,
/// sharing and message boxes are reported, not opened. The playtest tool and the tests play through it; one exists at a
/// time.
class Harness : public DesktopJava {
public:
    static constexpr double kFrame = 1.0 / 60;

    struct Options {
        Size surface{768, 1024};
        /// If empty, a fresh one that goes with the harness.
        std::filesystem::path dataFolder;
        Config config;
        std::uint32_t seed = 1;
        /// With a real window and sound device after all, for measuring.
        bool windowed = false;
        /// With no window, a sound device all the same, for hearing what the game plays.
        bool listened = false;
        double fadeSeconds = Audio::kFadeSeconds;
    };

    /// Launches the game.
    explicit Harness(const Options& options);
    Harness() : Harness(Options{}) {}

    /// Both answer false if there is no such name or the value can't be.
    bool open(const std::string& scene);
    bool set(const std::string& global, int value);
    /// The names that open() knows.
    static std::vector<std::string> scenes();

    void frame();
    void wait(double seconds);
    /// Runs frames until no web request is outstanding, and every response has been dealt with.
    void sync();

    /// Each is that one event, then one frame.
    void down(Point at, int finger = 0);
    void move(Point at, int finger = 0);
    void up(int finger = 0);
    void back();
    void pause();
    void resume();

    /// In drawing order.
    std::vector<Shown> look();
    Image shot() { return engine().screenshot(); }
    double now() const { return static_cast<double>(frames) * kFrame; }
    /// The scene last asked for.
    const std::string& scene() const { return lastScene; }
    Engine& engine() { return *running; }

    /// Called after every frame, with the milliseconds that the game worked on it and its input.
    std::function<void(double work)> onFrame;

    /// They gather until somebody clears them.
    std::vector<Event> events;
    /// The links that would have been opened, and the titles of the message boxes.
    std::vector<std::string> openedLinks;
    std::vector<std::string> messages;

    JavaMethod findJavaMethod(const char* className, const char* name, const char* signature) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void openUrl(const std::string& url) override;
    void observe(Happening what, std::string_view name) override;

private:
    void sharePicture(const std::filesystem::path& /*picture*/) override {}
    void frameAfter(const std::function<void()>& event);
    void touch(TouchPhase phase, int finger);

    bool windowed;
    std::optional<ScratchFolder> scratch;
    std::map<int, Point> fingers;
    std::string lastScene;
    long frames = 0;
    bool inJava = false;
    std::optional<Engine> running;
};

} // namespace larder
