#pragma once
// A calendar date and time of day to the second, on the wall clock of the device's time zone,
// as save labels show it. Texts use one fixed culture whatever the device's: the invariant
// one, with "MM/dd/yyyy" short dates, "HH:mm" short times and English month and day names.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The local date and time of an instant (seconds since 1970-01-01 00:00 UTC).
    static DateTime FromUnixTime(std::int64_t unixSeconds);
    // The wall clock now (WallClock), in local time.
    static DateTime Now();

    // Seconds since 0001-01-01 00:00 on the same wall clock, so that the difference of two
    // values is the difference of their wall-clock readings.
    std::int64_t TotalSeconds() const;
    static DateTime FromTotalSeconds(std::int64_t totalSeconds);
    DateTime AddSeconds(std::int64_t seconds) const {
        return FromTotalSeconds(TotalSeconds() + seconds);
    }
    // 0 Sunday .. 6 Saturday.
    int DayOfWeek() const;

    std::string ToShortDateString() const { return ToString("MM/dd/yyyy"); }
    std::string ToShortTimeString() const { return ToString("HH:mm"); }
    // A date and time pattern of the platform's kind: "yyyy", "MMMM", "dd", "HH", "hh", "mm",
    // "ss", "tt" and the rest of the custom specifiers, quoted literals and "\" escapes; a
    // single letter is a standard pattern ("d" short date, "t" short time, "g" both ...).
    std::string ToString(std::string_view pattern) const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace engine
