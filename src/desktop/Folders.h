#pragma once

#include <filesystem>

namespace larder {

/// Found from where the running program lies.
std::filesystem::path resourceFolder();

} // namespace larder
