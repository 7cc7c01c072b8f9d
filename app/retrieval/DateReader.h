#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <optional>

namespace tolvam {

// The one reading of a text as a date and time, for the end times on the pages and for the date box.
// Month before day always, whatever the user's locale:
//   "4/20/2003", "4/1/03", "04/20/2003"                 numeric, "/" between month, day and year
//   "2003-04-20"                                         ISO
//   "Apr-20-03", "Apr 20, 2003", "April 20, 2003",
//   "20 Apr 2003", "20-Apr-2003"                         month names, English, any case
// each optionally followed by blanks and a time "h:mm" or "h:mm:ss", with or without AM/PM. Years of
// two digits are 2000-2029 for 00-29 and 1930-1999 for 30-99; a date without a time is midnight.
// Blanks around the text are allowed. Anything else, an impossible date included, gives nothing.
// The result is a wall-clock time (kept in UTC so that no daylight-saving gap makes it invalid).
std::optional<QDateTime> ReadDate(QByteArrayView text);

// A page's end time ("12/16/2026 09:30:00 PST") as ISO 8601: "2026-12-16T09:30:00-08:00", with the
// offset of a North American zone word (PST, PDT, MST, ... and GMT/UTC), without one for another
// word; empty when the date cannot be read.
QString IsoEndTime(const QString& siteText);

} // namespace tolvam
