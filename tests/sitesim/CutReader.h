/*
 * Turns the text of a page into a pass token and a list of records. ReadPassToken and ReadRecords
 * are the entry points, and both are built on the small search and cut helpers above them.
 * ReadRecords makes one upper-case copy and hands it to ReadRecord with the page and a marker
 * position. Searches in either text give positions valid in both, because the copy has the same
 * length. A cut that cannot be made throws CutFailure, so one malformed record fails the whole
 * page.
 */
#pragma once

// An independent reader of transaction pages that cuts exactly as the program does: plain substring
// searches forwards and backwards with 1-based positions, an upper-case copy for the case-insensitive
// markers, and the cut texts taken from the page itself. The simulator's pages must read correctly
// through it; any drift of their layout shows up here.

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cutreader {

struct CutFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline long Len(const std::string& t) {
    return static_cast<long>(t.size());
}

// Returns 0 for "not found", so a caller that adds 1 to a failed result searches from the top of
// the text again, while one that passes the 0 on unchanged gets a CutFailure.
inline long Find(long s, const std::string& t, const std::string& x) {
    if (s < 1) {
        throw CutFailure("find start below 1");
    }
    if (s > Len(t)) {
        return 0;
    }
    const auto p = t.find(x, static_cast<std::size_t>(s - 1));
    return p == std::string::npos ? 0 : static_cast<long>(p) + 1;
}

// The whole match must end at or before s, not merely begin there. In "a>b>" a search for ">" from
// 4 gives 4, and from 3 gives 2. A start of -1 means the end of the text.
inline long FindBack(const std::string& t, const std::string& x, long s) {
    if (s == 0 || s < -1) {
        throw CutFailure("findBack start of 0 or below -1");
    }
    if (s == -1) {
        s = Len(t);
    }
    if (s > Len(t)) {
        return 0;
    }
    const long lastBegin = s - Len(x); // 0-based
    if (lastBegin < 0) {
        return 0;
    }
    const auto p = t.rfind(x, static_cast<std::size_t>(lastBegin));
    return p == std::string::npos ? 0 : static_cast<long>(p) + 1;
}

// A count that runs past the end is clipped, but a negative one throws. That is how a closing
// marker found before its opening one comes to light.
inline std::string Mid(const std::string& t, long s, long n) {
    if (s < 1 || n < 0) {
        throw CutFailure("mid start below 1 or negative count");
    }
    if (s > Len(t)) {
        return "";
    }
    return t.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(n));
}

inline std::string Left(const std::string& t, long n) {
    if (n < 0) {
        throw CutFailure("left with negative count");
    }
    return t.substr(0, static_cast<std::size_t>(n));
}

inline std::string Trim(const std::string& t) {
    const auto b = t.find_first_not_of(' ');
    if (b == std::string::npos) {
        return "";
    }
    return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

// The text x must not be empty, since the search position moves on by its length.
inline std::string RemoveAll(std::string t, const std::string& x) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t p; (p = t.find(x, at)) != std::string::npos; at = p + x.size()) {
        out += t.substr(at, p - at);
    }
    return out + t.substr(at);
}

// Changes ASCII letters in place and leaves other bytes, such as 0xE9, alone, so the length and
// the positions stay those of the page.
inline std::string Upper(std::string t) {
    for (char& c : t) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return t;
}

// Minimal date reader for the two end-time forms: "4/20/2003 10:00:00" and "Apr-20-03 10:00:00".
struct Moment {
    int year, month, day, hour, minute, second;
    bool operator==(const Moment& o) const {
        return year == o.year && month == o.month && day == o.day && hour == o.hour && minute == o.minute &&
               second == o.second;
    }
};

