// The comment list file "fb.txt": the reading and writing rules, the code page, the atomic write.
#include "submission/CommentFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

// Checks the comment list in two directions: bytes parsed into entries, and entries joined into
// bytes, first in memory, then through real files in a temporary folder, and last on the shipped
// list. The two directions are not exact inverses, because a tilde inside an entry becomes a
// separator and one empty entry gives the same bytes as no entries. FileBytes gives the raw bytes
// to compare, and returns a marker text when the file cannot be opened, so an unreadable file is
// not mistaken for an empty one.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(CommentFile, ReadingKeepsTheLastLineCutAtEveryTilde) {
    struct Case {
        const char* name;
        QByteArray content;
        QStringList comments;
    };
    // A null QString compares equal to an empty one, so this matches a piece of zero length
    // whichever of the two the parser produces.
    const QString e; // an empty comment
    const Case cases[] = {
        {"two comments", "Great buyer~Fast payment\r\n", {"Great buyer", "Fast payment"}},
        {"only the last of two lines", "A~B\r\nC~D\r\n", {"C", "D"}},
        {"an empty last line is an empty list", "A~B\r\n\r\n", {}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {}},
        {"empty piece in the middle", "A~~B\r\n", {"A", e, "B"}},
        {"trailing tilde", "A~\r\n", {"A", e}},
        {"leading tilde", "~A\r\n", {e, "A"}},
        {"a lone tilde is two empty comments", "~\r\n", {e, e}},
        {"last line without a line end", "A~B\r\nC", {"C"}},
        {"LF alone ends a line", "A\nB~C\n", {"B", "C"}},
        {"CR alone ends a line", "A\rB~C\r", {"B", "C"}},
        {"CR then LF is one line end", "A\r\nB\r\n", {"B"}},
        {"LF then CR is two", "A\n\r", {}},
        {"nothing trimmed", "  spaced  ~\tx\r\n", {"  spaced  ", "\tx"}},
        {"Windows-1252 text",
         "Caf\xe9 \x80 5~\x93quoted\x94\r\n",
         {QStringLiteral("Caf\u00e9 \u20ac 5"), QStringLiteral("\u201cquoted\u201d")}},
    };
    // For "A~B\r\nC~D\r\n" the final CR LF closes the second line rather than opening an empty
    // third, so C and D remain. A second CR LF in a row does make an empty last line, which gives
    // no entries, while a lone tilde has a piece on either side and gives two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseCommentList(c.content), c.comments);
    }
}

// An empty list and a list of one empty entry both come out as a bare CR LF, so the difference
// between them cannot be recovered from the file.
TEST(CommentFile, WritingJoinsWithTildesAndEndsWithCrLf) {
    struct Case {
        const char* name;
        QStringList comments;
        QByteArray content;
    };
    const Case cases[] = {
        {"empty list", {}, "\r\n"},
        {"three", {"A", "B", "C"}, "A~B~C\r\n"},
        {"one empty entry", {QString()}, "\r\n"},
        {"Windows-1252 text", {QStringLiteral("\u20ac 5 Caf\u00e9")}, "\x80 5 Caf\xe9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommentListBytes(c.comments), c.content);
    }
}

TEST(CommentFile, WhatIsWrittenReadsBackThroughTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fb.txt"));
    struct Case {
        const char* name;
        QStringList written;
        QStringList read;
    };
    const Case cases[] = {
        {"a list",
         {"Great buyer, fast payment!", "100%+ A&B=1"},
         {"Great buyer, fast payment!", "100%+ A&B=1"}},
        {"one empty entry reads as an empty list", {QString()}, {}},
        {"an entry with a tilde comes back as two", {"X~Y"}, {"X", "Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        ASSERT_TRUE(WriteCommentFile(path, c.written, &error)) << error.toStdString();
        // Filled beforehand so that a read which appended to the list, or left it alone, would
        // fail the comparison.
        QStringList read = {QStringLiteral("stale")};
        ASSERT_TRUE(ReadCommentFile(path, read, &error)) << error.toStdString();
        EXPECT_EQ(read, c.read);
    }
    // An empty list is exactly two bytes.
    ASSERT_TRUE(WriteCommentFile(path, {}, nullptr));
    // Compared as raw bytes, since reading the list back could not tell this file from one of zero
    // length.
    EXPECT_EQ(FileBytes(path), QByteArray("\r\n"));
}

// A failed read must leave the caller's list as it was, and both failures must fill in the error
// text.
TEST(CommentFile, AFileThatCannotBeReadOrWrittenGivesTheSystemsReason) {
    QTemporaryDir dir;
    QString error;
    QStringList comments = {QStringLiteral("kept")};
    EXPECT_FALSE(ReadCommentFile(dir.filePath(QStringLiteral("missing.txt")), comments, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(comments, QStringList{QStringLiteral("kept")});

    // A folder where the file should be: neither readable as a list nor replaceable.
    const QString blocked = dir.filePath(QStringLiteral("fb.txt"));
    ASSERT_TRUE(QDir().mkdir(blocked));
    // Emptied because the failed read above already set it; otherwise the last check would pass
    // without the write reporting anything.
    error.clear();
    EXPECT_FALSE(WriteCommentFile(blocked, {QStringLiteral("A")}, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The list that ships with the program: in the file's own format, and fit for every row of the grid,
// whether the partner bought or sold (the grid lists both).
TEST(CommentFile, TheShippedListSuitsBuyersAndSellersAlike) {
    const QByteArray bytes =
        FileBytes(qEnvironmentVariable("TOLVAM_SOURCE_DIR") + QStringLiteral("/app/submission/fb.txt"));
    // Also stops the test here when the file could not be opened, as the marker text does not end
    // in CR LF.
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1) << "one line";
    // Catches what the count of LF cannot: a lone CR inside the text would end a line, parsing
    // would drop everything before it, and the bytes written back would be shorter.
    EXPECT_EQ(CommentListBytes(ParseCommentList(bytes)), bytes) << "written as the program writes it";
    const QStringList comments = ParseCommentList(bytes);
    EXPECT_GE(comments.size(), 10);
    // Words that speak to one side of a trade only.
    const char* oneSided[] = {"buyer", "seller", "pay",  "paid", "purchase", "bought",  "sold",
                              "sale",  "ship",   "item", "bid",  "packag",   "deliver", "arrived"};
    for (const QString& comment : comments) {
        EXPECT_FALSE(comment.isEmpty());
        EXPECT_LE(comment.size(), 80) << comment.toStdString();
        // The match is on substrings in either case, so "pay" also rejects "Payment" and "packag"
        // covers both package and packaging. A harmless word that contains one of these, such as
        // "friendship" with "ship", is rejected too.
        for (const char* word : oneSided)
            EXPECT_FALSE(comment.contains(QLatin1String(word), Qt::CaseInsensitive))
                << comment.toStdString() << " speaks of \"" << word << "\"";
    }
}

} // namespace
