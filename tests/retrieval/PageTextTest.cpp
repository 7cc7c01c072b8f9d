/*
 * Checks a set of byte-text helpers that search, cut, trim, remove and upper-case, using tables of
 * inputs with their expected results. Positions count from 1, and 0 means not found. An impossible
 * start or length gives a fault whose exact message is compared, so the wording is part of what is
 * checked. A result carries its fault beside its value, can be handed on to another helper, and
 * can be stored through Into. The tests share no state.
 */
#include "retrieval/PageText.h"

#include <gtest/gtest.h>

using namespace tolvam::PageText;

namespace {

// Stays clear of the other expected values, which are 0 or a position counted from 1.
constexpr qsizetype kFails = -99; // the operation must fail, with a fault instead of a position

// Serves the tables of both search directions. A start of -1 is a fault for Find but means the
// whole text for FindBack.
struct SearchCase {
    const char* text;
    const char* what;
    qsizetype start;
    qsizetype expected;
};

// A start past the end is no fault: it finds nothing and gives 0, just as a missing needle does.
// In "abcabc", "bc" stands at 2 and 5, so start 3 gives 5, while start 6 leaves a lone "c" and
// gives 0. Letter case counts.
TEST(PageText, FindLooksFromItsStartOnAndFailsBelowOne) {
    const SearchCase cases[] = {
        {"abcabc", "bc", 1, 2},
        {"abcabc", "bc", 2, 2},
        {"abcabc", "bc", 3, 5},
        {"abcabc", "bc", 5, 5},
        {"abcabc", "bc", 6, 0},
        {"abcabc", "bc", 7, 0},
        {"abcabc", "bc", 100, 0},
        {"abcabc", "x", 1, 0},
        {"abc", "abcd", 1, 0},
        {"", "a", 1, 0},
        {"aaa", "aa", 2, 2},
        {"ABC", "b", 1, 0},
        {"abcabc", "bc", 0, kFails},
        {"abc", "a", -1, kFails},
        // Looked for by their least common byte, which may stand anywhere in them: bytes like it
        // elsewhere, too near the start or the end to begin the needle, are passed over.
        {"F</FONTF</FONT>", "</FONT>", 1, 9},
        {"</a></font></FONT", "</FONT>", 1, 0},
        {"VALUE", "VALUE=", 1, 0},
        {"xVVALUE=", "VALUE=", 2, 3},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.what + " from " + std::to_string(c.start));
        const TextResult<qsizetype> found = Find(c.start, c.text, QByteArrayView(c.what));
        if (c.expected == kFails) {
            EXPECT_EQ(found.fault.Message(),
                      QStringLiteral("a search cannot start at position %1").arg(c.start));
        } else {
            EXPECT_FALSE(found.fault) << found.fault.Message().toStdString();
            EXPECT_EQ(found.value, c.expected);
        }
    }
}

// The start limits where a match may end, not where it begins. In "xitem=1item=2" the second
// "item=" covers positions 8 to 12, so start 12 gives 8 and start 11 falls back to 2. A start
// beyond the text gives 0, not a fault.
TEST(PageText, FindBackTakesTheLastOccurrenceWhollyWithinTheStartAndMinusOneForAll) {
    const SearchCase cases[] = {
        {"a>b>c", ">", 5, 4},
        {"a>b>c", ">", 4, 4},
        {"a>b>c", ">", 3, 2},
        {"a>b>c", ">", 2, 2},
        {"a>b>c", ">", 1, 0},
        {"a>b>c", ">", -1, 4},
        {"a>b>c", ">", 6, 0},
        {"xitem=1item=2", "item=", 13, 8},
        {"xitem=1item=2", "item=", 12, 8},
        {"xitem=1item=2", "item=", 11, 2}, // must end within the start
        {"xitem=1", "item=", 5, 0},
        {">", ">", 1, 1},
        {"", ">", -1, 0},
        {"a>b", ">", 0, kFails},
        {"a>b", ">", -2, kFails},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.what + " back from " + std::to_string(c.start));
        // The start comes last here, but first in Find.
        const TextResult<qsizetype> found = FindBack(c.text, QByteArrayView(c.what), c.start);
        if (c.expected == kFails) {
            EXPECT_EQ(found.fault.Message(),
                      QStringLiteral("a backward search cannot start at position %1").arg(c.start));
        } else {
            EXPECT_FALSE(found.fault) << found.fault.Message().toStdString();
            EXPECT_EQ(found.value, c.expected);
        }
    }
}

