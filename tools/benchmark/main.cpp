// Measures the game's speed and memory in a real window, each figure beside its floor from the same run.

#include "app/GameState.h"
#include "benchmark/Gauges.h"
#include "desktop/Folders.h"
#include "harness/Cook.h"

#include <fmt/core.h>

#include <iostream>
#include <numeric>
#include <sstream>
#include <thread>

namespace {

using namespace larder;

// Odd, so that the sorted times have a true middle: index 4 of 0 to 8.
constexpr int kLaunches = 9;
constexpr int kFloorFrames = 2000;
// Signed, since it is compared with and added to iterators.
constexpr std::ptrdiff_t kFramesPerSecond = 60;
constexpr int kDecorations = 500;
constexpr int kCandiesInARow = 30;
constexpr std::array kFoods{kChocolateCandy, kGummyCandy, kLollipop};

/// Milliseconds, one entry a frame.
using Frames = std::vector<double>;

// An empty list gives 0 / 0, which is not a number.
double mean(const Frames& frames) {
    return std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
}

// Slides a window of 60 frames along, one frame at a time, and keeps the highest mean: 100 frames
// make 41 windows. Fewer than 60 frames give 0.
double busiestSecond(const Frames& frames) {
    double worst = 0;
    for (auto first = frames.begin(); frames.end() - first >= kFramesPerSecond; ++first)
        worst = std::max(worst, mean({first, first + kFramesPerSecond}));
    return worst;
}

// Times are in milliseconds. The last two stay 0 for a program that prints only one line.
struct Run {
    double firstFrame = 0;
    double frame = 0;
    double megabytes = 0;
};

/// Starts a program that prints a line after its first frame, and perhaps two figures after that.
Run launch(const std::string& command) {
    // Started before the process is, so that loading the program counts as part of its launch.
    const gauges::Stopwatch watch;
    // NOLINTNEXTLINE(bugprone-command-processor): the commands are our own
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(("exec " + command).c_str(), "r"), pclose);
    std::array<char, 128> line{};
    if (!output || !std::fgets(line.data(), line.size(), output.get()))
        throw std::runtime_error("no frame from " + command);
    // The read above blocks until the program flushes its first line, so this is the moment its
    // first frame was done.
    Run run{.firstFrame = watch.milliseconds()};
    if (std::fgets(line.data(), line.size(), output.get()))
        std::istringstream(line.data()) >> run.frame >> run.megabytes;
    // Closing the pipe on the way out waits for the program to end, so launches that follow each
    // other never overlap.
    return run;
}

// One launch that is slowed by something else moves a mean, but hardly the median.
double medianLaunch(const std::string& command) {
    std::array<double, kLaunches> times{};
    std::ranges::generate(times, [&] { return launch(command).firstFrame; });
    std::ranges::sort(times);
    return times[kLaunches / 2];
}

// Gives the milliseconds of drawing alone, up to the point where the driver has finished. The
// game's own work comes from the harness and is added by the caller.
double drawFrame(Harness& harness) {
    const gauges::Stopwatch watch;
    SDL_PumpEvents();
    harness.engine().draw();
    gauges::finishDrawing(display().renderer());
    return watch.milliseconds();
}

/// From level select and back to it, with a good look at the photo.
void makeCandy(Harness& harness, Cook& cook, int food) {
    // This stops on arrival at LastScreen. The finishScene() below is what leaves it, so that the
    // next candy can start.
    const bool made = cook.makeCandy(food);
    harness.wait(5);
    if (!made || !cook.finishScene())
        throw std::runtime_error("the cook got stuck");
}

/// Frames otherwise run flat out, but the next scene's pictures are decoded in the real time that a fade takes.
void keepTimeDuringFades(double milliseconds) {
    // Sleeps for what is left of the frame. If the frame took longer than that, the time is
    // negative and the sleep returns at once.
    if (stage().isFading())
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(Harness::kFrame * 1000 - milliseconds));
}

// The floor is only text to print, "-" where there is none. A value equal to its limit still meets
// it.
void report(std::string_view what, double value, std::string_view unit, const std::string& floor, double limit) {
    fmt::print("{:<52}{:>8.3f} {}   floor {:<10} limit {:>7.2f}  {}\n", what, value, unit, floor, limit,
               value <= limit ? "met" : "MISSED");
    std::fflush(stdout);
}

/// All three candies, with every frame drawn.
void measurePlay(Harness& harness, const Run& floor) {
    // Frames in a fade go to `fades` instead of here, while `worked` gets both kinds.
    std::map<std::string, Frames> drawn;
    std::map<std::string, Frames> worked;
    Frames fades;
    // Pairs compare by their first member, so the time decides and the scene's name comes along.
    std::pair<double, std::string> longest;
    double longestInSplash = 0;
    // It refers to locals of this function, so it has to be taken off the harness before they go.
    harness.onFrame = [&](double work) {
        const double whole = work + drawFrame(harness);
        (stage().isFading() ? fades : drawn[harness.scene()]).push_back(whole);
        worked[harness.scene()].push_back(work);
        if (harness.scene() == "Splash")
            longestInSplash = std::max(longestInSplash, whole);
        else
            longest = std::max(longest, {whole, harness.scene()});
        // Comes after the frame has been recorded, so the sleep is in none of the figures.
        keepTimeDuringFades(whole);
        harness.events.clear();
    };
    Cook cook(harness);
    // Gets past the opening scene, since makeCandy() starts from level select.
    cook.finishScene();
    for (const int food : kFoods)
        makeCandy(harness, cook, food);
    harness.onFrame = {};

    double work = 0;
    for (const std::string& scene : Harness::scenes()) {
        report("drawn frame, busiest second: " + scene, busiestSecond(drawn[scene]), "ms",
               fmt::format("{:.3f}", floor.frame), 3 * floor.frame);
        // A scene without frames has a mean that is not a number. As the second argument it loses
        // the comparison, and `work` stays as it was.
        work = std::max(work, mean(worked[scene]));
    }
    report("drawn frame in a fade, while the next scene loads", mean(fades), "ms", fmt::format("{:.3f}", floor.frame),
           3 * floor.frame);
    report("own work in a frame, in the busiest scene", work, "ms", "-", 0.2);
    // While its loading bar runs, the splash has the driver meet every kind of draw, a kind a frame. A frame
    // longer than a quarter of a second would slow the bar down.
    report("longest frame in the splash", longestInSplash, "ms", "-", 250);
    report("longest frame after the splash: " + longest.second, longest.first, "ms", "-", 50);
}

