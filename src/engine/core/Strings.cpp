/*
 * Trims, splits, joins and replaces text, and converts between UTF-8 and code points. Trim and
 * WithoutFullStop return views into the caller's text, which must outlive them; the other
 * operations return new strings. Malformed input does not fail but turns into U+FFFD.
 */
#include "engine/core/Strings.h"

#include <bit>

namespace Tarvok {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Surrogates, 0xD800 to 0xDFFF, are not characters in their own right.
bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Needs a text that is not empty, and removes at least one byte, so the loop in DecodeUtf8 ends.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, one for a stray continuation byte,
    // three for 0xE2.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // Keeps the payload bits of the lead. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The unexpected byte is not removed, so it is read next as a character of its own: C3 41
        // gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses a code written with more bytes than it needs, such as C0 80 for 0.
    return code >= kSmallestOfLength[length] && IsScalarValue(code) ? code : kReplacement;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is added even when empty: "a," gives "a" and "", and an empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (size_t index = 0; index < pieces.size(); ++index) {
        if (index > 0) text += separator;
        text += pieces[index];
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again: "aaa" with
    // "aa" to "b" gives "ba".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view WithoutFullStop(std::string_view text) {
    if (text.ends_with('.')) text.remove_suffix(1);
    return text;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadOfTail[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        if (!IsScalarValue(code)) code = kReplacement;
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // For 0x20AC the tail is 2: the lead is 0xE0 | 2 = 0xE2, and the loop adds 82 and AC, six
        // bits each.
        bytes += static_cast<char>(kLeadOfTail[tail] | code >> (6 * tail));
        for (int index = tail - 1; index >= 0; --index) bytes += static_cast<char>(0x80 | (code >> (6 * index) & 0x3F));
    }
    return bytes;
}

}  // namespace Tarvok
