#include "engine/io/Files.h"

#include "engine/Host.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t most) {
    std::error_code ignored;
    return readFile(path, most, ignored);
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t most, std::error_code& why) {
    // A folder, a pipe or a device has no size, and a pipe would keep the game waiting.
    const std::uintmax_t size = std::filesystem::file_size(path, why);
    if (why)
        return std::nullopt;
    if (size > most) {
        why = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        why = std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    return bytes;
}

namespace {

/// Into a draft that nothing else has: whatever had its name goes first, and a link that comes back is not followed.
std::error_code writeDraft(const std::filesystem::path& draft, std::string_view bytes) {
    // What can't be removed, such as somebody's folder, makes the draft's creation fail.
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    std::error_code why;
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0)
        return {errno, std::generic_category()};
    for (std::string_view left = bytes; !left.empty();) {
        const ssize_t written = write(file, left.data(), left.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            why = std::error_code(written < 0 ? errno : EIO, std::generic_category());
            break;
        }
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    if (close(file) != 0 && !why)
        why = std::error_code(errno, std::generic_category());
    return why;
}

} // namespace

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    return writeFile(path, bytes, ignored);
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& why) {
    const std::filesystem::path draft = path.string() + ".part";
    why = writeDraft(draft, bytes);
    if (!why)
        std::filesystem::rename(draft, path, why);
    if (!why)
        return true;
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    logLine("Could not write %s: %s", path.c_str(), why.message().c_str());
    return false;
}

Files::Files(std::filesystem::path resourceFolder, std::filesystem::path dataFolder, Host& host)
    : resourceFolder(std::move(resourceFolder)), dataFolder(std::move(dataFolder)), host(host) {
    std::error_code error;
    std::filesystem::create_directories(this->dataFolder, error);
    if (error)
        logLine("Could not make the data folder %s: %s", this->dataFolder.c_str(), error.message().c_str());
}

void Files::reportMissing(const std::string& name) {
    if (!reported.insert(name).second)
        return;
    logLine("Missing or broken resource: %s", name.c_str());
    host.observe(Happening::Missing, name);
}

} // namespace engine
