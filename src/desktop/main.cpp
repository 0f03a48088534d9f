/*
 * Starts the desktop game: reads the command line, opens the window with either standard error
 * silenced or the log switched on, and plays until run returns. A standard exception from these
 * steps ends in main's handler, which reports it and, when standard error is no terminal, shows a
 * box too.
 */
#include "app/Larder.h"
#include "desktop/CommandLine.h"
#include "desktop/Folders.h"
#include "desktop/GameWindow.h"

#include <SDL_messagebox.h>
#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace {

using namespace larder;

/// Discards standard error while it lives.
class Hush {
public:
    Hush() {
        if (original >= 0)
            becomeStandardError(open("/dev/null", O_WRONLY));
    }
    ~Hush() { becomeStandardError(original); }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    static void becomeStandardError(int file) {
        if (file < 0)
            return;
        dup2(file, STDERR_FILENO);
        close(file);
    }

    // Initialised before the constructor's body, so it still copies the old standard error. If
    // that fails it is negative, and neither constructor nor destructor changes anything.
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

GameWindow openWindow(const GameWindow::Options& options, bool verbose) {
    // Sound and display libraries print pages about each device that they try in vain.
    std::optional<Hush> hush;
    if (verbose)
        setLogSink([](std::string_view line) { std::cerr << std::string(line) + '\n'; });
    else
        hush.emplace();
    // The window is built straight in the caller's place, which matters because its touch callback
    // holds its address. hush ends only after that, or when an exception leaves, so main can
    // report the failure on the restored standard error.
    return GameWindow(options);
}

} // namespace

int main(int argc, char** argv) try {
    bool fullscreen = false;
    bool verbose = false;
    CommandLine given("Brisk Larder, a candy kitchen for children. Play with the mouse or a finger; Escape goes back.",
                      userDataFolder());
    given.addFlag("--fullscreen", fullscreen, "Fill the screen");
    given.addFlag("--verbose", verbose, "Print the game's log");
    if (!given.parse(argc, argv))
        return EXIT_SUCCESS;

    const GameWindow::Options options{.surface = given.surface,
                                      .dataFolder = given.dataFolder.empty() ? userDataFolder() : given.dataFolder,
                                      .config = given.config,
                                      .fullscreen = fullscreen};
    openWindow(options, verbose).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The window and main's locals are already destroyed here, so only the error and main's
    // parameters can be used.
    const int code = reportFailure("brisk-larder", error);
    // Started from a menu, the game has nobody to read its standard error.
    if (isatty(STDERR_FILENO) == 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brisk Larder could not start", error.what(), nullptr);
    return code;
}
