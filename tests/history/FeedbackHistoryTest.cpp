// Writing and reading the feedback history: every field back as written, the filters the window and
// the command line use, "left before", several connections, and the file's mode and journal.
#include "HistoryFixture.h"

#include "history/HistoryTexts.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <sys/stat.h>

namespace tolvam::testing {
namespace {

// Runs a FeedbackHistory against a real SQLite file in a temporary folder that each test gets
// anew, writing with Record and reading back through Attempts, Count, Select or LeftBefore.
// Attempt(n) puts n into the partner, item, transaction, title and comment and sets the time to n
// minutes past noon UTC, so a partner name identifies a row. Partners keeps those names in result
// order, which lets one comparison check both membership and order. Record returns an empty text
// on success, hence the comparisons with QString(). Where the stored form matters, a plain
// QSqlQuery on ConnectionName() looks past the class.
QStringList Partners(const QList<FeedbackAttempt>& attempts) {
    QStringList partners;
    for (const FeedbackAttempt& attempt : attempts)
        partners << attempt.partner;
    return partners;
}

using FeedbackHistoryTest = HistoryFolder;

TEST_F(FeedbackHistoryTest, ReadsBackEveryFieldAsWrittenNewestFirst) {
    auto history = OpenHistory();
    // The two outcomes other than Left also carry a failure text, so that field is covered as
    // well.
    QList<FeedbackAttempt> written = {Attempt(1), Attempt(2, FeedbackOutcome::CouldNotBeLeft),
                                      Attempt(3, FeedbackOutcome::RefusedBySite)};
    // Quotes, wildcards, a line break and text beyond Latin-1 go in and out unchanged.
    written[0].title = QStringLiteral("Vase \"Blue\" 100% _new_ it's\nrare \u00e9\u4e2d");
    // Pasted into the SQL, this would close the value list and drop the table. It must come back
    // as plain text in read[2].
    written[0].comment = QStringLiteral("x'); DROP TABLE attempts; --");
    for (const FeedbackAttempt& attempt : written)
        EXPECT_EQ(history->Record(attempt), QString());

    const QList<FeedbackAttempt> read = history->Attempts({});
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0], written[2]);
    EXPECT_EQ(read[1], written[1]);
    EXPECT_EQ(read[2], written[0]);
    // QDateTime's == compares moments whatever their zone, so the comparisons above cannot show
    // that the time comes back in UTC.
    EXPECT_EQ(read[0].time.timeSpec(), Qt::UTC);
}

// Fixed-width UTC text sorts in time order. The since filter binds its limit in the same form, so
// a change of format here would break that comparison.
TEST_F(FeedbackHistoryTest, StoresTheTimeAsIso8601InUtc) {
    auto history = OpenHistory();
    FeedbackAttempt attempt = Attempt(0);
    // 14:30:05.250 at two hours ahead of UTC is 12:30:05.250Z; the milliseconds must survive.
    attempt.time = QDateTime(QDate(2024, 5, 1), QTime(14, 30, 5, 250), Qt::OffsetFromUTC, 2 * 3600);
    ASSERT_EQ(history->Record(attempt), QString());
    QSqlQuery query(QSqlDatabase::database(history->ConnectionName()));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT time FROM attempts")) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("2024-05-01T12:30:05.250Z"));
}

TEST_F(FeedbackHistoryTest, AnAttemptWithoutATimeGetsThePresent) {
    auto history = OpenHistory();
    FeedbackAttempt attempt = Attempt(0);
    // A default QDateTime is invalid, which stands for "no time given".
    attempt.time = QDateTime();
    // A second of slack on either side keeps rounding to stored milliseconds from failing the
    // test.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    ASSERT_EQ(history->Record(attempt), QString());
    const QList<FeedbackAttempt> read = history->Attempts({});
    ASSERT_EQ(read.size(), 1);
    EXPECT_GE(read[0].time, before);
    EXPECT_LE(read[0].time, QDateTime::currentDateTimeUtc().addSecs(1));
}

TEST_F(FeedbackHistoryTest, SinceKeepsTheRowsFromThatTimeOnNewestFirst) {
    auto history = OpenHistory();
    for (int n = 1; n <= 4; ++n)
        ASSERT_EQ(history->Record(Attempt(n)), QString());
    HistoryFilter filter;
    // The limit is inclusive: the row at exactly 12:02 stays and only partner1 at 12:01 drops out.
    filter.since = Attempt(2).time;
    EXPECT_EQ(
        Partners(history->Attempts(filter)),
        (QStringList{QStringLiteral("partner4"), QStringLiteral("partner3"), QStringLiteral("partner2")}));
    // The same moment written in another zone.
    filter.since = Attempt(3).time.toOffsetFromUtc(-5 * 3600);
    // 12:03 UTC is 07:03 at five hours behind. Compared as text without conversion, 07:03 would
    // precede every row and the count would be 4 instead of 2.
    EXPECT_EQ(history->Count(filter), 2);
    // The limit applies after ordering, so of partner4 and partner3 the newer one remains.
    filter.limit = 1;
    EXPECT_EQ(Partners(history->Attempts(filter)), QStringList{QStringLiteral("partner4")});
}

