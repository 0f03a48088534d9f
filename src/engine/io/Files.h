#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Host;

/// The most of one file that the game ever reads: no answer from the web, and so no picture kept from one, is larger.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{8} << 20;

/// The whole file, or nothing if it can't be read or isn't a plain file. One of more than `most` bytes isn't read at
/// all, and one that grows past them while it is read is refused. A link is followed.
std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t most = kLargestFile);
/// The same, and says why it failed: std::errc::file_too_large for one of more than `most` bytes.
std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t most, std::error_code& why);

/// The first so many bytes of a plain file, or fewer if it is shorter.
std::optional<std::string> readStart(const std::filesystem::path& path, std::size_t bytes);

/// Writes under a draft name of this write's own and renames, so that nobody ever finds half a file, and of two writes
/// at once the last to end wins. A link in the file's place is replaced, and no write goes through one. Drafts left
/// by a write that never ended, as when the game was killed, go at a later write. Logs a failure. Safe on any thread.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);
/// The same, and says why it failed.
bool writeFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& why);

/// Renames whatever `from` is to `to`, unless something has that name already: std::errc::file_exists then.
std::error_code moveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to);

/// The game's two folders: the resources it was shipped with and the one it may write to.
class Files {
public:
    Files(std::filesystem::path resourceFolder, std::filesystem::path dataFolder, Host& host);

    std::filesystem::path resource(std::string_view name) const { return resourceFolder / name; }
    std::filesystem::path writable(std::string_view name) const { return dataFolder / name; }

    /// Says once that a resource is missing or broken. The game goes on without it.
    void reportMissing(const std::string& name);

private:
    std::filesystem::path resourceFolder;
    std::filesystem::path dataFolder;
    Host& host;
    std::set<std::string> reported;
};

} // namespace engine