void measureMemory(Harness& harness, const Run& floor) {
    // Draws one frame in sixty, and every frame of a fade. The count lives in the lambda itself,
    // which is why that is mutable.
    harness.onFrame = [&harness, frames = 0](double) mutable {
        if (++frames % kFramesPerSecond == 0 || stage().isFading())
            drawFrame(harness);
        // Otherwise the harness's own record of events would grow with each candy and be counted
        // as the game's memory.
        harness.events.clear();
    };
    Cook cook(harness);
    std::vector<double> afterEachRound;
    for (int candy = 1; candy <= kCandiesInARow; ++candy) {
        // Colours run through 1 to 8 and shapes through 1 to 5, so a pair of them would first
        // repeat after 40 candies, more than are made. The food is set by makeCandy().
        cook.wishes = {.chocolate = candy % 8 + 1, .colour = candy % 8 + 1, .shape = candy % 5 + 1};
        makeCandy(harness, cook, kFoods.at(candy % kFoods.size()));
        harness.wait(1);
        // Samples come after candies 3, 6 and so on up to 30. Each food has been made by the first
        // one, so what is loaded once doesn't pass for growth, and each sample follows the same
        // food.
        if (candy % kFoods.size() == 0)
            afterEachRound.push_back(gauges::megabytes("VmRSS:"));
    }
    harness.onFrame = {};
    // The peak is that of the whole process, so it takes in measurePlay() as well.
    report("peak memory", gauges::megabytes("VmHWM:"), "MB", fmt::format("{:.1f}", floor.megabytes),
           floor.megabytes + 50);
    // The heap's own give and take is about a megabyte.
    report("growth from the 3rd to the 30th candy in a row", afterEachRound.back() - afterEachRound.front(), "MB", "-",
           1);
}

void measureDecorations(Harness& harness) {
    harness.open("Chocolate_Candy7");
    harness.wait(1);
    Player player(harness);
    const Point candy = player.where("Ch_screen6_chocolate_candy.png");
    for (int placed = 0; placed < kDecorations; ++placed) {
        const auto turn = static_cast<float>(placed);
        // Each tap turns by one radian and goes one unit further out, starting again from the
        // middle after 110 taps, so the decorations spread over the candy.
        player.tap(candy + Point{std::cos(turn), std::sin(turn)} * static_cast<float>(placed % 110));
        harness.wait(0.4);
    }
    Frames worked;
    // Nothing is drawn here, so the figure is the game's own work alone.
    harness.onFrame = [&](double work) { worked.push_back(work); };
    harness.wait(10);
    harness.onFrame = {};
    // Counts the decorations that are there, not the taps that were made.
    report(fmt::format("own work in a frame, with {} decorations", player.all("candy_2.png").size()), mean(worked),
           "ms", "-", 1);
}

} // namespace

int main(int argc, char** argv) try {
    gauges::switchVsyncOff();
    Harness harness({.windowed = true});
    // Drawn in both modes: with --first-frame this same program is the one whose launch is timed
    // below.
    drawFrame(harness);
    if (argc > 1 && std::string_view(argv[1]) == "--first-frame") {
        std::cout << "drawn\n" << std::flush;
        return 0;
    }

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(display().window(), &width, &height);
    fmt::print("A window of {}x{} on the {} video driver\n", width, height, SDL_GetCurrentVideoDriver());
    const std::filesystem::path programs = resourceFolder().parent_path();
    // Ends in a space, ready for the number of frames. The floor gets this window's size, so both
    // fill as many pixels.
    const std::string floorCommand = fmt::format("'{}' '{}' {} {} ", (programs / "benchmark-floor").string(),
                                                 (resourceFolder() / "bg.png").string(), width, height);
    const double floorLaunch = medianLaunch(floorCommand + "1");
    report("launch to first frame", medianLaunch(fmt::format("'{}' --first-frame", (programs / "benchmark").string())),
           "ms", fmt::format("{:.1f}", floorLaunch), 2 * floorLaunch);

    const Run floor = launch(floorCommand + std::to_string(kFloorFrames));
    // This ends at level select, where measureMemory() takes over with a cook of its own.
    measurePlay(harness, floor);
    measureMemory(harness, floor);
    measureDecorations(harness);
    // A missed limit shows only in the printed lines. The exit code tells whether the run got to
    // its end.
    return 0;
} catch (const std::exception& error) {
    std::cerr << "benchmark: " << error.what() << '\n';
    return 1;
}
