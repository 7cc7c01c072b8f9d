#include "retrieval/PageText.h"

#include <gtest/gtest.h>

using namespace tolvam::PageText;

namespace {

constexpr qsizetype kFails = -99; // the operation must throw

struct SearchCase {
    const char* text;
    const char* what;
    qsizetype start;
    qsizetype expected;
};

TEST(PageText, FindLooksFromItsStartOnAndFailsBelowOne) {
    const SearchCase cases[] = {
        {"abcabc", "bc", 1, 2},      {"abcabc", "bc", 2, 2},
        {"abcabc", "bc", 3, 5},      {"abcabc", "bc", 5, 5},
        {"abcabc", "bc", 6, 0},      {"abcabc", "bc", 7, 0},
        {"abcabc", "bc", 100, 0},    {"abcabc", "x", 1, 0},
        {"abc", "abcd", 1, 0},       {"", "a", 1, 0},
        {"aaa", "aa", 2, 2},         {"ABC", "b", 1, 0},
        {"abcabc", "bc", 0, kFails}, {"abc", "a", -1, kFails},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.what + " from " + std::to_string(c.start));
        if (c.expected == kFails)
            EXPECT_THROW(Find(c.start, c.text, c.what), TextOperationFailure);
        else
            EXPECT_EQ(Find(c.start, c.text, c.what), c.expected);
    }
}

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
        if (c.expected == kFails)
            EXPECT_THROW(FindBack(c.text, c.what, c.start), TextOperationFailure);
        else
            EXPECT_EQ(FindBack(c.text, c.what, c.start), c.expected);
    }
}

TEST(PageText, MidAndLeftCutWithinTheTextAndFailOnImpossibleStartsAndCounts) {
    const auto mid = [](qsizetype start, qsizetype count) { return Mid("hello", start, count); };
    EXPECT_EQ(mid(1, 5), "hello");
    EXPECT_EQ(mid(2, 3), "ell");
    EXPECT_EQ(mid(4, 10), "lo");
    EXPECT_EQ(mid(5, 1), "o");
    EXPECT_EQ(mid(6, 1), "");
    EXPECT_EQ(mid(60, 1), "");
    EXPECT_EQ(mid(1, 0), "");
    EXPECT_THROW(mid(0, 1), TextOperationFailure);
    EXPECT_THROW(mid(1, -1), TextOperationFailure);
    EXPECT_THROW(mid(6, -1), TextOperationFailure);
    EXPECT_EQ(Left("hello", 0), "");
    EXPECT_EQ(Left("hello", 2), "he");
    EXPECT_EQ(Left("hello", 9), "hello");
    EXPECT_THROW(Left("hello", -1), TextOperationFailure);
}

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
    ASSERT_EQ(upper.size(), all.size());
    for (int b = 0; b < 256; ++b) {
        const char expected = b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : static_cast<char>(b);
        EXPECT_EQ(upper[b], expected) << b;
    }
    EXPECT_EQ(UpperCase("</a> item title:"), "</A> ITEM TITLE:");
}

} // namespace
