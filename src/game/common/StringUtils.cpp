/*
 * Collects small helpers for table texts, countdown labels, hexadecimal data, lists and paths.
 * Apart from the run's one shared text buffer they keep no state and return new values. The two
 * path conversions swap one root for the other and leave the slashes to Combine.
 */
#include "game/common/StringUtils.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;

bool IsWhiteSpace(char32_t character) {
    // These are the blanks outside the range U+2000 to U+200A, which is tested separately. The
    // zero-width space U+200B is in neither and stays in a text.
    constexpr std::u32string_view kBlanks = U" \t\n\v\f\r\x85\u00a0\u1680\u2028\u2029\u202f\u205f\u3000";
    return kBlanks.find(character) != std::u32string_view::npos || (character >= U'\u2000' && character <= U'\u200a');
}

struct SharedText {
    std::string m_StringBuilder;
};

std::string AssetsFolder() {
    // For a path such as "x/tree/" the first parent_path only drops the trailing slash, and the
    // second gives "x".
    return Assets::Locate(std::string(Assets::kTree).append("/")).parent_path().parent_path().string();
}

}  // namespace

std::string StringUtils::Wrap(std::string_view str) {
    return ReplaceAll(str, "\\n", "\n");
}

std::string StringUtils::SpecialCharacters(std::string_view str) {
    return ReplaceAll(Wrap(str), "\\u3000", "\u3000");
}

int StringUtils::GetNumbers(std::string_view eName) {
    std::string digits(eName);
    // Digits from separate places run together: "Level12_3" gives 123.
    std::erase_if(digits, [](char c) { return c != '-' && (c < '0' || c > '9'); });
    return RequireNumber<int>(digits);
}

std::string StringUtils::GetHourAndMinAndSec(int64_t second) {
    // A negative time counts as zero here and in GetMinAndSec. 90061 seconds give "25:01:01".
    return fmt::format("{:02}:{}", std::max<int64_t>(second, 0) / kHour, GetMinAndSec(second));
}

std::string StringUtils::GetMinAndSec(int64_t second) {
    second = std::max<int64_t>(second, 0);
    return fmt::format("{:02}:{:02}", second % kHour / kMinute, second % kMinute);
}

std::optional<std::vector<uint8_t>> StringUtils::Str_change_byte(std::string_view str) {
    std::string digits(str);
    std::erase_if(digits, [](char c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r'; });
    std::vector<uint8_t> bytes;
    for (size_t start = 0; start < digits.size(); start += 2) {
        const std::string_view pair = std::string_view(digits).substr(start, 2);
        const char* end = pair.data() + pair.size();
        // emplace_back adds a zero byte that from_chars fills in. Stopping before the end of the
        // pair marks a bad digit, so "1G" fails, while an odd last digit stands alone: "ABC" gives
        // AB and 0C.
        if (std::from_chars(pair.data(), end, bytes.emplace_back(), 16).ptr != end) return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> ControlUtils::GetStrList(std::string_view data) {
    std::vector<std::string> pieces = Split(data, ',');
    std::erase(pieces, "");
    return pieces;
}

std::string WrapColorUtility::WrapColor(std::string_view str, std::string_view color) {
    return fmt::format("<color=#{}>{}</color>", color, str);
}

bool StringExt::IsNullOrEmpty(std::string_view target) {
    return target.empty();
}

std::string StringExt::RemoveWhitespace(std::string_view target) {
    // Blanks such as U+3000 take several bytes in UTF-8, so the test needs whole characters.
    std::u32string characters = DecodeUtf8(target);
    std::erase_if(characters, IsWhiteSpace);
    return EncodeUtf8(characters);
}

std::vector<int> StringExt::AllIndexOf(std::string_view target, char value) {
    std::vector<int> positions;
    // Positions count bytes, not characters, which differ once the text goes beyond ASCII.
    for (size_t at = target.find(value); at != std::string_view::npos; at = target.find(value, at + 1))
        positions.push_back(static_cast<int>(at));
    return positions;
}

std::string PathExtension::Combine(std::initializer_list<std::string_view> paths) {
    std::string combined;
    bool isFirst = true;
    for (std::string_view path : paths) {
        std::string part(path);
        std::ranges::replace(part, ObsoleteDirectorySeparatorChar, DirectorySeparatorChar);
        if (!isFirst && !combined.ends_with(DirectorySeparatorChar)) combined += DirectorySeparatorChar;
        // Only later parts lose a leading slash, so an absolute first part stays absolute: "/a"
        // and "/b" give "/a/b".
        if (!isFirst && part.starts_with(DirectorySeparatorChar)) part.erase(0, 1);
        combined += part;
        isFirst = false;
    }
    return combined;
}

std::string PathExtension::Assets2SystemPath(std::string_view assetPath) {
    // Drops the first six characters without comparing them, so the path must begin with "Assets".
    return Combine({AssetsFolder(), assetPath.substr(std::string_view(mAssetsFloderName).size())});
}

std::string PathExtension::System2AssetsPath(std::string_view systemPath) {
    // Only the length of the folder is used, so the path must lie in it and be spelled the same
    // way.
    return Combine({mAssetsFloderName, systemPath.substr(AssetsFolder().size())});
}

std::string& ShareStringBuilder::shareStringBuilder() {
    return Run::Get<SharedText>().m_StringBuilder;
}

}  // namespace Tarvok
