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
/// all.
std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t most = kLargestFile);
/// The same, and says why it failed: std::errc::file_too_large for one of more than `most` bytes.
std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t most, std::error_code& why);

/// Writes under a temporary name and renames, so that nobody ever finds half a file. Whatever has that name already,
/// a link included, is replaced and never written through. Logs a failure.
/// Safe on any thread, as long as no two write the same file.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);
/// The same, and says why it failed.
bool writeFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& why);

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
