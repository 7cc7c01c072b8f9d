/*
 * Reads a date with an optional time out of free text, and builds on that to rewrite a site's end
 * time as ISO 8601. ReadDate moves one Cursor over the text: it tries four date layouts in turn,
 * has QDate check the numbers, then reads a time and accepts only if nothing is left over. A
 * layout may give up halfway, so Try puts the cursor back before the next one starts. IsoEndTime
 * relies on that strictness: a trailing zone word makes the first reading fail, and the text is
 * read again without it.
 */
#include "retrieval/DateReader.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace tolvam {
namespace {

// The position gives the month number, and Month compares in lower case and treats index 8 as
// September, so order and spelling both matter.
constexpr std::array<const char*, 12> kMonthNames = {"january",   "february", "march",    "april",
                                                     "may",       "june",     "july",     "august",
                                                     "september", "october",  "november", "december"};

// A cursor over the text; every reader either consumes what it recognised or leaves the cursor alone.
class Cursor {
public:
    // Holds bare pointers into the caller's text, which must outlive the cursor.
    explicit Cursor(QByteArrayView text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool AtEnd() const { return at_ == end_; }

    bool Eat(char c) {
        if (at_ == end_ || *at_ != c)
            return false;
        ++at_;
        return true;
    }

    // Spaces and tabs; returns how many were skipped.
    int Blanks() {
        int count = 0;
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t')) {
            ++at_;
            ++count;
        }
        return count;
    }

    // A run of decimal digits whose length lies in [fewest, most].
    std::optional<int> Number(int fewest, int most) {
        const char* start = at_;
        int value = 0;
        int length = 0;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') {
            // Digits past the limit are consumed but not added, so a long run cannot overflow the
            // value; its length then refuses it below. With a limit of 2, "2003" gives nothing
            // rather than 20.
            if (length < most)
                value = value * 10 + (*at_ - '0');
            ++at_;
            ++length;
        }
        if (length < fewest || length > most) {
            at_ = start;
            return std::nullopt;
        }
        return value;
    }

    // An English month name, whole or its first three letters ("Sept" too), any case: 1 to 12.
    std::optional<int> Month() {
        const char* start = at_;
        char word[16];
        std::size_t length = 0;
        while (at_ != end_ && length < sizeof word && IsLetter(*at_)) {
            // Setting this bit turns an ASCII capital into its small letter, 'A' (0x41) into 'a'
            // (0x61).
            word[length++] = static_cast<char>(*at_ | 0x20);
            ++at_;
        }
        // A letter still waiting here means the word filled the buffer, and no month name is that
        // long.
        if (length >= 3 && (at_ == end_ || !IsLetter(*at_))) {
            for (std::size_t m = 0; m < kMonthNames.size(); ++m) {
                const char* name = kMonthNames[m];
                const std::size_t full = std::strlen(name);
                const bool whole = length == full;
                // Three letters are enough because no two months share their first three. Other
                // cuts such as "apri" are refused.
                const bool shortForm = length == 3 || (m == 8 && length == 4); // "sep", "sept"
                if ((whole || shortForm) && length <= full && std::memcmp(word, name, length) == 0)
                    return static_cast<int>(m) + 1;
            }
        }
        at_ = start;
        return std::nullopt;
    }

    // "AM" or "PM", any case: false for AM, true for PM.
    std::optional<bool> Meridiem() {
        // The length is tested first because both characters are read directly.
        if (end_ - at_ < 2 || (at_[1] | 0x20) != 'm')
            return std::nullopt;
        const char first = static_cast<char>(at_[0] | 0x20);
        if (first != 'a' && first != 'p')
            return std::nullopt;
        at_ += 2;
        return first == 'p';
    }

    const char* Mark() const { return at_; }
    void Reset(const char* mark) { at_ = mark; }

private:
    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    const char* at_;
    const char* end_;
};

