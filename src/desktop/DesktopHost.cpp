/*
 * Does the host's work on a desktop: message boxes, log lines, opening links and keeping shared
 * pictures. Links and pictures both end in open, which starts xdg-open as a separate process
 * without waiting for it. Two records steer that: the times at which targets were last asked for,
 * which hold back repeats, and the process ids of openers, which are collected on later calls.
 */
#include "desktop/DesktopHost.h"

#include "app/Larder.h"
#include "desktop/Folders.h"
#include "engine/gfx/Display.h"
#include "engine/io/Files.h"

#include <SDL_messagebox.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace larder {
namespace {

constexpr std::chrono::seconds kQuietBeforeOpeningAgain{5};
constexpr std::string_view kPictureName = "brisk-larder-";
constexpr const char* kNotKept = "The picture was not kept";

// Finds an earlier copy of the same picture, so that sharing twice doesn't fill the folder. Name
// and size are compared first, so only files of equal length are read. If the folder can't be
// read, the iterator is at its end at once and the answer is none.
std::optional<std::filesystem::path> keptCopy(const std::filesystem::path& folder, const std::string& bytes) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        if (entry->path().filename().string().starts_with(kPictureName) && entry->file_size(error) == bytes.size() &&
            readFile(entry->path()) == bytes)
            return entry->path();
    return std::nullopt;
}

// Takes the lowest free number: with 1 and 3 in the folder, the answer is brisk-larder-2.jpg. A
// failing check counts as free, which ends the loop and leaves the error to the writing.
std::filesystem::path unusedPictureName(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (int number = 1;; ++number)
        if (auto name = folder / (std::string(kPictureName) + numbered("%d.jpg", number));
            !std::filesystem::exists(name, ignored))
            return name;
}

} // namespace

void DesktopHost::showMessage(const std::string& title, const std::string& text) {
    logLine("Message: %s %s", title.c_str(), text.c_str());
    // Some messages are all title, and not every desktop shows titles.
    const std::string& body = text.empty() ? title : text;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), body.c_str(), display().window());
}

void DesktopHost::openUrl(const std::string& url) {
    open(url);
}

void DesktopHost::observe(Happening what, std::string_view name) {
    // What is missing has been logged already.
    if (what != Happening::Missing)
        logLine("%s %s", what == Happening::Scene ? "Scene" : "Sound", std::string(name).c_str());
}

void DesktopHost::sharePicture(const std::filesystem::path& picture) {
    const std::optional<std::string> bytes = readFile(picture);
    if (!bytes) {
        showMessage(kNotKept, "There is no picture of the candy to share: it could not be kept in " +
                                  picture.parent_path().string() + ".");
        return;
    }
    const std::filesystem::path folder = picturesFolder();
    std::error_code why;
    std::filesystem::create_directories(folder, why);
    // An identical copy is opened again instead of written anew. If the folder could not be made,
    // why is already set, so nothing is written and the message below gives that reason; otherwise
    // it gives the one from writeFile.
    if (const std::optional<std::filesystem::path> kept = keptCopy(folder, *bytes))
        open(*kept);
    else if (const std::filesystem::path copy = unusedPictureName(folder); !why && writeFile(copy, *bytes, why))
        open(copy);
    else
        showMessage(kNotKept, "The picture could not be put in " + folder.string() + ": " + why.message() + ".");
}

// Forgets targets whose last request is five seconds old or more; one that is still listed is a
// repeat. Each request renews the time, even one that is held back: asked at 0, 3 and 7 seconds, a
// target opens only at 0, because 7 is just 4 after 3. At 12 it opens again.
bool DesktopHost::isRepeat(const std::string& target) {
    const Clock::time_point time = now();
    std::erase_if(lastAskedFor, [time](const auto& asked) { return time - asked.second >= kQuietBeforeOpeningAgain; });
    return !lastAskedFor.insert_or_assign(target, time).second;
}

// Takes its own copy of the target, because the argument list wants writable characters. The
// request is noted before the start is tried, so a failed start also holds the target back.
void DesktopHost::open(std::string target) {
    if (isRepeat(target))
        return;
    // waitpid answers 0 while an opener still runs; any other answer means it has ended or can't
    // be waited for. Without this, ended openers would stay behind as zombies.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    // The browser gets none of our files and a session of its own, so that it neither talks into our terminal nor
    // ends with us.
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", O_RDWR, 0);
    // Closes everything from descriptor 3 up, after the three standard streams have been pointed
    // at /dev/null.
    posix_spawn_file_actions_addclosefrom_np(&streams, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::string program = "xdg-open";
    // The list must end in a null pointer, and its first entry is by custom the program's own
    // name.
    const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
    pid_t opener = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted. Only a process that
    // was started gets into openers.
    if (const int error = posix_spawnp(&opener, program.c_str(), &streams, &attributes, arguments.data(), environ))
        logLine("Could not open %s: %s", target.c_str(), std::strerror(error));
    else
        openers.push_back(opener);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
}

} // namespace larder
