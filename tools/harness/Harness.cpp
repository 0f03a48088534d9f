/*
 * Drives the engine one fixed step at a time. Touches, the back key, pausing and waiting end up in
 * frameAfter(), which applies the event, moves the clock that now() reads and then runs one engine
 * frame. What the game does in return arrives through the DesktopJava overrides, which stamp it
 * with that clock and append it to events, messages or openedLinks. open() and set() act at once
 * and run no frame.
 */
#include "harness/Harness.h"

#include "app/GameApp.h"
#include "desktop/Folders.h"
#include "harness/Names.h"

#include <thread>
#include <utility>

namespace larder {

Harness::Harness(const Options& options) : DesktopJava(options.config), windowed(options.windowed) {
    // With no data folder given, scratch makes one here. It is declared before running, so the
    // folder is deleted only after the engine is gone.
    const Setup setup{
        .surface = options.surface,
        .resourceFolder = resourceFolder(),
        .dataFolder = options.dataFolder.empty() ? scratch.emplace().path() : options.dataFolder,
        .caFile = options.config.caFile,
        .headless = !options.windowed,
        .listened = options.listened,
        .fadeSeconds = options.fadeSeconds,
        .seed = options.seed,
    };
    // running is the last member, so events, lastScene and the rest are already constructed when
    // the engine calls back into this object, and it is destroyed before them.
    running.emplace(setup, *this, startHook(options.config)).launch();
}

bool Harness::open(const std::string& scene) {
    const auto found = std::ranges::find(sceneNames(), scene, &SceneName::name);
    if (found == sceneNames().end())
        return false;
    found->open();
    return true;
}

std::vector<std::string> Harness::scenes() {
    std::vector<std::string> names;
    for (const SceneName& scene : sceneNames())
        names.emplace_back(scene.name);
    return names;
}

bool Harness::set(const std::string& global, int value) {
    return setGlobal(global, value);
}

void Harness::frame() {
    frameAfter([] {});
}

void Harness::frameAfter(const std::function<void()>& event) {
    const auto start = std::chrono::steady_clock::now();
    event();
    // Counted before the engine runs, so what happens in the frame carries the time of its end. In
    // the first frame, whatever the event itself sets off is stamped 0.000 and the rest 0.017.
    ++frames;
    engine().frame(kFrame);
    // On this clock a job takes one frame, however fast the machine is.
    if (!windowed)
        worker().finishJobs();
    if (onFrame)
        onFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Harness::wait(double seconds) {
    // Rounds to whole frames: 0.4 s is 24 frames, while 0.005 s, a third of a frame, is none.
    for (long left = std::lround(seconds / kFrame); left > 0; --left)
        frame();
}

void Harness::sync() {
    // Stopped frames or an ended engine also end the loop, since work left over might then never
    // be dealt with. Each pass sleeps at least 4 ms for 16.7 ms of game time, so the game runs at
    // most about four times as fast as real time.
    while (!(http().isIdle() && worker().isIdle()) && !engine().framesStopped && !engine().ended) {
        // The transfers run in real time, so the game's clock mustn't race far ahead of them.
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        frame();
    }
}

void Harness::touch(TouchPhase phase, int finger) {
    // The position comes from fingers, so up() needs none: the touch ends where that finger last
    // was.
    frameAfter([&] { engine().touch(phase, {fingers[finger], finger}); });
}

void Harness::down(Point at, int finger) {
    fingers[finger] = at;
    touch(TouchPhase::Began, finger);
}

void Harness::move(Point at, int finger) {
    fingers[finger] = at;
    touch(TouchPhase::Moved, finger);
}

void Harness::up(int finger) {
    touch(TouchPhase::Ended, finger);
}

void Harness::back() {
    frameAfter([&] { engine().releaseBackKey(); });
}

void Harness::pause() {
    frameAfter([&] { engine().enterBackground(); });
}

void Harness::resume() {
    frameAfter([&] { engine().enterForeground(); });
}

std::vector<Shown> Harness::look() {
    std::vector<Shown> shown;
    for (const Quad& quad : engine().stage.compose())
        if (quad.texture && !quad.isParticle)
            shown.push_back({quad.place(quad.part), quad.tint.alpha, quad.texture->file(), quad.clip});
    return shown;
}

JavaMethod Harness::findJavaMethod(const char* className, const char* name, const char* signature) {
    JavaMethod method = DesktopJava::findJavaMethod(className, name, signature);
    if (!method)
        return {};
    // The wrapper keeps this and the bare pointer name, so both must outlive the method handed
    // out.
    return [this, name, method = std::move(method)](const std::vector<std::string>& arguments) {
        std::string call = name;
        // An empty argument adds not even a space: "a", "" and "b" give "name a b".
        for (const std::string& argument : arguments)
            call += argument.empty() ? "" : " " + argument;
        events.push_back({now(), "java", call});
        // Tells openUrl(), should the method call it, that this link is already in events.
        inJava = true;
        const bool answer = method(arguments);
        inJava = false;
        return answer;
    };
}

void Harness::showMessage(const std::string& title, const std::string& /*text*/) {
    messages.push_back(title);
}

void Harness::openUrl(const std::string& url) {
    openedLinks.push_back(url);
    // A link that goes through the Java part has been reported with that call.
    if (!inJava)
        events.push_back({now(), "java", "openURL " + url});
}

void Harness::observe(Happening what, std::string_view name) {
    if (what == Happening::Scene)
        lastScene = name;
    // Whatever is neither a scene nor a sound is filed as "missing", the kind that
    // Masher::playRound() counts as a fault.
    const char* kind = what == Happening::Scene ? "scene" : what == Happening::Sound ? "sound" : "missing";
    events.push_back({now(), kind, std::string(name)});
}

} // namespace larder