TEST_F(FeedbackHistoryTest, SearchMatchesPartnerItemTitleOrCommentLiterally) {
    auto history = OpenHistory();
    // Bytes beyond ASCII are written as escapes and read with fromUtf8. The literal is split
    // before CLAIR because C is a hex digit and would be taken into the escape.
    const struct {
        const char* partner;
        const char* item;
        const char* title;
        const char* comment;
        const char* user;
    } rows[] = {
        {"alice", "111", "Blue vase", "Great buyer", "seller1"},
        {"bob", "222", "Red lamp 100%", "Fast payment", "seller1"},
        {"carol", "333", "Green_cup", "Thanks, Alice!", "seller1"},
        {"dave", "444", "Old map", "It's perfect", "alice"}, // a user id is not searched
        {"\xc3\xa9mile", "555",
         "\"Blue\" \xc3\x89"
         "CLAIR tin",
         "Merci", "seller1"},
    };
    int n = 0;
    for (const auto& row : rows) {
        FeedbackAttempt attempt = Attempt(++n);
        attempt.partner = QString::fromUtf8(row.partner);
        attempt.itemNumber = QString::fromUtf8(row.item);
        attempt.title = QString::fromUtf8(row.title);
        attempt.comment = QString::fromUtf8(row.comment);
        attempt.userId = QString::fromUtf8(row.user);
        ASSERT_EQ(history->Record(attempt), QString());
    }
    // Searches of one or two characters, such as "%" and "22", take the LIKE path; from three on,
    // such as "n_c", they take the index. Both must treat the text the same way: an unescaped "%"
    // would match all five rows instead of bob's alone.
    const struct {
        const char* search;
        QStringList partners; // newest first
    } cases[] = {
        {"alice", {"carol", "alice"}}, // partner, and a comment naming her
        {"ALICE", {"carol", "alice"}}, // either case
        {"22", {"bob"}},               // item number
        {"lamp", {"bob"}},             // title
        {"payment", {"bob"}},          // comment
        {"100%", {"bob"}},             // a LIKE wildcard is a plain character
        {"%", {"bob"}},
        {"_", {"carol"}},
        {"n_c", {"carol"}},
        {"it's", {"dave"}},
        {"' OR '1'='1", {}},
        {"nobody", {}},
        {"blue", {"\xc3\xa9mile", "alice"}},
        {"\"blue\"", {"\xc3\xa9mile"}}, // quotes are part of the text
        {"\xc3\xa9"
         "clair",
         {"\xc3\xa9mile"}}, // letters beyond ASCII in either case, from three on
        {"\xc3\x89mi", {"\xc3\xa9mile"}},
        {"blue vase", {"alice"}}, // a space is part of the text too
        {"vase blue", {}},
        {"", {"\xc3\xa9mile", "dave", "carol", "bob", "alice"}},
    };
    for (const auto& c : cases) {
        HistoryFilter filter;
        filter.search = QString::fromUtf8(c.search);
        // Attempts and Count run separate statements, so each case checks that their conditions
        // agree.
        EXPECT_EQ(Partners(history->Attempts(filter)), c.partners) << c.search;
        EXPECT_EQ(history->Count(filter), c.partners.size()) << c.search;
    }
}

TEST_F(FeedbackHistoryTest, ASearchFindsRowsWrittenSinceTheLastOneFromAnyConnection) {
    auto window = OpenHistory();
    FeedbackHistory cli(Path());
    ASSERT_EQ(cli.Open().state, FeedbackHistory::OpenState::Opened);
    HistoryFilter filter;
    filter.search = QStringLiteral("Thanks");
    // Searching while the table is empty means the rows below must be picked up by later searches,
    // not by a first build of the index.
    EXPECT_EQ(window->Count(filter), 0);
    // Each round adds one row per connection, window's n and cli's 10 + n, so both must see 2, 4
    // and then 6 matches, including the row the other one wrote.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(window->Record(Attempt(n)), QString());
        ASSERT_EQ(cli.Record(Attempt(10 + n)), QString());
        EXPECT_EQ(window->Count(filter), 2 * n);
        EXPECT_EQ(cli.Attempts(filter).size(), 2 * n);
    }
    // Through the index, which now holds every row.
    QSqlQuery progress(QSqlDatabase::database(window->ConnectionName()));
    // The counts alone could also come from reading the rows directly. That indexed_through has
    // reached the highest id, 6, shows that the index took them in.
    ASSERT_TRUE(progress.exec(QStringLiteral("SELECT indexed_through, (SELECT max(id) FROM attempts) "
                                             "FROM search_progress")) &&
                progress.next());
    EXPECT_EQ(progress.value(0).toInt(), 6);
    EXPECT_EQ(progress.value(1).toInt(), 6);
}

