#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvok {

// Escapes in table texts, countdown labels and numbers in names.
namespace StringUtils {

// Turns every backslash and "n" into a line break.
std::string Wrap(std::string_view str);
// As Wrap, and turns every backslash and "u3000" into an ideographic space.
std::string SpecialCharacters(std::string_view str);
// The digits and minus signs of a name read as one number; throws std::invalid_argument when they are none.
int GetNumbers(std::string_view eName);
// "01:02:05"; the hours do not wrap at 24.
std::string GetHourAndMinAndSec(int64_t second);
// "02:05"; whole hours are dropped.
std::string GetMinAndSec(int64_t second);
// The bytes of a hexadecimal text, or nothing when a digit is invalid.
std::optional<std::vector<uint8_t>> Str_change_byte(std::string_view str);

}  // namespace StringUtils

namespace ControlUtils {
// The pieces between commas, without the empty ones.
std::vector<std::string> GetStrList(std::string_view data);
}  // namespace ControlUtils

namespace WrapColorUtility {
// Rich text in a colour given as hexadecimal digits.
std::string WrapColor(std::string_view str, std::string_view color);
}  // namespace WrapColorUtility

namespace StringExt {
bool IsNullOrEmpty(std::string_view target);
std::string RemoveWhitespace(std::string_view target);
std::vector<int> AllIndexOf(std::string_view target, char value);
}  // namespace StringExt

namespace PathExtension {

inline constexpr char DirectorySeparatorChar = '/';
inline constexpr char ObsoleteDirectorySeparatorChar = '\\';
inline constexpr const char* mAssetsFloderName = "Assets";

// Joins the parts with single forward slashes.
std::string Combine(std::initializer_list<std::string_view> paths);
// Between an asset path, "Assets/…", and the place of that file on this machine.
std::string Assets2SystemPath(std::string_view assetPath);
std::string System2AssetsPath(std::string_view systemPath);

}  // namespace PathExtension

namespace ShareStringBuilder {
// One text buffer for the whole run; each user clears it first.
std::string& shareStringBuilder();
}  // namespace ShareStringBuilder

}  // namespace Tarvok
