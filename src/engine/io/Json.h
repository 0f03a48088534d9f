#pragma once

#include <rapidjson/document.h>

#include <string_view>

namespace engine {

/// Parses a whole document: iteratively, so that deep nesting can't overflow the stack, and up to its last byte. The
/// parser takes a NUL for the end of the text, so one anywhere makes the text malformed, as does anything after the
/// document.
template <unsigned kFlags = rapidjson::kParseDefaultFlags>
rapidjson::ParseResult parseJson(rapidjson::Document& document, std::string_view text) {
    const rapidjson::ParseResult result =
        document.Parse<kFlags | rapidjson::kParseIterativeFlag>(text.data(), text.size());
    // Inside the document the parser stops at it with an error of its own; after the document, content.
    if (const std::size_t nul = text.find('\0'); result && nul != std::string_view::npos)
        return {rapidjson::kParseErrorDocumentRootNotSingular, nul};
    return result;
}

} // namespace engine
