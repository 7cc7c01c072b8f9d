// The feedback post's body, the report block and the random choice of a comment.
#include "submission/FeedbackBody.h"
#include "core/OperationHost.h"
#include "core/TransactionRow.h"
#include "submission/FeedbackReport.h"
#include "submission/RandomPick.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace tolvam;

namespace {

// Comparing the whole body fixes the order of the fields as well as their encoding. Only six
// values vary; confirm1=0 and which1=positive are the same in each case.
TEST(FeedbackBody, HoldsTheFieldsInTheSitesOrderWithEveryValueFormEncoded) {
    struct Case {
        const char* name;
        FeedbackFields fields;
        QByteArray body;
    };
    const Case cases[] = {
        {"plain values",
         {"buyer1", ".Tok3n", "1234567890", "partner_9", "Great", "555000111"},
         "MfcISAPICommand=LeaveMultipleFeedback&userid=buyer1&pass=.Tok3n&confirm1=0&i1=1234567890"
         "&ouser1=partner_9&which1=positive&comment1=Great&transactid1=555000111"},
        {"spaces become plus signs",
         {"u", "p", "1", "o", "Great buyer, fast payment!", "2"},
         "MfcISAPICommand=LeaveMultipleFeedback&userid=u&pass=p&confirm1=0&i1=1&ouser1=o&which1=positive"
         "&comment1=Great+buyer%2C+fast+payment%21&transactid1=2"},
        {"one space is not blank",
         {"u", "p", "1", "o", " ", "2"},
         "MfcISAPICommand=LeaveMultipleFeedback&userid=u&pass=p&confirm1=0&i1=1&ouser1=o&which1=positive"
         "&comment1=+&transactid1=2"},
        {"characters that would split the body arrive as typed",
         {"me&you", "a=b", "1", "x+y", "100%+ A&B=1", "2"},
         "MfcISAPICommand=LeaveMultipleFeedback&userid=me%26you&pass=a%3Db&confirm1=0&i1=1&ouser1=x%2By"
         "&which1=positive&comment1=100%25%2B+A%26B%3D1&transactid1=2"},
        {"Windows-1252 bytes",
         {"u", "p", "1", "o", QStringLiteral("Caf\u00e9 \u20ac"), "2"},
         "MfcISAPICommand=LeaveMultipleFeedback&userid=u&pass=p&confirm1=0&i1=1&ouser1=o&which1=positive"
         "&comment1=Caf%E9+%80&transactid1=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FeedbackBody(c.fields), c.body);
    }
}

TEST(FeedbackBody, APassTokenOfAnyBytesIsPostedByteForByte) {
    QByteArray token;
    // Covers each byte value from 1 to 255, including "&", "=", "+" and "%", which have a meaning
    // of their own in a form body.
    for (int byte = 1; byte < 256; ++byte)
        token.append(char(byte));
    FeedbackFields fields{"u", token, "1", "o", "c", "2"};
    const QByteArray body = FeedbackBody(fields);
    // The 6 is the length of "&pass=", so the slice starts at the value.
    const QByteArray pass = body.mid(body.indexOf("&pass=") + 6);
    // Cutting at the next "&" works only if the token's own one was encoded. Plus signs are turned
    // into spaces before the percent codes are decoded; the other way round, a decoded %2B would
    // become a space too.
    EXPECT_EQ(QByteArray::fromPercentEncoding(pass.left(pass.indexOf('&')).replace('+', ' ')), token);
}

TEST(FeedbackReport, ABlockIsThreeLinesEndedByCrLf) {
    // The kind of block changes only the first line; the comment and the row of asterisks stay the
    // same.
    EXPECT_EQ(ReportBlock("partner", "Great buyer, fast payment!", BlockKind::Left),
              QStringLiteral("partner has been left:\r\nGreat buyer, fast payment!\r\n"
                             "**************************\r\n"));
    EXPECT_EQ(ReportBlock("partner", "A", BlockKind::NotLeft),
              QStringLiteral("partner could not be left:\r\nA\r\n**************************\r\n"));
    EXPECT_EQ(ReportBlock("partner", "A", BlockKind::AlreadyLeft),
              QStringLiteral("partner already left; the site refused it again:\r\nA\r\n"
                             "**************************\r\n"));
}

TEST(FeedbackReport, TheSummaryNamesOnlyTheCountsThatApply) {
    struct Case {
        FeedbackCounts counts;
        const char* summary;
    };
    // The first two counts appear even at 0, while the others are left out when they are 0 or, for
    // the fifth, not set. So {2, 0, 1, 1, 5} reads 2 left, 0 failed, 1 refused, 1 skipped, 5 not
    // attempted.
    const Case cases[] = {
        {{7, 1, 0, 0, std::nullopt}, "7 left, 1 could not be left."},
        {{0, 0, 0, 3, std::nullopt}, "0 left, 0 could not be left, 3 skipped as left before."},
        {{2, 0, 1, 1, 5},
         "2 left, 0 could not be left, 1 refused as already left, 1 skipped as left before, "
         "5 not attempted."},
        {{1, 0, 0, 1, std::nullopt, 0, 2},
         "1 left, 0 could not be left, 1 skipped as left before, 2 skipped (never list)."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SummaryLine(c.counts), QString::fromLatin1(c.summary));
}

// Yields the given numbers in turn, then the last one again and again.
UniformSource Sequence(std::vector<double> numbers) {
    // The position is held through a shared pointer, so copies of the returned function go on from
    // the same place instead of each starting over.
    auto next = std::make_shared<std::size_t>(0);
    return [numbers, next] {
        // The list must hold at least one number: with none, size() - 1 wraps round and the index
        // is out of range.
        const double r = numbers[std::min(*next, numbers.size() - 1)];
        ++*next;
        return r;
    };
}

TEST(RandomPick, DrawsFloorOfRTimesNAndDrawsAgainOnTheLastPick) {
    struct Case {
        const char* name;
        int count;
        // -1 means that nothing has been drawn yet, so no result counts as a repeat.
        std::int32_t lastPick;
        std::vector<double> numbers;
        int drawn;
    };
    // Traced for a last pick of 1 among 3: 0.5 gives floor(1.5) = 1 twice and is drawn again, then
    // 0.9 gives floor(2.7) = 2. A single comment has to be allowed to repeat, or the drawing would
    // never end. With 1.0 and 4 comments the product is 4, which is held at index 3.
    const Case cases[] = {
        {"first draw of a run", 3, -1, {0.0}, 0},
        {"floor of r times n", 3, -1, {0.99}, 2},
        {"just below a third", 3, -1, {0.3333}, 0},
        {"the last pick is drawn again", 3, 1, {0.5, 0.5, 0.9}, 2},
        {"one comment repeats", 1, 0, {0.7}, 0},
        {"a number of 1.0 stays inside the list", 4, -1, {1.0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the draw writes its result back through this argument and the case is
        // const.
        std::int32_t lastPick = c.lastPick;
        EXPECT_EQ(DrawComment(c.count, lastPick, Sequence(c.numbers)), c.drawn);
        EXPECT_EQ(lastPick, c.drawn);
    }
}

TEST(RandomPick, DrawsForARowAmongTheEntriesThatFitItOnceFilled) {
    TransactionRow transaction;
    transaction.title = QStringLiteral("Twelve chars");
    const QStringList comments{QStringLiteral("Thanks for {title}"), QStringLiteral("Ok"),
                               QStringLiteral("A fine {title}!"), QStringLiteral("Good")};
    struct Case {
        const char* name;
        int limit;
        std::int32_t lastPick;
        std::vector<double> numbers;
        int drawn;
    };
    // With the 12-character title filled in, the entries are 23, 2, 20 and 4 long. At a limit of
    // 16 only entries 1 and 3 fit: 0.0 picks entry 1, and if that was the last pick, 0.6 gives
    // floor(1.2) = 1, the second that fits, entry 3. The result is an index into the full list,
    // not into the fitting ones.
    const Case cases[] = {
        {"no limit: as DrawComment", 0, -1, {0.99}, 3},
        {"every entry fits: as DrawComment", 30, 1, {0.3, 0.3, 0.0}, 0},
        {"the long ones are left out", 16, -1, {0.0, 0.6}, 1},
        {"the last pick among the fitting is drawn again", 16, 1, {0.0, 0.6}, 3},
        {"one fits: it repeats", 3, 1, {0.9}, 1},
        {"none fits: drawn among all", 1, 2, {0.5, 0.0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t lastPick = c.lastPick;
        EXPECT_EQ(DrawCommentFor(comments, transaction, c.limit, lastPick, Sequence(c.numbers)), c.drawn);
        EXPECT_EQ(lastPick, c.drawn);
    }
}

// The seed differs from run to run, so only properties are checked, not exact values. With 300
// draws, missing one of three comments by chance is practically impossible.
TEST(RandomPick, TheClockSeededGeneratorNeverRepeatsInARowAndReachesEveryComment) {
    const UniformSource uniform = ClockSeededUniform();
    std::int32_t lastPick = -1;
    QSet<int> seen;
    for (int i = 0; i < 300; ++i) {
        // Saved first because DrawComment overwrites lastPick with the new result.
        const std::int32_t before = lastPick;
        const int drawn = DrawComment(3, lastPick, uniform);
        ASSERT_NE(drawn, before);
        ASSERT_GE(drawn, 0);
        ASSERT_LT(drawn, 3);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen.size(), 3);
}

} // namespace
