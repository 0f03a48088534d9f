/*
 * Passes printf-style lines to one replaceable sink; the mutex that guards it stays locked while
 * it runs, so a sink must not log.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
std::function<void(std::string_view)> currentSink;

} // namespace

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void logLine(const char* format, ...) {
    const std::scoped_lock lock(sinkMutex);
    if (!currentSink)
        return;
    // Longer lines are cut to 2047 characters and the terminator.
    std::array<char, 2048> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    currentSink(line.data());
}

} // namespace engine
