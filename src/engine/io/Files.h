#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Host;

/// The whole file, or nothing if it can't be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes under a temporary name and renames, so that nobody ever finds half a file. Logs a failure.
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
