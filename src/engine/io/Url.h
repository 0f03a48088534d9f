#pragma once

#include <optional>
#include <string>

namespace engine {

/// Links come from the web, so only http, https and market addresses may be opened. This is the link as it is to be
/// handed on, with its spaces trimmed off or percent-encoded. If it is refused, one log line says why.
std::optional<std::string> addressToOpen(std::string_view link);

} // namespace engine
