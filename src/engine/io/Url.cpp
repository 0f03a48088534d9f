#include "engine/io/Url.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool mayOpen(const std::string& url) {
    if (url.empty()) {
        logLine("No address is set for this link");
        return false;
    }
    const std::size_t schemeEnd = url.find("://");
    std::string scheme = schemeEnd == std::string::npos ? "" : url.substr(0, schemeEnd);
    for (char& letter : scheme)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (printable && (scheme == "http" || scheme == "https" || scheme == "market"))
        return true;
    logLine("Refused to open a link that is no http, https or market address");
    return false;
}

} // namespace engine
