#pragma once

#include <filesystem>

namespace larder {

/// Found from where the running program lies, in the build folder or installed.
std::filesystem::path resourceFolder();

/// The game's own folder inside the user's XDG data folder.
std::filesystem::path userDataFolder();

/// The user's Pictures folder, under the name that their desktop gave it.
std::filesystem::path picturesFolder();

} // namespace larder
