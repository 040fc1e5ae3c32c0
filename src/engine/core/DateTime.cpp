/*
 * Keeps a moment as one count of milliseconds and works out calendar fields from it on demand.
 * Texts and separate fields are turned into that count, and FromMilliseconds clamps it to the
 * supported range. The getters rely on that range: they split the count into a midnight and a
 * remainder, then hand the midnight to std::chrono for year, month and day.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace Tarvok {
namespace chrono = std::chrono;
namespace {

constexpr int64_t kDay = 86'400'000;

chrono::year_month_day CalendarDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

// Date() gives a midnight, a whole multiple of kDay, so the division is exact before 1970 too,
// where it would otherwise round towards zero and land a day late.
chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days(time.Date().Milliseconds() / kDay));
}

// The runs of digits in a date text; none at all when anything but a separator stands between them.
std::vector<std::string> DigitGroups(std::string_view text) {
    // Starts with one empty group, so that the first digit has somewhere to go; each separator
    // opens the next.
    std::vector<std::string> groups(1);
    for (char character : Trim(text)) {
        if (character >= '0' && character <= '9')
            groups.back() += character;
        else if (std::string_view("-/ T:.").find(character) != std::string_view::npos)
            groups.emplace_back();
        else
            return {};
    }
    return groups;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The date is not checked here. A day past the end of its month runs on into the next: 30
    // February 2023 becomes 2 March.
    const int64_t days = chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    *this = FromMilliseconds(days * kDay + ((hour * 60LL + minute) * 60 + second) * 1000);
}

DateTime DateTime::FromMilliseconds(int64_t milliseconds) {
    DateTime time;
    time.m_milliseconds = std::clamp(milliseconds, kEarliest, kLatest);
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::vector<std::string> groups = DigitGroups(text);
    // Four groups would be an hour without its minute. This check must come first, as the lines
    // below index the first three groups.
    if (groups.size() < 3 || groups.size() == 4 || groups.size() > 7) return std::nullopt;
    // A short first group means the month leads: 3/14/2024 turns from {3, 14, 2024} into {2024, 3,
    // 14}.
    if (groups[0].size() <= 2) std::rotate(groups.begin(), groups.begin() + 2, groups.begin() + 3);
    groups.resize(7, "0");
    // The last group is a decimal fraction, not a count: "5" becomes "500" milliseconds, and
    // "1234567" is cut to "123".
    groups[6].resize(3, '0');

    constexpr int kLimits[] = {9999, 12, 31, 23, 59, 59, 999};
    int fields[7];
    for (int index = 0; index < 7; ++index) {
        fields[index] = ParseNumber<int>(groups[index]).value_or(-1);
        if (fields[index] < 0 || fields[index] > kLimits[index]) return std::nullopt;
    }
    const auto [year, month, day, hour, minute, second, millisecond] = fields;
    // The limits let through days that the month lacks, such as 31 April; ok() refuses those.
    if (year == 0 || !CalendarDate(year, month, day).ok()) return std::nullopt;
    return FromMilliseconds(DateTime(year, month, day, hour, minute, second).Milliseconds() + millisecond);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(MillisecondOfDay() / 3'600'000);
}

int DateTime::Minute() const {
    return static_cast<int>(MillisecondOfDay() / 60'000 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(MillisecondOfDay() / 1000 % 60);
}

DateTime DateTime::Date() const {
    return FromMilliseconds(m_milliseconds - MillisecondOfDay());
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromMilliseconds(RoundTo<int64_t>(static_cast<double>(m_milliseconds) + seconds * 1000));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(m_milliseconds - earlier.m_milliseconds) / 1000;
}

std::string DateTime::Format(std::string_view pattern) const {
    // The 12-hour value maps 0 to 12, 12 to 12 and 13 to 1.
    const std::pair<std::string_view, int64_t> fields[] = {{"yyyy", Year()},
                                                           {"MM", Month()},
                                                           {"dd", Day()},
                                                           {"HH", Hour()},
                                                           {"hh", (Hour() + 11) % 12 + 1},
                                                           {"mm", Minute()},
                                                           {"ss", Second()},
                                                           {"fff", MillisecondOfDay() % 1000}};
    std::string text(pattern);
    // Pads each value with zeros to the length of its mark, so year 7 under "yyyy" gives "0007".
    // The values put in are digits, so no later mark can match them.
    for (const auto& [mark, value] : fields) text = ReplaceAll(text, mark, fmt::format("{:0{}}", value, mark.size()));
    return text;
}

int64_t DateTime::MillisecondOfDay() const {
    // Counting from kEarliest, itself a midnight, keeps the remainder from going negative: for -1
    // it is 86399999, the last millisecond of 1969.
    return (m_milliseconds - kEarliest) % kDay;
}

}  // namespace Tarvok
