#include "engine/io/Files.h"

#include "engine/Host.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <fstream>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    return writeFile(path, bytes, ignored);
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& why) {
    const std::filesystem::path draft = path.string() + ".part";
    errno = 0;
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream keeps no reason, but the call that failed has left one.
    why = out ? std::error_code() : std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    if (out)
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