// Numbers as written, with the year already widened to four digits. Ranges are not checked yet:
// "13/45/2003" gets this far, and QDate refuses it in ReadDate.
struct DayParts {
    int year, month, day;
};

// A run of three digits fits neither count and fails. Two digits turn at 30: "29" gives 2029, "30"
// gives 1930.
std::optional<int> Year(Cursor& in) {
    const char* mark = in.Mark();
    if (const auto four = in.Number(4, 4))
        return *four;
    in.Reset(mark);
    if (const auto two = in.Number(2, 2))
        return *two < 30 ? 2000 + *two : 1900 + *two;
    return std::nullopt;
}

// Each form from the cursor's place; on failure the cursor is back where it was.
template <typename Form> std::optional<DayParts> Try(Cursor& in, Form form) {
    const char* mark = in.Mark();
    if (auto parts = form(in))
        return parts;
    in.Reset(mark);
    return std::nullopt;
}

std::optional<DayParts> NumericDate(Cursor& in) { // 4/20/2003, 4/1/03
    const auto month = in.Number(1, 2);
    if (!month || !in.Eat('/'))
        return std::nullopt;
    const auto day = in.Number(1, 2);
    if (!day || !in.Eat('/'))
        return std::nullopt;
    const auto year = Year(in);
    if (!year)
        return std::nullopt;
    return DayParts{*year, *month, *day};
}

std::optional<DayParts> IsoDate(Cursor& in) { // 2003-04-20
    const auto year = in.Number(4, 4);
    if (!year || !in.Eat('-'))
        return std::nullopt;
    const auto month = in.Number(1, 2);
    if (!month || !in.Eat('-'))
        return std::nullopt;
    const auto day = in.Number(1, 2);
    if (!day)
        return std::nullopt;
    return DayParts{*year, *month, *day};
}

std::optional<DayParts> MonthFirstDate(Cursor& in) { // Apr-20-03, Apr 20, 2003, April 20 2003
    const auto month = in.Month();
    if (!month)
        return std::nullopt;
    // A dash here settles the dashed form: "Apr-20 2003" is refused.
    if (in.Eat('-')) {
        const auto day = in.Number(1, 2);
        if (!day || !in.Eat('-'))
            return std::nullopt;
        const auto year = Year(in);
        if (!year)
            return std::nullopt;
        return DayParts{*year, *month, *day};
    }
    if (in.Blanks() == 0)
        return std::nullopt;
    const auto day = in.Number(1, 2);
    if (!day)
        return std::nullopt;
    const bool comma = in.Eat(',');
    // A comma or a blank is enough, so "Apr 20,2003" reads too. Blanks() comes first in the test
    // so that blanks after a comma are skipped as well.
    if (in.Blanks() == 0 && !comma)
        return std::nullopt;
    const auto year = Year(in);
    if (!year)
        return std::nullopt;
    return DayParts{*year, *month, *day};
}

std::optional<DayParts> DayFirstDate(Cursor& in) { // 20 Apr 2003, 20-Apr-2003
    const auto day = in.Number(1, 2);
    if (!day)
        return std::nullopt;
    const bool dashes = in.Eat('-');
    if (!dashes && in.Blanks() == 0)
        return std::nullopt;
    const auto month = in.Month();
    if (!month)
        return std::nullopt;
    // The separator before the month must come again after it: "20-Apr 2003" is refused.
    if (dashes ? !in.Eat('-') : in.Blanks() == 0)
        return std::nullopt;
    const auto year = Year(in);
    if (!year)
        return std::nullopt;
    return DayParts{*year, *month, *day};
}