TEST_F(FeedbackHistoryTest, SortsByAnyColumnEitherWay) {
    auto history = OpenHistory();
    // Written in this order, with these times (minutes).
    for (const auto& [partner, minute] :
         {std::pair{"carol", 1}, std::pair{"alice", 3}, std::pair{"bob", 2}}) {
        // Writing order is carol, alice, bob, while time order is carol, bob, alice, so the two
        // sorts cannot be confused.
        FeedbackAttempt attempt = Attempt(minute);
        attempt.partner = QLatin1String(partner);
        ASSERT_EQ(history->Record(attempt), QString());
    }
    HistoryFilter filter;
    // By default in the order of writing, newest first, even where a clock went back.
    EXPECT_EQ(Partners(history->Attempts(filter)),
              (QStringList{QStringLiteral("bob"), QStringLiteral("alice"), QStringLiteral("carol")}));
    filter.sortColumn = HistoryColumn::Time;
    EXPECT_EQ(Partners(history->Attempts(filter)),
              (QStringList{QStringLiteral("alice"), QStringLiteral("bob"), QStringLiteral("carol")}));
    // Partner names run opposite to the times here, so a sort that stayed on time would give the
    // reversed list in both directions.
    filter.sortColumn = HistoryColumn::Partner;
    filter.order = Qt::AscendingOrder;
    EXPECT_EQ(Partners(history->Attempts(filter)),
              (QStringList{QStringLiteral("alice"), QStringLiteral("bob"), QStringLiteral("carol")}));
    filter.order = Qt::DescendingOrder;
    EXPECT_EQ(Partners(history->Attempts(filter)),
              (QStringList{QStringLiteral("carol"), QStringLiteral("bob"), QStringLiteral("alice")}));
}

TEST_F(FeedbackHistoryTest, SelectFeedsAQueryModelTheFilteredRows) {
    auto history = OpenHistory();
    for (int n = 1; n <= 300; ++n)
        ASSERT_EQ(history->Record(Attempt(n)), QString());
    {
        // The model keeps a query open on the history's connection, so it has to go before the
        // history does; this scope sees to that.
        HistoryFilter filter;
        filter.search = QStringLiteral("partner29");
        QSqlQueryModel model;
        // QSqlQueryModel refuses a forward-only query and reports it through lastError, so Select
        // must return one that can move both ways.
        model.setQuery(history->Select(filter));
        ASSERT_FALSE(model.lastError().isValid()) << model.lastError().text().toStdString();
        // With SQLite the model counts only the rows fetched so far; these few fit in its first
        // batch.
        ASSERT_EQ(model.rowCount(), 11); // 29 and 290..299
        EXPECT_EQ(model.columnCount(), kHistoryColumnCount);
        // The enumerators of HistoryColumn serve as column indexes, so their order must match the
        // order of the selected columns.
        EXPECT_EQ(model.index(0, static_cast<int>(HistoryColumn::Partner)).data().toString(),
                  QStringLiteral("partner299"));
        // The model reads rows back and forth.
        EXPECT_EQ(model.index(10, static_cast<int>(HistoryColumn::Partner)).data().toString(),
                  QStringLiteral("partner29"));
        // The outcome is stored as a word, not as the enumerator's number.
        EXPECT_EQ(model.index(0, static_cast<int>(HistoryColumn::Outcome)).data().toString(),
                  QStringLiteral("left"));
    }
}