// The extra %c catches trailing text: a seventh conversion makes the count differ from 6 and the
// form is refused. The zone word must therefore be cut off first. Years below 100 get 2000 added,
// so 03 becomes 2003. Day, month and time ranges are not checked.
inline Moment ReadDate(const std::string& text) {
    Moment m{};
    char tail = 0;
    char mon[4] = {};
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &m.month, &m.day, &m.year, &m.hour, &m.minute,
                    &m.second, &tail) == 6) {
        if (m.year < 100) {
            m.year += 2000;
        }
        return m;
    }
    if (std::sscanf(text.c_str(), "%3[A-Za-z]-%d-%d %d:%d:%d%c", mon, &m.day, &m.year, &m.hour, &m.minute,
                    &m.second, &tail) == 6) {
        static const char* const kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        for (int i = 0; i < 12; ++i) {
            if (std::string(kNames[i]) == mon) {
                m.month = i + 1;
                m.year += m.year < 100 ? 2000 : 0;
                return m;
            }
        }
    }
    throw CutFailure("unreadable date: " + text);
}

struct PassCut {
    bool signedIn = false;
    std::string token;
};

// Stage 1: the sign-in test and the pass token.
inline PassCut ReadPassToken(const std::string& p) {
    PassCut cut;
    const long a = Find(1, p, "name=\"pass");
    cut.token = Mid(p, a, 45);
    const long d = Find(1, cut.token, ".");
    if (d == 0) {
        return cut;
    }
    const long q = Find(d, cut.token, "\"");
    cut.token = Trim(Mid(cut.token, d, q - d));
    cut.signedIn = true;
    return cut;
}

struct Row {
    std::string type, user, title, item, endTime, transactId;
    Moment endDate{};
};

// Written in upper case because it is searched for in the upper-case copy, where it matches </a>
// as well.
inline const std::string kMarker = std::string(":\r\n</A>");

// Takes m as the position of the marker's colon. The steps depend on their order, as g and l carry
// the place reached from one field to the next.
inline Row ReadRecord(const std::string& p, const std::string& u, long m) {
    Row row;
    long g = FindBack(p, ">", m);
    long l = Find(g, p, "<");
    // The 4 drops the colon and line break before the tag. In ">Buyer:\r\n</A>" g is 1 and l is
    // 10, so 5 characters remain.
    row.type = Trim(RemoveAll(Trim(Mid(p, g + 1, l - g - 4)), "\r\n"));
    l = Find(l + 1, u, "</A>");
    g = FindBack(p, ">", l);
    row.user = Trim(RemoveAll(Trim(Mid(p, g + 1, l - g - 1)), "\r\n"));
    const long t = Find(m + 1, u, "ITEM TITLE:");
    l = Find(t + 1, u, "</A>");
    g = FindBack(p, ">", l);
    // Steps back over one more tag end, so the cut begins before an inner closing </FONT>, which
    // is then removed. That removal is case-sensitive.
    g = FindBack(p, ">", g - 1);
    row.title = Trim(RemoveAll(Trim(Mid(p, g + 1, l - g - 1)), "</FONT>"));
    g = FindBack(p, "item=", g - 1);
    g = Find(g + 1, p, "=");
    l = Find(g + 1, p, "\"");
    row.item = Trim(Mid(p, g + 1, l - g - 1));
    const long k = Find(g + 1, u, "TIME:");
    l = Find(k + 1, u, "</FONT>");
    // Skips the first closing tag after the label; the value ends at the second.
    l = Find(l + 1, u, "</FONT>");
    g = FindBack(p, ">", l);
    row.endTime = Trim(Mid(p, g + 1, l - g - 1));
    // Drops the last four characters, a space and a zone word such as " PST", which ReadDate would
    // refuse.
    row.endDate = ReadDate(Left(row.endTime, Len(row.endTime) - 4));
    long x = Find(g + 1, u, "TRANSACTID");
    x = Find(x + 1, u, "VALUE=");
    x = Find(x + 1, u, "\"");
    const long y = Find(x + 1, u, "\"");
    row.transactId = Trim(Mid(p, x + 1, y - x - 1));
    return row;
}

// Every record of a page, walking from marker to marker.
inline std::vector<Row> ReadRecords(const std::string& p) {
    const std::string u = Upper(p);
    std::vector<Row> rows;
    for (long m = Find(1, u, kMarker); m != 0; m = Find(m + 2, u, kMarker)) {
        rows.push_back(ReadRecord(p, u, m));
    }
    return rows;
}

} // namespace cutreader
