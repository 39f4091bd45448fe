/*
 * Converts between Unix seconds, calendar fields and a count of seconds since 0001-01-01, and
 * writes the fields out by a pattern. Both directions go through a day number relative to
 * 1970-01-01, computed by `DaysFromCivil` and undone by `CivilFromDays`. `FromUnixTime` yields
 * local time where the system can convert it, and the result keeps no time zone. `ToString`
 * expands a one-letter pattern to a full one, then reads it run by run.
 */
#include "engine/time/DateTime.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/time/WallClock.h"

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
// Sunday comes first to match the index from `DayOfWeek`.
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and the result is 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted to round down: -1 gives era
    // -1, keeping yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The 153/5 ratio reproduces the 31 and 30 day months from March on: April starts at day 31,
    // May at day 61.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 gives 399, where it would otherwise give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March, so 10 and 11 are January and February, and the next line moves those
    // into the following year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Equals -719162; subtracting it moves a 1970-based day number to one based on 0001-01-01.
const std::int64_t kDaysTo0001 = DaysFromCivil(1, 1, 1);

// An unknown letter gives an empty view, and `ToString` then reads it as an ordinary pattern. Each
// result is longer than one character, so `ToString` calls itself at most once.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

// The width is a minimum: 7 at width 2 gives 07, while 2024 at width 3 keeps its four digits.
std::string Padded(int value, int width) {
    return fmt::format("{:0{}}", value, width);
}

}  // namespace

DateTime::DateTime(int y, int mo, int d, int h, int mi, int s)
    : year(y), month(mo), day(d), hour(h), minute(mi), second(s) {}

DateTime DateTime::FromUnixTime(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    // If the system can't convert the time, the fields are computed from the seconds directly,
    // with no zone offset.
    std::tm local{};
    if (!localtime_r(&t, &local))
        return FromTotalSeconds(unixSeconds - kDaysTo0001 * kSecondsPerDay);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec);
}

DateTime DateTime::Now() {
    return FromUnixTime(WallClock::Now());
}

// Midnight of 0001-01-01 is 0. Time fields beyond their range carry over, so hour 25 counts as
// 01:00 of the next day.
std::int64_t DateTime::TotalSeconds() const {
    const std::int64_t days = DaysFromCivil(year, month, day) - kDaysTo0001;
    return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromTotalSeconds(std::int64_t totalSeconds) {
    std::int64_t days = totalSeconds / kSecondsPerDay;
    std::int64_t rest = totalSeconds % kSecondsPerDay;
    // Keeps the time of day non-negative for earlier dates: -1 becomes day -1 with 86399 seconds
    // left, which is 23:59:59 on December 31 of year 0.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    DateTime t;
    CivilFromDays(days + kDaysTo0001, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = DaysFromCivil(year, month, day);
    // The remainder may be negative before 1970, so 7 is added first. Day -1 gives (-1 + 7 + 4) %
    // 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.size() == 1) {
        const std::string_view standard = StandardPattern(pattern[0]);
        if (!standard.empty()) return ToString(standard);
    }
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    // Keeps the name lookup inside the array when the month is out of range.
    const int monthIndex = month >= 1 && month <= 12 ? month - 1 : 0;
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Quoted text is copied literally up to the same quote character. Without a closing quote
        // it runs to the end of the pattern, and `end + 1` then stops the loop.
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < pattern.size()) out += pattern[i + 1];
            i += 2;
            continue;
        }
        // Writes nothing itself, but makes a lone letter two characters long: "%d" gives the day
        // number, where "d" alone means the full date.
        if (c == '%') {
            ++i;
            continue;
        }
        // The length of a run of one letter picks the form: for March, M gives 3, MM gives 03, MMM
        // gives Mar and MMMM gives March.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
            case 'd':
                if (n == 1)
                    out += std::to_string(day);
                else if (n == 2)
                    out += Padded(day, 2);
                else if (n == 3)
                    out += std::string_view(kDayNames[DayOfWeek()]).substr(0, 3);
                else
                    out += kDayNames[DayOfWeek()];
                break;
            case 'M':
                if (n == 1)
                    out += std::to_string(month);
                else if (n == 2)
                    out += Padded(month, 2);
                else if (n == 3)
                    out += std::string_view(kMonthNames[monthIndex]).substr(0, 3);
                else
                    out += kMonthNames[monthIndex];
                break;
            // One or two letters keep the last two digits; longer runs pad the whole year, so 2024
            // under yyyyy is 02024.
            case 'y':
                if (n == 1)
                    out += std::to_string(year % 100);
                else if (n == 2)
                    out += Padded(year % 100, 2);
                else
                    out += Padded(year, n);
                break;
            case 'h':
                out += n == 1 ? std::to_string(hour12) : Padded(hour12, 2);
                break;
            case 'H':
                out += n == 1 ? std::to_string(hour) : Padded(hour, 2);
                break;
            case 'm':
                out += n == 1 ? std::to_string(minute) : Padded(minute, 2);
                break;
            case 's':
                out += n == 1 ? std::to_string(second) : Padded(second, 2);
                break;
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'f':
                out.append(run, '0');
                break;  // no fractions of a second are kept
            case 'F':
                break;
            case 'g':
                out += "A.D.";
                break;
            case 'K':
            case 'z':
                break;  // the wall clock carries no time zone
            // Separators such as / and : land here and are copied as often as they occur.
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace engine
