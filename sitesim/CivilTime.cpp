/*
 * Converts between calendar fields and whole seconds, and reads and writes the textual forms of a
 * time. DaysFromCivil and CivilFromDays are inverses that carry the calendar arithmetic; ToSeconds
 * and FromSeconds add the time of day to them. The weekday helpers also build on the day count,
 * and PacificZoneWord uses them to find the daylight saving dates for the two end time formats.
 * Apart from ParseClock, the functions take their fields as valid and do not check them.
 */
#include "CivilTime.h"

#include <cstdio>
#include <ctime>

namespace sitesim {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps it out of the month lengths below.
    y -= m <= 2;
    // Integer division truncates towards zero, so negative years are shifted first to round the
    // 400-year era down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. For 1970-01-01
    // itself, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far in the era, so that dividing by 365 gives the year
    // even on the last day of a leap year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February; the next line adds
    // back the year these two had lent.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// 0 = Sunday.
int Weekday(int y, int m, int d) {
    const std::int64_t days = DaysFromCivil(y, m, d);
    // The remainder can be as low as -6, and adding 11 makes it positive while giving day 0 the
    // value 4, Thursday. Day -1 gives 10 % 7 = 3, Wednesday.
    return static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
}

// Day of month of the n-th Sunday (n >= 1) of a month, or of its last Sunday when n is 0.
int SundayOf(int y, int m, int n) {
    if (n == 0) {
        const int last = DaysInMonth(y, m);
        return last - Weekday(y, m, last);
    }
    // The outer % 7 keeps a month that starts on a Sunday at day 1 instead of 8. April 2003 starts
    // on a Tuesday (2), so its first Sunday is 1 + 5 = 6.
    const int first = 1 + (7 - Weekday(y, m, 1)) % 7;
    return first + 7 * (n - 1);
}

const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

std::int64_t ToSeconds(const CivilTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

CivilTime FromSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Times before 1970 leave a negative remainder, so a day is borrowed: -1 becomes day -1 with
    // 86399 seconds, 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CivilTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::optional<CivilTime> ParseClock(const std::string& text) {
    CivilTime t;
    char tail = 0;
    // The final %c converts only when text follows the seconds, raising n to 7 and so rejecting
    // it. A date alone gives 3, and the length of 10 then refuses leftovers such as "2003-04-20x".
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                        &t.minute, &t.second, &tail);
    if (n != 6 && !(n == 3 && text.size() == 10)) {
        return std::nullopt;
    }
    if (n == 3) {
        t.hour = t.minute = t.second = 0;
    }
    // The month is tested before DaysInMonth, which uses it as an array index. Negative values
    // need a test because %2d accepts a sign.
    if (t.year < 1970 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59 || t.hour < 0 ||
        t.minute < 0 || t.second < 0) {
        return std::nullopt;
    }
    return t;
}

std::string FormatClock(const CivilTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

CivilTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return CivilTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

const char* PacificZoneWord(const CivilTime& t) {
    // Since 2007: second Sunday of March to first Sunday of November; before: first Sunday of April to
    // last Sunday of October. Decided by the date alone; the switching hour does not matter here.
    int startMonth = 4, startDay = SundayOf(t.year, 4, 1), endMonth = 10, endDay = SundayOf(t.year, 10, 0);
    if (t.year >= 2007) {
        startMonth = 3;
        startDay = SundayOf(t.year, 3, 2);
        endMonth = 11;
        endDay = SundayOf(t.year, 11, 1);
    }
    // Month and day become one comparable number. In 2003 the bounds are 406 and 1026, so April 20
    // (420) is PDT, while October 26 is already PST because the end is exclusive.
    const int key = t.month * 100 + t.day;
    const bool daylight = key >= startMonth * 100 + startDay && key < endMonth * 100 + endDay;
    return daylight ? "PDT" : "PST";
}

std::string FormatNumericEndTime(const CivilTime& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %02d:%02d:%02d %s", t.month, t.day, t.year, t.hour, t.minute,
                  t.second, PacificZoneWord(t));
    return buf;
}

std::string FormatNamedEndTime(const CivilTime& t) {
    char buf[48];
    // The month indexes the name table, so it must be 1 to 12. The year keeps two digits: 2003 is
    // written "03", and the century is lost.
    std::snprintf(buf, sizeof buf, "%s-%02d-%02d %02d:%02d:%02d %s", kMonthNames[t.month - 1], t.day,
                  t.year % 100, t.hour, t.minute, t.second, PacificZoneWord(t));
    return buf;
}

} // namespace sitesim
