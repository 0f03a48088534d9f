/*
 * Works out where the game finds its resources, keeps its data and puts shared pictures. Paths
 * from the environment have fallbacks that lead to the home folder, taken from HOME, then the user
 * database, then the root. The results are worked out anew on each call, and no folder is created
 * here.
 */
#include "desktop/Folders.h"

#include "engine/io/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace larder {
namespace {

namespace fs = std::filesystem;

/// XDG says to ignore a variable that is empty or relative.
fs::path folderFrom(const char* variable, const fs::path& otherwise) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : otherwise;
}

fs::path homeFolder() {
    const passwd* user = getpwuid(getuid());
    return folderFrom("HOME", user ? user->pw_dir : "/");
}

} // namespace

fs::path resourceFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programs / "resources";
    // Without config.json beside the program, the installed path is joined to the program's folder
    // and folded: /usr/bin with ../share/x would give /usr/share/x.
    return fs::exists(beside / "config.json") ? beside : (programs / LARDER_INSTALLED_RESOURCES).lexically_normal();
}

fs::path userDataFolder() {
    return folderFrom("XDG_DATA_HOME", homeFolder() / ".local/share") / "brisk-larder";
}

fs::path picturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME/";
    // A desktop writes some 600 bytes.
    constexpr std::uintmax_t kLargestList = std::uintmax_t{64} << 10;
    std::istringstream list(
        engine::readFile(folderFrom("XDG_CONFIG_HOME", homeFolder() / ".config") / "user-dirs.dirs", kLargestList)
            .value_or(""));
    for (std::string line; std::getline(list, line);) {
        std::string folder;
        // std::quoted strips quotes and escapes. "$HOME/Bilder" becomes Bilder inside the home
        // folder, while an absolute path replaces the home folder in the join.
        if (line.starts_with(kKey) && std::istringstream(line.substr(kKey.size())) >> std::quoted(folder))
            return homeFolder() / (folder.starts_with(kHome) ? folder.substr(kHome.size()) : folder);
    }
    return folderFrom("XDG_PICTURES_DIR", homeFolder() / "Pictures");
}

} // namespace larder
