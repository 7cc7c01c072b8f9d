#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sitesim {

// A wall-clock date and time without a time zone: the site writes its end times as plain local times,
// and the simulator does its arithmetic in whole seconds on this naive scale.
struct CivilTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CivilTime& o) const {
        return year == o.year && month == o.month && day == o.day && hour == o.hour && minute == o.minute &&
               second == o.second;
    }
};

// Seconds since 1970-01-01 00:00:00 on the naive scale, and back.
std::int64_t ToSeconds(const CivilTime& t);
CivilTime FromSeconds(std::int64_t seconds);

// "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD"; nothing when the text is not such a valid date.
std::optional<CivilTime> ParseClock(const std::string& text);
std::string FormatClock(const CivilTime& t);

// The machine's current local time.
CivilTime LocalNow();

// The site's two forms of an end time: "4/20/2003 10:00:00 PDT" and "Apr-20-03 10:00:00 PDT".
std::string FormatNumericEndTime(const CivilTime& t);
std::string FormatNamedEndTime(const CivilTime& t);

// "PDT" while United States daylight saving time is in force on that date, otherwise "PST".
const char* PacificZoneWord(const CivilTime& t);

} // namespace sitesim
