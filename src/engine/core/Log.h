#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Sets where log lines go. Without a sink they are not even formatted.
void setLogSink(std::function<void(std::string_view line)> sink);

/// Writes one line, formatted like printf. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

} // namespace engine
