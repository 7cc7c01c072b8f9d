/*
 * Checks form decoding, cookie lookup, Windows-1252 conversion and the date texts against fixed
 * inputs and results. The tests share no state and can run in any order. Most of the inputs are
 * edge cases: broken escapes, repeated or empty fields, similar names and days next to a clock
 * change.
 */
#include "FormCodec.h"
#include "CivilTime.h"

#include <gtest/gtest.h>

using namespace sitesim;

TEST(SimFormCodec, ComponentsAreDecoded) {
    // A plus becomes a space but %2B stays a plus, so the two must not be decoded one after the
    // other. Incomplete or non-hex escapes pass through unchanged, and %e9 gives one raw byte.
    const std::pair<const char*, const char*> cases[] = {
        {"Great+buyer%2C+fast+payment%21", "Great buyer, fast payment!"},
        {"a%2Bb%26c%3Dd%25", "a+b&c=d%"},
        {"%e9t%E9", "\xE9t\xE9"},
        {"100%", "100%"},
        {"%zz%4", "%zz%4"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(DecodeFormComponent(in), out) << in;
    }
}

TEST(SimFormCodec, FormsSplitIntoPairsInOrder) {
    // The empty piece between the two ampersands is dropped, which leaves six fields. The first
    // "=" ends the name, so b keeps "x=y=z", and a repeated name yields its first value.
    const FormFields f = DecodeForm("Cmd&a=1&&b=x%3Dy=z&amp;pass={_pass_}&a=2&empty=");
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0], (std::pair<std::string, std::string>("Cmd", "")));
    EXPECT_EQ(FieldValue(f, "a"), "1");
    EXPECT_EQ(FieldValue(f, "b"), "x=y=z");
    EXPECT_EQ(FieldValue(f, "amp;pass"), "{_pass_}");
    EXPECT_EQ(FieldValue(f, "empty"), "");
    EXPECT_FALSE(FieldValue(f, "pass").has_value());
}

TEST(SimFormCodec, CookieHeaderLookup) {
    EXPECT_EQ(CookieValue("session=abc", "session"), "abc");
    EXPECT_EQ(CookieValue("a=1; session=abc; b=2", "session"), "abc");
    // The name must match as a whole, and an empty value differs from a missing cookie.
    EXPECT_EQ(CookieValue("mysession=abc; session=", "session"), "");
    EXPECT_FALSE(CookieValue("mysession=abc", "session").has_value());
    EXPECT_FALSE(CookieValue("", "session").has_value());
}

TEST(SimFormCodec, Windows1252BecomesUtf8) {
    // 0x81 has no character in Windows-1252 and passes through as U+0081.
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80 \x93x\x81"), "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xC2\x81");
}

TEST(SimCivilTime, EndTimeFormsAndZoneWords) {
    // The pairs lie on both sides of the United States clock changes, under the 2003 rules and the
    // later ones. Midnight on 2003-04-06 already reads PDT, so the word goes by the day, not the
    // hour.
    const struct {
        const char* clock;
        const char* numeric;
        const char* named;
    } cases[] = {
        {"2003-04-05 23:59:59", "4/5/2003 23:59:59 PST", "Apr-05-03 23:59:59 PST"},
        {"2003-04-06 00:00:00", "4/6/2003 00:00:00 PDT", "Apr-06-03 00:00:00 PDT"},
        {"2003-10-25 10:00:00", "10/25/2003 10:00:00 PDT", "Oct-25-03 10:00:00 PDT"},
        {"2003-10-26 10:00:00", "10/26/2003 10:00:00 PST", "Oct-26-03 10:00:00 PST"},
        {"2026-03-07 09:05:01", "3/7/2026 09:05:01 PST", "Mar-07-26 09:05:01 PST"},
        {"2026-03-08 09:05:01", "3/8/2026 09:05:01 PDT", "Mar-08-26 09:05:01 PDT"},
        {"2026-11-01 12:00:00", "11/1/2026 12:00:00 PST", "Nov-01-26 12:00:00 PST"},
        {"2026-12-16 13:00:00", "12/16/2026 13:00:00 PST", "Dec-16-26 13:00:00 PST"},
    };
    for (const auto& c : cases) {
        const CivilTime t = *ParseClock(c.clock);
        EXPECT_EQ(FormatNumericEndTime(t), c.numeric);
        EXPECT_EQ(FormatNamedEndTime(t), c.named);
        EXPECT_EQ(FromSeconds(ToSeconds(t)), t);
    }
    // A clock without a time means midnight; one second earlier falls on a leap day.
    EXPECT_EQ(FormatClock(FromSeconds(ToSeconds(*ParseClock("2004-03-01")) - 1)), "2004-02-29 23:59:59");
}
