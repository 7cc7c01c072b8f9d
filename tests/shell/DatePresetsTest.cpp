/*
 * Checks the text a date preset writes for a given day, the order of the preset table, and the
 * address built for an item's page. No window or real clock is involved: the day is passed in, and
 * the address is made from a Settings object that the test fills itself.
 */
#include "retrieval/DatePresets.h"
#include "core/Settings.h"
#include "retrieval/ItemPage.h"

#include <gtest/gtest.h>

using namespace tolvam;

namespace {

struct PresetCase {
    const char* tag;
    QDate today;
    const char* expected;
};

TEST(DatePresets, WriteMonthWithoutZeroDayWithTwoDigitsAndFourDigitYear) {
    // Fifteen days before 20 April 2003 is 5 April, written "4/05/2003": the month bare, the day
    // padded. The other rows cross a month end, a leap day and a year end.
    const PresetCase cases[] = {
        {"15", QDate(2003, 4, 20), "4/05/2003"},  {"60", QDate(2003, 4, 20), "2/19/2003"},
        {"30", QDate(2003, 3, 31), "3/01/2003"},  {"30", QDate(2003, 4, 20), "3/21/2003"},
        {"15", QDate(2004, 3, 15), "2/29/2004"},  {"60", QDate(2003, 1, 5), "11/06/2002"},
        {"All", QDate(2003, 4, 20), ""},          {"60 days", QDate(2003, 4, 20), "2/19/2003"},
        {"all", QDate(2003, 4, 20), "4/20/2003"}, // only "All" exactly empties; no digits means 0 days
    };
    for (const PresetCase& c : cases)
        EXPECT_EQ(DatePresetText(QString::fromLatin1(c.tag), c.today), QLatin1String(c.expected)) << c.tag;
}

// The main window's options are addressed by index, so a reordered table would give a button
// another button's days.
TEST(DatePresets, TableIsInIndexOrderWithAllLast) {
    EXPECT_STREQ(kDatePresets[0].caption.source, "60 Days");
    EXPECT_STREQ(kDatePresets[2].tag, "15");
    EXPECT_STREQ(kDatePresets[3].tag, kDatePresetAllTag);
}

TEST(ItemPage, AddressIsTheItemViewHostWithTheItemNumberEncoded) {
    Settings settings;
    settings.scheme = QStringLiteral("http");
    settings.itemViewHost = QStringLiteral("127.0.0.1:8123");
    EXPECT_EQ(ItemPageAddress(settings, QStringLiteral("123")),
              QStringLiteral("http://127.0.0.1:8123/ws/eBayISAPI.dll?ViewItem&item=123"));
    // Characters with a meaning in an address are escaped: # becomes %23 and & becomes %26, so the
    // item number cannot end the query or add to it.
    EXPECT_EQ(ItemPageAddress(settings, QStringLiteral("12#3&a=b/c")),
              QStringLiteral("http://127.0.0.1:8123/ws/eBayISAPI.dll?ViewItem&item=12%233%26a%3Db%2Fc"));
    // Text is single-byte on the wire: an accented letter is its Windows-1252 byte.
    EXPECT_EQ(ItemPageAddress(settings, QStringLiteral("caf\u00e9")),
              QStringLiteral("http://127.0.0.1:8123/ws/eBayISAPI.dll?ViewItem&item=caf%E9"));
    settings.scheme = QStringLiteral("https");
    EXPECT_TRUE(
        ItemPageAddress(settings, QStringLiteral("1")).startsWith(QStringLiteral("https://127.0.0.1:8123/")));
}

} // namespace
