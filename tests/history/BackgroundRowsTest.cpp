#include "../support/HeldHistory.h"
#include "HistoryFixture.h"
#include "core/BackgroundWrites.h"
#include "core/OperationHost.h"
#include "core/TransactionList.h"
#include "history/HistoryWriter.h"
#include "history/RunHistory.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <thread>

using namespace tolvam;
using namespace tolvam::testing;
using namespace std::chrono_literals;

namespace {

Deadline In(std::chrono::milliseconds wait) {
    return std::chrono::steady_clock::now() + wait;
}

class BackgroundRows : public HistoryFolder {
protected:
    QStringList Partners() const {
        QStringList partners;
        HistoryFilter oldestFirst;
        oldestFirst.order = Qt::AscendingOrder;
        for (const FeedbackAttempt& attempt : history->Attempts(oldestFirst))
            partners << attempt.partner;
        return partners;
    }
    static QStringList PartnersUpTo(int count, int from = 1) {
        QStringList partners;
        for (int n = from; n <= count; ++n)
            partners << Attempt(n).partner;
        return partners;
    }

    // Sets the file up, as the program does before any row is written.
    std::unique_ptr<FeedbackHistory> history = OpenHistory();
};

} // namespace

TEST(BackgroundWriter, WritesInOrderAndALatestWriteReplacesTheOneWaitingBeforeIt) {
    QStringList done;
    std::atomic<bool> release{false};
    {
        BackgroundWriter writer;
        // The first write holds the thread until released, so that the others wait behind it.
        writer.Post([&](const std::atomic<bool>&) {
            while (!release)
                std::this_thread::sleep_for(1ms);
            done << QStringLiteral("first");
        });
        writer.Post([&](const std::atomic<bool>&) { done << QStringLiteral("second"); });
        for (const char* content : {"old", "older is gone", "latest"})
            writer.PostLatest(
                [&done, text = QString::fromLatin1(content)](const std::atomic<bool>&) { done << text; });
        writer.Post([&](const std::atomic<bool>&) { done << QStringLiteral("last"); });
        release = true;
        EXPECT_TRUE(writer.Finish(In(5000ms)));
    }
    EXPECT_EQ(done, QStringList({"first", "second", "latest", "last"}));
}

// A write that waits for something that does not come is given up at the deadline: the wait ends
// there, and the writer writes as usual afterwards.
TEST(BackgroundWriter, AFinishEndsByItsDeadlineAndTheWriterGoesOnAfterwards) {
    BackgroundWriter writer;
    std::atomic<int> stuckEnded{0};
    std::atomic<int> skipped{0};
    writer.Post([&](const std::atomic<bool>& givenUp) {
        while (!givenUp)
            std::this_thread::sleep_for(5ms);
        ++stuckEnded;
    });
    writer.Post([&](const std::atomic<bool>& givenUp) { skipped += givenUp ? 1 : 0; });
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(writer.Finish(In(600ms)));
    EXPECT_LT(took.elapsed(), 1500);
    EXPECT_EQ(stuckEnded, 1);
    EXPECT_EQ(skipped, 1) << "the write queued behind it saw that it was given up";

    bool givenUpLater = true;
    writer.Post([&](const std::atomic<bool>& givenUp) { givenUpLater = givenUp; });
    EXPECT_TRUE(writer.Finish(In(2000ms)));
    EXPECT_FALSE(givenUpLater);
}

TEST_F(BackgroundRows, AreAllWrittenInTheOrderTheyWereHandedOver) {
    {
        HistoryWriter writer(Path());
        for (int n = 1; n <= 150; ++n)
            writer.Record(Attempt(n));
        EXPECT_TRUE(writer.Finish(In(10000ms)));
        EXPECT_EQ(Partners(), PartnersUpTo(150));
        // Destroying the writer writes whatever is still handed over.
        for (int n = 151; n <= 200; ++n)
            writer.Record(Attempt(n));
    }
    EXPECT_EQ(Partners(), PartnersUpTo(200));
}

TEST_F(BackgroundRows, AreWrittenBeforeTheProgramEndsAtOnce) {
    RunHistory run(Path());
    ASSERT_EQ(run.Open().state, FeedbackHistory::OpenState::Opened);
    const TransactionRow transaction;
    for (int n = 1; n <= 100; ++n)
        run.RecordPost(transaction, QStringLiteral("seller1"), QString(),
                       PostResult{Outcome::Left, false, {}});
    // What ending the program at once does before it ends, with the history still alive.
    BackgroundWrites::FinishAll();
    EXPECT_EQ(history->Count(HistoryFilter()), 100);
}

TEST_F(BackgroundRows, ARowThatCannotBeWrittenIsKeptWithItsReasonAndTheOthersAreWritten) {
    QSqlQuery query(QSqlDatabase::database(history->ConnectionName()));
    ASSERT_TRUE(query.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempts WHEN "
                       "NEW.partner = 'partner3' BEGIN SELECT RAISE(ABORT, 'refused here'); END")));
    HistoryWriter writer(Path());
    for (int n = 1; n <= 5; ++n)
        writer.Record(Attempt(n));
    EXPECT_TRUE(writer.Finish(In(10000ms)));
    const HistoryWriter::Unwritten unwritten = writer.TakeUnwritten();
    EXPECT_TRUE(unwritten.reason.Source().contains(QStringLiteral("refused here")));
    ASSERT_EQ(unwritten.rows.size(), 1);
    EXPECT_EQ(unwritten.rows[0], Attempt(3));
    EXPECT_TRUE(writer.TakeUnwritten().rows.isEmpty()) << "taken once";
    EXPECT_EQ(Partners(), QStringList({"partner1", "partner2", "partner4", "partner5"}));
}

// Another program holds the file: the rows are given up by the deadline, not each after SQLite's
// busy time-out, and are all kept for the user; once the file is free again, rows are written.
TEST_F(BackgroundRows, RowsForAHeldFileAreGivenUpByTheDeadlineAndKept) {
    HistoryWriter writer(Path());
    {
        HeldHistory held(Path());
        ASSERT_TRUE(held.Holding());
        for (int n = 1; n <= 20; ++n)
            writer.Record(Attempt(n));
        QElapsedTimer took;
        took.start();
        EXPECT_FALSE(writer.Finish(In(2000ms)));
        EXPECT_LT(took.elapsed(), 2500);
    }
    const HistoryWriter::Unwritten unwritten = writer.TakeUnwritten();
    EXPECT_TRUE(unwritten.reason.Source().contains(QStringLiteral("locked")))
        << unwritten.reason.Source().toStdString();
    ASSERT_EQ(unwritten.rows.size(), 20);
    EXPECT_EQ(unwritten.rows.front(), Attempt(1));
    EXPECT_EQ(unwritten.rows.back(), Attempt(20));

    writer.Record(Attempt(21));
    EXPECT_TRUE(writer.Finish(In(10000ms)));
    EXPECT_TRUE(writer.TakeUnwritten().rows.isEmpty());
    EXPECT_EQ(Partners(), PartnersUpTo(21, 21));
}
