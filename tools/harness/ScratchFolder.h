/*
 * Creates a uniquely named folder under the system's temporary path and removes it with all its
 * contents at the end of the object's life.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace larder {

/// A new, empty folder that is deleted with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "brisk-larder-XXXXXX";
        // Replaces the six X's in place, so name holds the real path only after this call.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("can't make a temporary folder");
        folder = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code doesn't throw for file system errors, which would end
        // the program from a destructor.
        std::filesystem::remove_all(folder, ignored);
    }
    // Two copies would both delete the one folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace larder