TEST_F(FeedbackHistoryTest, LeftBeforeFindsTheLatestLeftFeedbackOfThisUserOnly) {
    auto history = OpenHistory();
    FeedbackAttempt first = Attempt(1);
    FeedbackAttempt again = Attempt(5);
    // Same user, item and transaction as the first attempt but four minutes later, so both rows
    // answer the same question.
    again.itemNumber = first.itemNumber;
    again.transactionId = first.transactionId;
    again.comment = QStringLiteral("Second time");
    FeedbackAttempt failedLater = again;
    // The newest row for this transaction is a failure at 12:06; it must not hide the feedback
    // left at 12:05.
    failedLater.time = again.time.addSecs(60);
    failedLater.outcome = FeedbackOutcome::CouldNotBeLeft;
    FeedbackAttempt refused = Attempt(2, FeedbackOutcome::RefusedBySite);
    // The later success is written before the earlier one, so picking the last row written would
    // wrongly return 12:01.
    for (const FeedbackAttempt& attempt : {again, first, failedLater, refused})
        ASSERT_EQ(history->Record(attempt), QString());

    const std::optional<EarlierFeedback> found =
        history->LeftBefore(first.userId, first.itemNumber, first.transactionId);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->time, again.time);
    EXPECT_EQ(found->comment, QStringLiteral("Second time"));

    // The first three cases each change one of the three keys, which shows that all of them must
    // match.
    const struct {
        QString user, item, transaction;
    } notLeft[] = {
        {QStringLiteral("someone else"), first.itemNumber, first.transactionId},
        {first.userId, first.itemNumber, QStringLiteral("T999")},
        {first.userId, QStringLiteral("999"), first.transactionId},
        {refused.userId, refused.itemNumber, refused.transactionId}, // never left, only tried
    };
    for (const auto& c : notLeft)
        EXPECT_FALSE(history->LeftBefore(c.user, c.item, c.transaction).has_value())
            << c.transaction.toStdString();
}

TEST_F(FeedbackHistoryTest, SeveralConnectionsInOneProcessShareTheFile) {
    auto window = OpenHistory();
    // Held by pointer so that it can be closed in the middle of the test.
    auto second = std::make_unique<FeedbackHistory>(Path());
    ASSERT_EQ(second->Open().state, FeedbackHistory::OpenState::Opened);
    // Qt replaces a connection when another is added under the same name, so two histories sharing
    // a name would break each other.
    EXPECT_NE(window->ConnectionName(), second->ConnectionName());

    ASSERT_EQ(window->Record(Attempt(1)), QString());
    ASSERT_EQ(second->Record(Attempt(2)), QString());
    EXPECT_EQ(window->Count({}), 2);
    EXPECT_EQ(second->Count({}), 2);

    // Copied now, because the object is gone when the name is looked up.
    const QString goneName = second->ConnectionName();
    second.reset();
    EXPECT_FALSE(QSqlDatabase::contains(goneName));
    // Closing one history must leave the other's connection working.
    EXPECT_EQ(window->Record(Attempt(3)), QString());
    EXPECT_EQ(window->Count({}), 3);
}

TEST_F(FeedbackHistoryTest, TheFileAndItsJournalAreOwnerOnlyInWalMode) {
    // With this mask a new file would normally get 0644, so 0600 can only come from the history
    // itself. The mask belongs to the whole process and is put back at the end.
    const mode_t previous = ::umask(022);
    auto history = OpenHistory();
    ASSERT_EQ(history->Record(Attempt(1)), QString());
    // SQLite normally removes both side files when the last connection closes, so they are checked
    // while the history is open.
    for (const QString& file : {Path(), Path() + QStringLiteral("-wal"), Path() + QStringLiteral("-shm")}) {
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_EQ(PosixMode(file), 0600u) << file.toStdString();
    }
    QSqlQuery query(QSqlDatabase::database(history->ConnectionName()));
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("wal"));
    // The busy timeout belongs to a connection, not to the file, so it has to be asked for on the
    // history's own.
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA busy_timeout")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), FeedbackHistory::kBusyTimeoutMs);
    ::umask(previous);
}

TEST_F(FeedbackHistoryTest, AnExistingFileReadableByOthersIsNarrowed) {
    {
        // The scope closes the history, so the next one meets an existing file with the wider
        // mode.
        auto history = OpenHistory();
        ASSERT_EQ(history->Record(Attempt(1)), QString());
    }
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0644), 0);
    auto history = OpenHistory();
    EXPECT_EQ(PosixMode(Path()), 0600u);
    // The row is still there: the mode was changed on the same file, not by starting a new one.
    EXPECT_EQ(history->Count({}), 1);
}

TEST_F(FeedbackHistoryTest, NothingIsReadOrWrittenBeforeOpen) {
    // Built directly, since OpenHistory would open it.
    FeedbackHistory history(Path());
    EXPECT_FALSE(history.Record(Attempt(1)).isEmpty());
    EXPECT_TRUE(history.Attempts({}).isEmpty());
    // -1 means that counting failed, as distinct from 0 for an empty history.
    EXPECT_EQ(history.Count({}), -1);
    // Neither the constructor nor the refused calls may create the file.
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

} // namespace
} // namespace tolvam::testing
