/*
 * Checks in tables how date texts are read and written. ReadDate must turn each accepted form into
 * one exact date and time, and must give an empty optional for anything else. The texts
 * DatePresetText writes have to pass through ReadDate unchanged in meaning, which ties the two
 * together. IsoEndTime is checked on end times that may carry a zone.
 */
#include "retrieval/DateReader.h"
#include "retrieval/DatePresets.h"

#include <gtest/gtest.h>

using tolvam::ReadDate;

namespace {

// The expected values are in UTC because QDateTime compares moments: a local time with the same
// digits would be unequal on a machine in another zone.
QDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Two-digit years turn over between 29 and 30, so "1/1/29" is 2029 and "1/1/30" is 1930. On the
// twelve-hour clock 12:00 AM is hour 0 and 12:30 PM stays 12:30.
TEST(DateReader, ReadsEveryFormMonthFirst) {
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        // Numeric, month first whatever the locale; two- or four-digit years.
        {"4/20/2003", At(2003, 4, 20)},
        {"4/05/2003", At(2003, 4, 5)},
        {"04/20/2003", At(2003, 4, 20)},
        {"4/1/03", At(2003, 4, 1)},
        {"12/31/99", At(1999, 12, 31)},
        {"1/1/00", At(2000, 1, 1)},
        {"1/1/29", At(2029, 1, 1)},
        {"1/1/30", At(1930, 1, 1)},
        {"2/29/2004", At(2004, 2, 29)},
        // With a time: h:mm, h:mm:ss, with or without AM/PM.
        {"4/20/2003 10:00:00", At(2003, 4, 20, 10)},
        {"4/20/2003 9:05", At(2003, 4, 20, 9, 5)},
        {"4/20/2003 23:59:59", At(2003, 4, 20, 23, 59, 59)},
        {"4/20/2003 10:00 PM", At(2003, 4, 20, 22)},
        {"4/20/2003 10:00:30pm", At(2003, 4, 20, 22, 0, 30)},
        {"4/20/2003 12:00 AM", At(2003, 4, 20, 0)},
        {"4/20/2003 12:30 PM", At(2003, 4, 20, 12, 30)},
        // Month names.
        {"Apr-20-03 10:00:00", At(2003, 4, 20, 10)},
        {"Apr 20, 2003", At(2003, 4, 20)},
        {"April 20, 2003 10:00", At(2003, 4, 20, 10)},
        {"april 20 2003", At(2003, 4, 20)},
        {"Sept 1, 2003", At(2003, 9, 1)},
        {"20 Apr 2003", At(2003, 4, 20)},
        {"20-APR-2003 1:02:03", At(2003, 4, 20, 1, 2, 3)},
        {"Dec-31-99 23:59:59", At(1999, 12, 31, 23, 59, 59)},
        // ISO.
        {"2003-04-20", At(2003, 4, 20)},
        {"2003-04-20 10:00:00", At(2003, 4, 20, 10)},
        // Blanks around.
        {"  4/20/2003  ", At(2003, 4, 20)},
        {"\t4/20/2003 10:00\t", At(2003, 4, 20, 10)},
    };
    for (const auto& c : cases) {
        const auto read = ReadDate(c.text);
        // Fatal, because the next line dereferences the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(*read, c.expected) << c.text;
    }
}

// Several entries are near misses of accepted forms: 2/29 fails in 2003 but is read in 2004, and
// 13:00 PM is outside the twelve-hour clock. A trailing zone such as PDT is refused too, so a
// caller has to take it off first.
TEST(DateReader, AnythingElseIsNotADate) {
    const char* const cases[] = {
        "",
        "   ",
        "13/45/2003",
        "2/30/2003",
        "2/29/2003",
        "0/10/2003",
        "4/0/2003",
        "4/20/203",
        "4/20/20030",
        "4/20",
        "4/20/2003 24:00",
        "4/20/2003 10:60",
        "4/20/2003 10",
        "4/20/2003 10:0",
        "4/20/2003 13:00 PM",
        "4/20/2003 0:00 AM",
        "4/20/2003 10:00 XM",
        "4/20/2003 10:00 PDT",
        "4/20/2003x",
        "4/20/200310:00",
        "Ap 20, 2003",
        "Aprill 20, 2003",
        "Apr-20",
        "20 Apr",
        "2003-4",
        "2003-13-01",
        "20.4.2003",
        "today",
        "4 / 20 / 2003",
        "1/1/0000",
    };
    for (const char* text : cases)
        EXPECT_FALSE(ReadDate(text).has_value()) << '"' << text << '"';
}

TEST(DateReader, ReadsBackWhatThePresetsWrite) {
    // The days make the subtraction cross month and year ends: 60 days before 4/20/2003 is
    // 2/19/2003, and 15 days before 1/5/2024 is 12/21/2023.
    for (const QDate today : {QDate(2003, 4, 20), QDate(2003, 3, 31), QDate(2024, 1, 5)}) {
        for (const char* tag : {"60", "30", "15"}) {
            const QString written = tolvam::DatePresetText(QString::fromLatin1(tag), today);
            const auto read = ReadDate(written.toLatin1());
            ASSERT_TRUE(read.has_value()) << written.toStdString();
            EXPECT_EQ(read->date(), today.addDays(-QString::fromLatin1(tag).toInt()));
            EXPECT_EQ(read->time(), QTime(0, 0));
        }
    }
}

TEST(IsoEndTime, GivesTheSitesWallClockWithTheOffsetOfAZoneItKnows) {
    // The clock time is not converted; a known zone only adds its offset, in either letter case,
    // and GMT is written as Z. Text without a readable date gives an empty string even when its
    // zone is known.
    const std::pair<const char*, const char*> cases[] = {
        {"Dec-16-26 09:30:00 PST", "2026-12-16T09:30:00-08:00"},
        {"7/4/2026 23:59:59 PDT", "2026-07-04T23:59:59-07:00"},
        {"7/4/2026 08:00:00 edt", "2026-07-04T08:00:00-04:00"},
        {"4/20/2003 18:30 GMT", "2003-04-20T18:30:00Z"},
        {"4/20/2003 18:30 CET", "2003-04-20T18:30:00"}, // a zone it does not know: no offset
        {"4/20/2003 18:30", "2003-04-20T18:30:00"},
        {"soon PST", ""},
    };
    for (const auto& [site, iso] : cases)
        EXPECT_EQ(tolvam::IsoEndTime(QString::fromLatin1(site)).toStdString(), iso) << site;
}

} // namespace