// h:mm or h:mm:ss, optionally followed by AM or PM (then the hour is 1 to 12).
std::optional<QTime> TimeOfDay(Cursor& in) {
    auto hour = in.Number(1, 2);
    if (!hour || !in.Eat(':'))
        return std::nullopt;
    const auto minute = in.Number(2, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    if (in.Eat(':')) {
        const auto seconds = in.Number(2, 2);
        if (!seconds)
            return std::nullopt;
        second = *seconds;
    }
    const char* beforeMeridiem = in.Mark();
    in.Blanks();
    if (const auto pm = in.Meridiem()) {
        if (*hour < 1 || *hour > 12)
            return std::nullopt;
        // Twelve counts as zero before the half day is added: 12 AM gives 0, 12 PM gives 12 and 9
        // PM gives 21.
        hour = *hour % 12 + (*pm ? 12 : 0);
    } else {
        in.Reset(beforeMeridiem);
    }
    // QTime refuses what the digit counts let through, such as 24:00 or 9:75.
    const QTime time(*hour, *minute, second);
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

} // namespace

std::optional<QDateTime> ReadDate(QByteArrayView text) {
    Cursor in(text);
    in.Blanks();
    // No text fits two layouts, since they differ in the first field or the separator after it, so
    // the order does not affect the result.
    std::optional<DayParts> parts = Try(in, NumericDate);
    if (!parts)
        parts = Try(in, IsoDate);
    if (!parts)
        parts = Try(in, MonthFirstDate);
    if (!parts)
        parts = Try(in, DayFirstDate);
    if (!parts)
        return std::nullopt;
    const QDate date(parts->year, parts->month, parts->day);
    if (!date.isValid())
        return std::nullopt;

    QTime time(0, 0);
    // Trailing blanks are consumed before the end is tested, so a date followed only by blanks
    // stays at midnight.
    if (in.Blanks() > 0 && !in.AtEnd()) {
        const auto read = TimeOfDay(in);
        if (!read)
            return std::nullopt;
        time = *read;
        in.Blanks();
    }
    // Leftover text fails the whole reading, a zone word included.
    if (!in.AtEnd())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

} // namespace tolvam

namespace tolvam {
namespace {

// Whole hours from UTC; IsoEndTime always writes the minutes as 00.
struct ZoneOffset {
    const char* word;
    int hours;
};

// The zones an auction site in North America writes after its times.
constexpr std::array<ZoneOffset, 10> kZoneOffsets = {{{"PST", -8},
                                                      {"PDT", -7},
                                                      {"MST", -7},
                                                      {"MDT", -6},
                                                      {"CST", -6},
                                                      {"CDT", -5},
                                                      {"EST", -5},
                                                      {"EDT", -4},
                                                      {"GMT", 0},
                                                      {"UTC", 0}}};

} // namespace

QString IsoEndTime(const QString& siteText) {
    const QString text = siteText.trimmed();
    // The last word is only a candidate: in "Apr 20, 2003" it is the year, which matches no zone.
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    const QString zone = blank > 0 ? text.mid(blank + 1) : QString();
    const auto known = std::find_if(kZoneOffsets.begin(), kZoneOffsets.end(), [&zone](const ZoneOffset& z) {
        return zone.compare(QLatin1String(z.word), Qt::CaseInsensitive) == 0;
    });
    // The whole text first: a time without a zone word reads as it is.
    std::optional<QDateTime> read = ReadDate(text.toLatin1());
    // For "12/16/2026 09:30:00 PST" the first reading stops at PST, and this one reads "12/16/2026
    // 09:30:00".
    if (!read && blank > 0)
        read = ReadDate(text.left(blank).toLatin1());
    if (!read)
        return QString();
    // ReadDate keeps the wall-clock time in UTC: its fields are the site's own.
    QString wallClock = read->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (known == kZoneOffsets.end())
        return wallClock;
    if (known->hours == 0)
        return wallClock + QLatin1Char('Z');
    // The sign is written separately, hence the absolute value: -8 becomes "-08:00".
    return wallClock + QString::asprintf("%c%02d:00", known->hours < 0 ? '-' : '+', std::abs(known->hours));
}

} // namespace tolvam
