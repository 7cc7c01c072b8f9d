#include "HistoryFixture.h"
#include "core/BackgroundWrites.h"
#include "history/HistoryWriter.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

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
    static QStringList PartnersUpTo(int count) {
        QStringList partners;
        for (int n = 1; n <= count; ++n)
            partners << Attempt(n).partner;
        return partners;
    }

    // Sets the file up, as the program does before any row is written.
    std::unique_ptr<FeedbackHistory> history = OpenHistory();
};

} // namespace

TEST_F(BackgroundRows, AreAllWrittenInTheOrderTheyWereHandedOver) {
    {
        HistoryWriter writer(Path());
        for (int n = 1; n <= 150; ++n)
            writer.Record(Attempt(n));
        writer.Wait();
        EXPECT_EQ(Partners(), PartnersUpTo(150));
        // Destroying the writer writes whatever is still handed over.
        for (int n = 151; n <= 200; ++n)
            writer.Record(Attempt(n));
    }
    EXPECT_EQ(Partners(), PartnersUpTo(200));
}

TEST_F(BackgroundRows, AreWrittenBeforeTheProgramEndsAtOnce) {
    HistoryWriter writer(Path());
    for (int n = 1; n <= 100; ++n)
        writer.Record(Attempt(n));
    // What ending the program at once does before it ends, with the writer still alive.
    BackgroundWrites::FinishAll();
    EXPECT_EQ(Partners(), PartnersUpTo(100));
}

TEST_F(BackgroundRows, ARowThatCannotBeWrittenIsToldOnceAndTheOthersAreWritten) {
    QSqlQuery query(QSqlDatabase::database(history->ConnectionName()));
    ASSERT_TRUE(query.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempts WHEN "
                       "NEW.partner = 'partner3' BEGIN SELECT RAISE(ABORT, 'refused here'); END")));
    HistoryWriter writer(Path());
    for (int n = 1; n <= 5; ++n)
        writer.Record(Attempt(n));
    writer.Wait();
    EXPECT_TRUE(writer.TakeFailure().contains(QStringLiteral("refused here")));
    EXPECT_TRUE(writer.TakeFailure().isEmpty());
    EXPECT_EQ(Partners(), QStringList({"partner1", "partner2", "partner4", "partner5"}));
}
