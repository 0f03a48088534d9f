#pragma once

#include <string>

namespace engine {

/// Links come from the web, so only well-formed http, https and market addresses may be opened.
/// Logs one line when it says no.
bool mayOpen(const std::string& url);

} // namespace engine