// A count that runs past the end is shortened, and a start past the end gives an empty cut. The
// count is still checked there, and a bad start is reported ahead of a bad count.
TEST(PageText, MidAndLeftCutWithinTheTextAndFailOnImpossibleStartsAndCounts) {
    const struct {
        const char* name;
        // Filled in while the table is built. The views stay usable in the loop because the texts
        // they were cut from are string literals.
        TextResult<QByteArrayView> cut;
        const char* expected; // the cut, or the message of its fault
        bool fails;
    } cases[] = {
        {"mid whole", Mid("hello", 1, 5), "hello", false},
        {"mid inside", Mid("hello", 2, 3), "ell", false},
        {"mid past the end", Mid("hello", 4, 10), "lo", false},
        {"mid last byte", Mid("hello", 5, 1), "o", false},
        {"mid beyond the end", Mid("hello", 6, 1), "", false},
        {"mid far beyond", Mid("hello", 60, 1), "", false},
        {"mid of none", Mid("hello", 1, 0), "", false},
        {"mid from 0", Mid("hello", 0, 1), "a cut cannot start at position 0", true},
        {"mid of -1", Mid("hello", 1, -1), "a cut cannot be -1 characters long", true},
        {"mid of -1 beyond the end", Mid("hello", 6, -1), "a cut cannot be -1 characters long", true},
        {"mid from 0 of -1: the start first", Mid("hello", 0, -1), "a cut cannot start at position 0", true},
        {"left none", Left("hello", 0), "", false},
        {"left two", Left("hello", 2), "he", false},
        {"left more than all", Left("hello", 9), "hello", false},
        {"left -1", Left("hello", -1), "a cut cannot be -1 characters long", true},
        {"a trimmed cut", Trim(Mid("a  b  c", 2, 4)), "b", false},
        {"a trimmed fault", Trim(Mid(" b ", -3, 2)), "a cut cannot start at position -3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bool(c.cut.fault), c.fails);
        if (c.fails)
            EXPECT_EQ(c.cut.fault.Message(), QString::fromLatin1(c.expected));
        else
            EXPECT_EQ(c.cut.value, c.expected);
    }
}

// Into returns the fault, so true means failure. The first call moves position from 7 to 3, which
// proves that success writes; the failed one must then leave the 3.
TEST(PageText, AFailedOperationLeavesItsTargetAsItWas) {
    qsizetype position = 7;
    EXPECT_FALSE(Find(1, "abc", "c").Into(position));
    EXPECT_EQ(position, 3);
    const TextFault fault = Find(0, "abc", "c").Into(position);
    EXPECT_EQ(fault.Message(), QStringLiteral("a search cannot start at position 0"));
    EXPECT_EQ(position, 3);

    QByteArray kept = "kept";
    EXPECT_TRUE(Mid("hello", 0, 2).Into(kept));
    EXPECT_EQ(kept, "kept");
    const QByteArray page = "hello";
    EXPECT_FALSE(Mid(page, 2, 2).Into(kept));
    EXPECT_EQ(kept, "el");
}

// Tabs and line ends at the edges also shield the spaces inside them from trimming. In "aaa" the
// first two bytes go and the scan continues behind them, leaving one "a".
TEST(PageText, TrimTakesOnlySpacesAndRemoveAllScansFromTheLeftWithoutOverlaps) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\t a \r\n"), "\t a \r\n");
    EXPECT_EQ(Trim("    "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(RemoveAll("a\r\nb\r\n", "\r\n"), "ab");
    EXPECT_EQ(RemoveAll("aaaa", "aa"), "");
    EXPECT_EQ(RemoveAll("aaa", "aa"), "a");
    EXPECT_EQ(RemoveAll("Lamp</FONT>", "</FONT>"), "Lamp");
    EXPECT_EQ(RemoveAll("Lamp</font>", "</FONT>"), "Lamp</font>");
    EXPECT_EQ(RemoveAll("\r\r\n\n", "\r\n"), "\r\n"); // one pass: what the removal joins stays
}

TEST(PageText, TheUpperCaseCopyChangesOnlyAsciiLettersAndKeepsEveryPosition) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QByteArray upper = UpperCase(all);
    // Stops the test on a size mismatch, since the loop below indexes upper by positions of the
    // input.
    ASSERT_EQ(upper.size(), all.size());
    for (int b = 0; b < 256; ++b) {
        // Compared as int, so bytes from 128 up cannot turn negative. For example 'a' is 97 and
        // becomes 65, 'A', while 233 stays as it is.
        const char expected = b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : static_cast<char>(b);
        EXPECT_EQ(upper[b], expected) << b;
    }
    EXPECT_EQ(UpperCase("</a> item title:"), "</A> ITEM TITLE:");
}

} // namespace
