/*
 * Packs an array into one text of the preference store by joining its elements with a separator,
 * and splits that text again on reading. Numbers are read through the string version and then
 * parsed. Nothing is escaped, so an element that holds the separator comes back as several.
 */
#include "game/common/PlayerPrefsExtension.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace Tarvok::PlayerPrefsExtension {

namespace {

constexpr char kNumberSeparator = '|';
constexpr char kLineFeed = '\n';

bool TryStore(const std::string& key, const std::string& text) {
    try {
        Preferences().SetString(key, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool SetIntArray(const std::string& key, const std::vector<int>& intArray) {
    // The separator is a single char without a terminator, hence the explicit length of 1. {1, 2,
    // 3} becomes "1|2|3".
    const std::string text = fmt::format("{}", fmt::join(intArray, {&kNumberSeparator, 1}));
    if (!intArray.empty() && TryStore(key, text)) return true;
    // Clears the key, so that an older array isn't mistaken for the one that wasn't stored.
    TryStore(key, "");
    return false;
}

std::vector<int> GetIntArray(const std::string& key) {
    std::vector<int> numbers;
    for (const std::string& piece : GetStringArray(key, kNumberSeparator)) numbers.push_back(RequireNumber<int>(piece));
    return numbers;
}

std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
    return Preferences().HasKey(key) ? GetIntArray(key) : std::vector<int>(defaultSize, defaultValue);
}

std::vector<int> GetIntArrayDefaultInts(const std::string& key, const std::vector<int>& defaultValue, int defaultSize) {
    if (Preferences().HasKey(key)) return GetIntArray(key);
    // {10, 20, 30} with a defaultSize of 2 gives {10, 20}; with 5 it gives all three, as the list
    // is never overrun.
    return {defaultValue.begin(), defaultValue.begin() + std::min<size_t>(defaultSize, defaultValue.size())};
}

bool SetStringArray(const std::string& key, char separator, const std::vector<std::string>& stringArray) {
    // Unlike SetIntArray, this leaves the earlier value in place when the array is empty.
    return !stringArray.empty() && TryStore(key, Join(stringArray, {&separator, 1}));
}

bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray) {
    return SetStringArray(key, kLineFeed, stringArray);
}

std::vector<std::string> GetStringArray(const std::string& key, char separator) {
    const std::string text = Preferences().GetString(key);
    // The empty text means no elements, so GetIntArray has no empty piece to parse.
    return text.empty() ? std::vector<std::string>() : Split(text, separator);
}

std::vector<std::string> GetStringArray(const std::string& key, char separator, const std::string& defaultValue,
                                        int defaultSize) {
    return Preferences().HasKey(key) ? GetStringArray(key, separator)
                                     : std::vector<std::string>(defaultSize, defaultValue);
}

std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue, int defaultSize) {
    return GetStringArray(key, kLineFeed, defaultValue, defaultSize);
}

}  // namespace Tarvok::PlayerPrefsExtension
