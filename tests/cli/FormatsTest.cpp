#include "cli/Formats.h"

#include <gtest/gtest.h>

namespace tolvam::cli {
namespace {

const QStringList kHeader = {QStringLiteral("User ID"), QStringLiteral("Title")};

TEST(Formats, CsvQuotesOnlyTheFieldsThatNeedItAndEndsRecordsWithCrLf) {
    const std::vector<QStringList> rows = {
        {QStringLiteral("ann"), QStringLiteral("Plain title")},
        {QStringLiteral("bob"), QStringLiteral("Clock, brass \"1950\"")},
        {QStringLiteral("cy"), QStringLiteral("two\nlines")},
    };
    // A quote inside a quoted field is doubled, and the line break within a field stays a bare \n
    // although records end in \r\n.
    EXPECT_EQ(CsvText(kHeader, rows), QStringLiteral("User ID,Title\r\n"
                                                     "ann,Plain title\r\n"
                                                     "bob,\"Clock, brass \"\"1950\"\"\"\r\n"
                                                     "cy,\"two\nlines\"\r\n"));
}

TEST(Formats, TableColumnsLineUpUnderTheWidestCell) {
    const std::vector<QStringList> rows = {{QStringLiteral("a.very.long.id"), QStringLiteral("x")}};
    // The widest cell has 14 characters and two spaces follow it, so "User ID" gets 9 spaces; the
    // last column is not padded.
    EXPECT_EQ(TableText(kHeader, rows), QStringLiteral("User ID         Title\n"
                                                       "a.very.long.id  x\n"));
}

TEST(Formats, TableLinesEndWithoutBlanksWhenTheirLastCellsAreEmptyOrShort) {
    const std::vector<QStringList> rows = {{QStringLiteral("ann"), QString()},
                                           {QStringLiteral("a.very.long.id"), QStringLiteral("x")}};
    EXPECT_EQ(TableText({QStringLiteral("User ID"), QString()}, rows), QStringLiteral("User ID\n"
                                                                                      "ann\n"
                                                                                      "a.very.long.id  x\n"));
}

TEST(Formats, OnlyTheAllowedFormatNamesAreRead) {
    // Starts as a value the parse must replace, so Json below can only come from ParseFormat.
    Format format = Format::Table;
    EXPECT_TRUE(ParseFormat(QStringLiteral("json"), {Format::Text, Format::Json}, format));
    EXPECT_EQ(format, Format::Json);
    for (const char* name : {"csv", "table", "JSON", "", "xml"})
        EXPECT_FALSE(ParseFormat(QString::fromLatin1(name), {Format::Text, Format::Json}, format)) << name;
}

TEST(Formats, JsonLineIsOneCompactObject) {
    EXPECT_EQ(JsonLine({{QStringLiteral("comment"), QStringLiteral("A+ \"fast\"")}}),
              QStringLiteral("{\"comment\":\"A+ \\\"fast\\\"\"}\n"));
}

} // namespace
} // namespace tolvam::cli
