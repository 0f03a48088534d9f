/*
 * Turns a link into an address fit to be handed on, or refuses it: trims it, checks its characters
 * and scheme, then encodes the spaces left inside.
 */
#include "engine/io/Url.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool hasKnownScheme(std::string_view link) {
    const std::size_t schemeEnd = link.find("://");
    std::string scheme(schemeEnd == std::string_view::npos ? "" : link.substr(0, schemeEnd));
    for (char& letter : scheme)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return scheme == "http" || scheme == "https" || scheme == "market";
}

} // namespace

std::optional<std::string> addressToOpen(std::string_view link) {
    const std::size_t first = link.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        logLine("No address is set for this link");
        return std::nullopt;
    }
    link = link.substr(first, link.find_last_not_of(' ') + 1 - first);
    // Compared as unsigned, so the bytes of UTF-8 letters, 0x80 and up, aren't taken for control
    // characters.
    if (std::ranges::any_of(link, [](unsigned char c) { return c < ' ' || c == 0x7f; })) {
        logLine("Refused to open a link with a control character in it");
        return std::nullopt;
    }
    if (!hasKnownScheme(link)) {
        logLine("Refused to open a link that is no http, https or market address");
        return std::nullopt;
    }
    std::string address;
    // Only inner spaces are left by now: "a b" becomes "a%20b".
    for (const char letter : link)
        address += letter == ' ' ? std::string("%20") : std::string(1, letter);
    return address;
}

} // namespace engine
