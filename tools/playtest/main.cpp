// Plays the game from a script: one command a line on standard input. The README lists the commands.

#include "desktop/CommandLine.h"
#include "harness/Harness.h"

#include <fmt/core.h>

#include <iostream>
#include <sstream>
#include <utility>

namespace {

using namespace larder;

/// Exactly these values, and then the end of the line.
template <class... Values>
void read(std::istream& line, const char* usage, Values&... values) {
    std::string extra;
    // Fails if a value is missing or malformed, or if anything but blanks is left: "wait" and
    // "wait 1 x" both give the usage message. Without values, only the check for leftovers
    // remains.
    if (!(line >> ... >> values) || line >> extra)
        throw std::runtime_error(std::string("usage: ") + usage);
}

void flushEvents(Harness& harness) {
    // Empties the list as it takes it, so an event is printed once.
    for (const Event& event : std::exchange(harness.events, {}))
        fmt::print("{:.3f} {} {}\n", event.seconds, event.kind, event.subject);
}

void look(Harness& harness) {
    // Earlier events come out first, which keeps the output in order of time.
    flushEvents(harness);
    // The numbers are the centre, then width and height, then opacity.
    for (const Shown& shown : harness.look())
        fmt::print("{:.3f} sprite {:.2f} {:.2f} {:.2f} {:.2f} {} {}\n", harness.now(), shown.box.centre().x,
                   shown.box.centre().y, shown.box.width(), shown.box.height(), shown.opacity,
                   shown.file.empty() ? "-" : shown.file);
}

void obey(Harness& harness, std::istream& line) {
    static const std::map<std::string, void (*)(Harness&)> kPlainCommands{
        {"up", [](Harness& h) { h.up(); }},       {"back", [](Harness& h) { h.back(); }},
        {"pause", [](Harness& h) { h.pause(); }}, {"resume", [](Harness& h) { h.resume(); }},
        {"sync", [](Harness& h) { h.sync(); }},   {"look", look},
    };
    std::string command;
    std::string name;
    line >> command;
    if (const auto plain = kPlainCommands.find(command); plain != kPlainCommands.end()) {
        // Checked before the command runs, so "up 3" is refused and lifts no finger.
        read(line, command.c_str());
        plain->second(harness);
    } else if (command == "down" || command == "move") {
        Point at;
        read(line, (command + " X Y").c_str(), at.x, at.y);
        // Reached only if both numbers were read, so a malformed line sends no touch. The script
        // has just the one finger, number 0.
        command == "down" ? harness.down(at) : harness.move(at);
    } else if (command == "wait") {
        double seconds = 0;
        read(line, "wait SECONDS", seconds);
        // Harness::wait() would silently run no frames for a negative time, so the mistake is
        // reported here.
        if (seconds < 0)
            throw std::runtime_error("time only runs forward");
        harness.wait(seconds);
    } else if (command == "open") {
        read(line, "open CLASS", name);
        if (!harness.open(name))
            throw std::runtime_error("no scene is called " + name);
    } else if (command == "set") {
        int value = 0;
        read(line, "set GLOBAL N", name, value);
        // set() doesn't say whether the name or the value was wrong, so the message covers both.
        if (!harness.set(name, value))
            throw std::runtime_error(fmt::format("no integer global {} that can be {}", name, value));
    } else if (command == "shot") {
        // Takes the rest of the line after the blanks, so the file name may contain spaces.
        if (!std::getline(line >> std::ws, name))
            throw std::runtime_error("usage: shot FILE");
        if (!harness.shot().savePng(name))
            throw std::runtime_error("can't write " + name);
    } else {
        throw std::runtime_error("unknown command " + command);
    }
}

void play(const Harness::Options& options) {
    Harness harness(options);
    for (std::string text; std::getline(std::cin, text);) {
        std::string answer = "ok";
        // A bad command spoils only its own line; the game stays as it is and the next line is
        // read.
        try {
            std::istringstream line(text);
            obey(harness, line);
        } catch (const std::exception& error) {
            answer = std::string("error ") + error.what();
        }
        // Events come before the answer, also after an error, so a caller can read up to the line
        // with "ok" or "error" and have everything the command caused. The first answer also
        // brings the events of the launch.
        flushEvents(harness);
        fmt::print("{}\n", answer);
        // Output to a pipe is usually held back in a buffer, and a caller that waits for the
        // answer before sending its next command would wait forever.
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) try {
    // Taken from the harness's own defaults, so the two can't drift apart.
    std::uint32_t seed = Harness::Options().seed;
    CommandLine given("Plays Brisk Larder without a window, by commands on standard input.", "a fresh folder");
    given.addNumber("--seed", seed, "Where the random numbers start");
    // If parse() answers false, no game is launched and the exit status is still success.
    if (given.parse(argc, argv))
        play({.surface = given.surface, .dataFolder = given.dataFolder, .config = given.config, .seed = seed});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    return reportFailure("playtest", error);
}
