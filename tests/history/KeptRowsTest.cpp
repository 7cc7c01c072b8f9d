// The rows kept beside the history: they come back whole, go into the history each once (a row
// committed before it was kept is not doubled), and the file is emptied only when all went in.
#include "history/KeptRows.h"
#include "HeldHistory.h"
#include "HistoryFixture.h"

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
        EXPECT_FALSE(refused.reason.isEmpty());
        EXPECT_EQ(KeptRows::Read(kept), rows) << "the file keeps every row until all went in";
    }
    const KeptRows::WrittenIn written = KeptRows::WriteInto(history, kept);
    EXPECT_TRUE(written.reason.isEmpty()) << written.reason.toStdString();
    EXPECT_EQ(written.rows, 2);
    EXPECT_TRUE(KeptRows::Read(kept).isEmpty());
    QList<FeedbackAttempt> inHistory = history.Attempts({});
    std::reverse(inHistory.begin(), inHistory.end()); // newest first
    EXPECT_EQ(inHistory, rows);
    EXPECT_EQ(KeptRows::WriteInto(history, kept).rows, 0);
}

} // namespace
} // namespace tolvam::testing
