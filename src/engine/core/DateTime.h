#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvok {

// A calendar date and time of day with no time zone, to the millisecond, from year 1 to 9999.
// Arithmetic stops at those ends. The default value is the earliest.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Counted from 1970-01-01 00:00.
    static DateTime FromMilliseconds(int64_t milliseconds);
    // Year, month and day parted by '-' or '/' (or month/day/year), then optionally "HH:mm[:ss[.fff]]".
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t Milliseconds() const { return m_milliseconds; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Midnight at the start of the day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    double SecondsSince(DateTime earlier) const;

    // The pattern knows yyyy, MM, dd, HH, hh (12-hour), mm, ss and fff.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t kEarliest = -62'135'596'800'000;
    static constexpr int64_t kLatest = 253'402'300'799'999;

    int64_t MillisecondOfDay() const;

    int64_t m_milliseconds = kEarliest;
};

}  // namespace Tarvok
