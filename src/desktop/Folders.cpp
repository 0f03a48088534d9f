#include "desktop/Folders.h"

namespace larder {

std::filesystem::path resourceFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
}

} // namespace larder
