// A comment's placeholders filled for each transaction, its braces checked, and its length counted
// against the site's limit as the site counts it.
#include "submission/CommentPlaceholders.h"
#include "core/NeverList.h"
#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "submission/CommentLimit.h"
#include "submission/FeedbackBody.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tolvam;

namespace {

TransactionRow Transaction(const QString& partner, const QString& title, const QString& item) {
    TransactionRow row;
    row.userId = partner;
    row.title = title;
    row.itemNumber = item;
    row.transactId = QStringLiteral("900") + item;
    return row;
}

// A partner with the characters a form body and a format string treat specially; a title with
// quotes, non-ASCII letters and a character beyond 16 bits.
const TransactionRow kOdd =
    Transaction(QStringLiteral("a&b=c%1d"), QStringLiteral("Say \"hi\" \u2013 Caf\u00e9 \U0001F600"),
                QStringLiteral("12345"));
const TransactionRow kPlain = Transaction(QStringLiteral("bob"), QStringLiteral("Lamp"), QStringLiteral("7"));

} // namespace

TEST(CommentPlaceholders, FillEachTransactionOrNameTheWrongPiece) {
    const struct {
        const char* comment;
        const char* odd;   // filled for kOdd; nullptr: refused
        const char* plain; // filled for kPlain
        const char* piece; // the wrong piece named
    } cases[] = {
        {"Thanks {partner}!", "Thanks a&b=c%1d!", "Thanks bob!", ""},
        {"{title} arrived", "Say \"hi\" \u2013 Caf\u00e9 \U0001F600 arrived", "Lamp arrived", ""},
        {"#{item}/{item}", "#12345/12345", "#7/7", ""},
        {"{{partner}} is {partner}", "{partner} is a&b=c%1d", "{partner} is bob", ""},
        {"}}{{ :-{{", "}{ :-{", "}{ :-{", ""},
        {"100%+ A&B=1, no braces", "100%+ A&B=1, no braces", "100%+ A&B=1, no braces", ""},
        {"Hi {Partner}", nullptr, nullptr, "{Partner}"},
        {"Hi {naem}, {partner}", nullptr, nullptr, "{naem}"},
        {"Hi { partner }", nullptr, nullptr, "{ partner }"},
        {"Hi {}", nullptr, nullptr, "{}"},
        {"Thanks {partner", nullptr, nullptr, "{"},
        {"a {b{partner}", nullptr, nullptr, "{"},
        {"smile :-}", nullptr, nullptr, "}"},
        {"{partner}}", nullptr, nullptr, "}"},
    };
    for (const auto& c : cases) {
        const QString comment = QString::fromUtf8(c.comment);
        SCOPED_TRACE(c.comment);
        const PlaceholderProblem problem = CheckPlaceholders(comment);
        EXPECT_EQ(problem.piece, QString::fromUtf8(c.piece));
        if (!c.odd) {
            // The message names the piece; nothing is filled in a wrong comment.
            EXPECT_TRUE(problem.words.Text().contains(problem.piece)) << qPrintable(problem.words.Text());
            EXPECT_EQ(FillComment(comment, kOdd), comment);
            continue;
        }
        EXPECT_TRUE(problem.words.IsEmpty());
        EXPECT_EQ(FillComment(comment, kOdd), QString::fromUtf8(c.odd));
        EXPECT_EQ(FillComment(comment, kPlain), QString::fromUtf8(c.plain));
    }
}

TEST(CommentPlaceholders, AFilledPartnerGoesIntoTheBodyEncodedLikeAnyTypedText) {
    const QString comment = FillComment(QStringLiteral("Thanks {partner}"), kOdd);
    const QByteArray body =
        FeedbackBody({QStringLiteral("me"), "P", kOdd.itemNumber, kOdd.userId, comment, kOdd.transactId});
    EXPECT_TRUE(body.contains("&comment1=Thanks+a%26b%3Dc%251d&")) << body.constData();
}

TEST(CommentLimit, CountsCodePointsOfTheFilledCommentAndAcceptsExactlyTheLimit) {
    EXPECT_EQ(CommentLength(QStringLiteral("Caf\u00e9")), 4);
    EXPECT_EQ(CommentLength(QStringLiteral("\U0001F600!")), 2) << "one character beyond 16 bits";
    EXPECT_EQ(CommentLength(kOdd.title), 17);
    // A placeholder at the limit's edge: 63 characters of text and a title of 17 are 80.
    const QString comment = QString(63, QLatin1Char('x')) + QStringLiteral("{title}");
    const int filled = CommentLength(FillComment(comment, kOdd));
    EXPECT_EQ(filled, 80);
    EXPECT_FALSE(PastLimit(filled, 80));
    EXPECT_TRUE(PastLimit(CommentLength(FillComment(QLatin1Char('x') + comment, kOdd)), 80));
    EXPECT_FALSE(PastLimit(100000, 0)) << "0 is no limit";
    EXPECT_EQ(TooLongWords(93, 80).Source(),
              QStringLiteral("too long for this transaction: 93 of 80 characters"));
}

TEST(CommentLimit, TheCounterCountsForTheSelectedRowOrTheLongestListedOne) {
    TransactionList list;
    list.Append({kPlain, kOdd});
    const QString comment = QStringLiteral("Thanks for {title}!"); // 12 characters and the title
    // The longer title's partner on the never list: a run over the list never posts its comment.
    TransactionList neverOdd;
    neverOdd.Append({kPlain, kOdd});
    neverOdd.SetNeverList(NeverList::Parse(kOdd.userId.toUtf8() + '\n'));
    const struct {
        const char* name;
        const TransactionList* list;
        int row;
        int limit;
        const char* text;
        bool warning;
    } cases[] = {
        {"nothing listed: as written", nullptr, -1, 80, "61 left", false},
        {"the selected row", &list, 0, 80, "64 left", false},
        {"no row selected: the longest", &list, -1, 80, "51 left", false},
        {"past the limit", &list, -1, 28, "-1 left", true},
        {"at the limit", &list, -1, 29, "0 left", false},
        {"no limit", &list, -1, 0, "", false},
        {"the longest left out: never listed", &neverOdd, -1, 28, "12 left", false},
        {"a never-listed row selected", &neverOdd, 1, 28, "-1 left", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PromptRemark remark = CommentRemark(comment, c.limit, c.list, c.row);
        EXPECT_EQ(remark.text, QLatin1String(c.text));
        EXPECT_EQ(remark.warning, c.warning);
    }
    EXPECT_EQ(CommentRemark(QString(), 80, &list).text, QString()) << "nothing typed, nothing counted";
    // Wrong braces show their piece, with or without a limit, and the message as the tip.
    for (const int limit : {80, 0}) {
        const PromptRemark remark = CommentRemark(QStringLiteral("Hi {naem}"), limit, &list);
        EXPECT_EQ(remark.text, QStringLiteral("{naem}?"));
        EXPECT_TRUE(remark.warning);
        EXPECT_TRUE(remark.tip.contains(QStringLiteral("{partner}")));
    }
}
