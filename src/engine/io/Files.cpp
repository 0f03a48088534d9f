#include "engine/io/Files.h"

#include "engine/Host.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

namespace engine {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// A plain file, opened for reading. Everything is read from what was opened, so that nothing put in its place
/// meanwhile counts. Opening doesn't wait, so a pipe holds nothing up, and what isn't a plain file is then refused.
class OpenedFile {
public:
    OpenedFile(const std::filesystem::path& path, std::error_code& why)
        : file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
        struct stat status {};
        if (file < 0 || fstat(file, &status) != 0)
            why = lastError();
        else if (!S_ISREG(status.st_mode))
            why = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported);
        else
            size = static_cast<std::uintmax_t>(status.st_size);
    }
    ~OpenedFile() {
        if (file >= 0)
            close(file);
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    /// What it said it held when it was opened.
    std::uintmax_t size = 0;

    /// Up to `most` bytes, fewer if it ends first.
    std::optional<std::string> read(std::uintmax_t most, std::error_code& why) const {
        std::string bytes(static_cast<std::size_t>(std::min(size + 1, most)), '\0');
        std::size_t got = 0;
        while (got < most) {
            if (got == bytes.size())
                bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(std::uintmax_t{got} * 2, most)));
            const ssize_t read = ::read(file, bytes.data() + got, bytes.size() - got);
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0) {
                why = lastError();
                return std::nullopt;
            }
            if (read == 0)
                break;
            got += static_cast<std::size_t>(read);
        }
        bytes.resize(got);
        return bytes;
    }

private:
    int file;
};

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t most) {
    std::error_code ignored;
    return readFile(path, most, ignored);
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t most, std::error_code& why) {
    why.clear();
    const OpenedFile file(path, why);
    if (why)
        return std::nullopt;
    if (file.size > most) {
        why = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    // One byte past the limit tells a file that has grown since it was opened.
    std::optional<std::string> bytes = file.read(most + 1, why);
    if (bytes && bytes->size() > most) {
        why = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> readStart(const std::filesystem::path& path, std::size_t bytes) {
    std::error_code why;
    const OpenedFile file(path, why);
    return why ? std::nullopt : file.read(bytes, why);
}

std::error_code moveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastError();
    // A file system that can't rename without replacing can still link a file under a name that nothing has.
    if (link(from.c_str(), to.c_str()) != 0)
        return lastError();
    if (unlink(from.c_str()) != 0) {
        const std::error_code why = lastError();
        unlink(to.c_str());
        return why;
    }
    return {};
}

namespace {

/// A draft left by a write that never ended, as when the game was killed: no write takes anywhere near so long.
constexpr auto kAbandonedDraft = std::chrono::minutes(1);
/// Names that a draft of this write tries, should another write's drafts have taken them.
constexpr int kDraftNames = 100;

/// The names that a write's drafts take: the file's own with ".part" and a suffix of their own. Earlier versions used
/// ".part" alone.
bool isDraftOf(const std::string& name, const std::string& file) {
    const std::string prefix = file + ".part";
    return name.starts_with(prefix) && (name.size() == prefix.size() || name[prefix.size()] == '-');
}

/// Plain files with a draft's name that nobody has written to for long: what a killed write left behind.
void removeAbandonedDrafts(const std::filesystem::path& path) {
    std::error_code why;
    const auto now = std::filesystem::file_time_type::clock::now();
    const std::string file = path.filename();
    for (auto entry = std::filesystem::directory_iterator(path.parent_path(), why);
         !why && entry != std::filesystem::directory_iterator(); entry.increment(why)) {
        std::error_code ignored;
        if (isDraftOf(entry->path().filename(), file) &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular &&
            now - entry->last_write_time(ignored) > kAbandonedDraft)
            std::filesystem::remove(entry->path(), ignored);
    }
}

/// A name of this write's own beside the file, opened for it, or -1. It is never a link that was there before.
int openDraft(const std::filesystem::path& path, std::filesystem::path& draft, std::error_code& why) {
    thread_local std::mt19937 names(std::random_device{}());
    for (int tries = 0; tries < kDraftNames; ++tries) {
        draft = path.string() + fmt::format(".part-{:08x}", names());
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) {
            why = file >= 0 ? std::error_code() : lastError();
            return file;
        }
    }
    why = std::make_error_code(std::errc::file_exists);
    return -1;
}

std::error_code writeAll(int file, std::string_view bytes) {
    for (std::string_view left = bytes; !left.empty();) {
        const ssize_t written = write(file, left.data(), left.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? lastError() : std::make_error_code(std::errc::io_error);
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

} // namespace

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    return writeFile(path, bytes, ignored);
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& why) {
    std::filesystem::path draft;
    const int file = openDraft(path, draft, why);
    if (file >= 0) {
        why = writeAll(file, bytes);
        if (close(file) != 0 && !why)
            why = lastError();
        if (!why)
            std::filesystem::rename(draft, path, why);
        if (why) {
            std::error_code ignored;
            std::filesystem::remove(draft, ignored);
        }
    }
    removeAbandonedDrafts(path);
    if (!why)
        return true;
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
