#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvok {

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// For a reason that goes inside a message of its own, which ends the sentence.
std::string_view WithoutFullStop(std::string_view text);

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The number that the whole text spells, blanks around it aside, whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// As ParseNumber, but throws std::invalid_argument when the text is no such number.
template <class T>
T RequireNumber(std::string_view text) {
    const std::optional<T> value = ParseNumber<T>(text);
    if (!value) throw std::invalid_argument(std::string("'").append(text).append("' is not a number."));
    return *value;
}

}  // namespace Tarvok
