// The rows kept beside the history: they come back whole, go into the history each once (a row
// committed before it was kept is not doubled), the file is emptied only when all went in, and while
// they wait they count as left before.
#include "history/KeptRows.h"
#include "HeldHistory.h"
#include "HistoryFixture.h"
#include "core/TransactionList.h"
#include "history/RunHistory.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace tolvam::testing {
namespace {

TEST(KeptRows, AreWrittenInOnceAndTheFileEmptiedOnlyWhenTheHistoryTookThemAll) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString historyPath = dir.filePath(QStringLiteral("history.sqlite"));
    const QString kept = KeptRows::PathBeside(historyPath);
    FeedbackHistory history(historyPath);
    ASSERT_EQ(history.Open().state, FeedbackHistory::OpenState::Opened);
    // The first row was committed and then kept as well (the end came before its commit was known).
    ASSERT_TRUE(history.Record(Attempt(1)).isEmpty());
    const QList<FeedbackAttempt> rows = {Attempt(1), Attempt(2, FeedbackOutcome::CouldNotBeLeft), Attempt(3)};
    ASSERT_TRUE(KeptRows::Append(kept, rows.mid(0, 2)));
    ASSERT_TRUE(KeptRows::Append(kept, rows.mid(2)));
    EXPECT_EQ(PosixMode(kept), 0600u);
    EXPECT_EQ(KeptRows::Read(kept), rows);

    {
        HeldHistory held(historyPath);
        ASSERT_TRUE(held.Holding());
        history.SetBusyTimeout(100);
        const KeptRows::WrittenIn refused = KeptRows::WriteInto(history, kept);
        EXPECT_FALSE(refused.reason.IsEmpty());
        EXPECT_EQ(KeptRows::Read(kept), rows) << "the file keeps every row until all went in";
    }
    const KeptRows::WrittenIn written = KeptRows::WriteInto(history, kept);
    EXPECT_TRUE(written.reason.IsEmpty()) << written.reason.Source().toStdString();
    EXPECT_EQ(written.rows, 2);
    EXPECT_TRUE(KeptRows::Read(kept).isEmpty());
    QList<FeedbackAttempt> inHistory = history.Attempts({});
    std::reverse(inHistory.begin(), inHistory.end()); // newest first
    EXPECT_EQ(inHistory, rows);
    EXPECT_EQ(KeptRows::WriteInto(history, kept).rows, 0);
}

// A run while another program holds the history: what the earlier run kept beside it was left all the
// same, and is marked as the history's own rows are (the latest of either), for the user who left it.
TEST(KeptRows, CountAsLeftBeforeWhileTheHistoryIsHeld) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString historyPath = dir.filePath(QStringLiteral("history.sqlite"));
    RunHistory run(historyPath);
    ASSERT_EQ(run.Open().state, FeedbackHistory::OpenState::Opened);
    ASSERT_TRUE(run.Store().Record(Attempt(1)).isEmpty());
    FeedbackAttempt again = Attempt(1);
    again.time = again.time.addDays(1);
    again.comment = QStringLiteral("Kept later");
    FeedbackAttempt otherUser = Attempt(4);
    otherUser.userId = QStringLiteral("seller2");
    ASSERT_TRUE(KeptRows::Append(
        run.KeptFile(), {again, Attempt(2), Attempt(3, FeedbackOutcome::CouldNotBeLeft), otherUser}));

    std::vector<TransactionRow> rows;
    for (int n = 1; n <= 5; ++n)
        rows.push_back({QStringLiteral("Seller"), Attempt(n).partner, Attempt(n).title, Attempt(n).itemNumber,
                        QString(), Attempt(n).transactionId});
    TransactionList list;
    list.Append(rows);
    HeldHistory held(historyPath);
    ASSERT_TRUE(held.Holding());
    EXPECT_EQ(run.MarkLeftBefore(list, QStringLiteral("seller1")), 2);
    EXPECT_EQ(list.RowLeftBeforeComment(0), QStringLiteral("Kept later"));
    EXPECT_EQ(list.RowLeftBeforeComment(1), Attempt(2).comment);
    for (const int row : {2, 3, 4})
        EXPECT_TRUE(list.RowLeftBeforeDate(row).isEmpty()) << row;
}

} // namespace
} // namespace tolvam::testing
