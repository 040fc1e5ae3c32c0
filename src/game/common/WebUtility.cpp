/*
 * Escapes text byte by byte and turns it back. A "%" is itself escaped, so unescaping an escaped
 * string gives the original bytes.
 */
#include "game/common/WebUtility.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

namespace Tarvok::WebUtility {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string EscapeString(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // Works on bytes, not characters: a space becomes "%20", and a two-byte UTF-8 letter
        // becomes two escapes.
        if (IsUnreserved(character))
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(character));
    }
    return escaped;
}

std::string UnescapeString(std::string_view text) {
    std::string bytes;
    for (size_t at = 0; at < text.size(); ++at) {
        uint8_t byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must lie within the text and both must parse, so "%4" and "%4g" stay
        // unchanged. A "+" is not turned into a space.
        const bool isEscape =
            text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        bytes += isEscape ? static_cast<char>(byte) : text[at];
        if (isEscape) at += 2;
    }
    return bytes;
}

}  // namespace Tarvok::WebUtility
