// The history's faults: a file that is not a database, a history that cannot be written, and two
// programs writing at once.
#include "HistoryFixture.h"

#include "TestHelpers.h"
#include "history/HistoryFile.h"
#include "history/HistoryTexts.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <unistd.h>

namespace tolvam::testing {
using tolvam::testing::ReadFile;

namespace {

QByteArray RandomBytes(int size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(19);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

using HistoryFaultsTest = HistoryFolder;

TEST_F(HistoryFaultsTest, AFileThatIsNotADatabaseIsSetAsideAndANewOneStarted) {
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray staleJournal; // a "-wal" left beside it, empty for none
    } cases[] = {
        {"random bytes", RandomBytes(4096), {}},
        {"a short text", QByteArrayLiteral("not a database\n"), {}},
        {"random bytes with a journal", RandomBytes(8192), RandomBytes(4096)},
        // SQLite's own check finds what the header does not show.
        {"a database header over random bytes", QByteArray("SQLite format 3", 16) + RandomBytes(4080), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.sqlite"));
        ASSERT_TRUE(WriteFile(path, c.bytes));
        if (!c.staleJournal.isEmpty()) {
            ASSERT_TRUE(WriteFile(path + QStringLiteral("-wal"), c.staleJournal));
        }
        const QString today = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd"));

        FeedbackHistory history(path);
        const FeedbackHistory::OpenResult opened = history.Open();
        ASSERT_EQ(opened.state, FeedbackHistory::OpenState::StartedAfresh) << opened.message.toStdString();
        EXPECT_TRUE(QFileInfo(opened.setAsidePath)
                        .fileName()
                        .startsWith(QStringLiteral("history.sqlite.broken-") + today))
            << opened.setAsidePath.toStdString();
        EXPECT_EQ(QFileInfo(opened.setAsidePath).absolutePath(), QFileInfo(path).absolutePath());
        EXPECT_EQ(ReadFile(opened.setAsidePath), c.bytes);
        if (!c.staleJournal.isEmpty()) {
            EXPECT_EQ(ReadFile(opened.setAsidePath + QStringLiteral("-wal")), c.staleJournal);
        }
        EXPECT_EQ(opened.message, HistoryTexts::kSetAside.arg(path, opened.setAsidePath));

        EXPECT_EQ(history.Record(Attempt(1)), QString());
        EXPECT_EQ(history.Attempts({}), QList<FeedbackAttempt>{Attempt(1)});
        EXPECT_EQ(PosixMode(path), 0600u);
    }
}

TEST_F(HistoryFaultsTest, SettingAsideNeverReplacesAnEarlierBrokenFile) {
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 34, 56), Qt::UTC);
    QStringList names;
    for (const char* bytes : {"first", "second"}) {
        ASSERT_TRUE(WriteFile(Path(), bytes));
        names << HistoryFile::SetAside(Path(), now);
    }
    EXPECT_EQ(names, (QStringList{Path(QStringLiteral("history.sqlite.broken-20240501T123456Z")),
                                  Path(QStringLiteral("history.sqlite.broken-20240501T123456Z-2"))}));
    EXPECT_EQ(ReadFile(names[0]), "first");
    EXPECT_EQ(ReadFile(names[1]), "second");
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

// Every way of not being able to write: the reason comes back as text, nothing throws, and reading
// what there is still works.
TEST_F(HistoryFaultsTest, AHistoryThatCannotBeWrittenReturnsTheReason) {
    // Where nothing can be created: under a plain file, and in a folder without write permission (for
    // root, who may write anywhere, a file system that takes no new files).
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("plain-file")), "x"));
    const QString readOnlyFolder =
        ::geteuid() == 0 ? QStringLiteral("/proc") : Path(QStringLiteral("read-only"));
    if (::geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(readOnlyFolder));
        ASSERT_TRUE(QFile::setPermissions(readOnlyFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    for (const QString& path : {Path(QStringLiteral("plain-file/history.sqlite")),
                                QDir(readOnlyFolder).filePath(QStringLiteral("history.sqlite"))}) {
        SCOPED_TRACE(path.toStdString());
        FeedbackHistory history(path);
        const FeedbackHistory::OpenResult opened = history.Open();
        EXPECT_EQ(opened.state, FeedbackHistory::OpenState::Unavailable);
        EXPECT_FALSE(opened.message.isEmpty());
        EXPECT_EQ(history.Record(Attempt(1)), opened.message);
        EXPECT_TRUE(history.Attempts({}).isEmpty());
        EXPECT_EQ(history.Count({}), -1);
        EXPECT_FALSE(
            history.LeftBefore(QStringLiteral("seller1"), QStringLiteral("10001"), QStringLiteral("T1")));
    }
    QFile::setPermissions(readOnlyFolder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(HistoryFaultsTest, AFullDiskFailsTheWriteWithItsReasonAndKeepsTheRows) {
    auto history = OpenHistory();
    ASSERT_EQ(history->Record(Attempt(0)), QString());
    // The file may grow no further: what a full disk looks like to SQLite.
    QSqlQuery limit(QSqlDatabase::database(history->ConnectionName()));
    ASSERT_TRUE(limit.exec(QStringLiteral("PRAGMA page_count")) && limit.next());
    const int pages = limit.value(0).toInt();
    ASSERT_TRUE(limit.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    limit.finish();

    QString failure;
    int written = 1;
    while (failure.isEmpty() && written < 10000) {
        failure = history->Record(Attempt(written));
        if (failure.isEmpty())
            ++written;
    }
    EXPECT_EQ(HistoryTexts::kWriteFailed.arg(failure),
              QStringLiteral("The feedback history could not be written: database or disk is full."));
    EXPECT_EQ(history->Count({}), written);
    // The next post tries again and gets the same answer, not an exception.
    EXPECT_EQ(history->Record(Attempt(written + 1)), failure);
    // A search whose index cannot take in the new rows reads the rows instead.
    HistoryFilter filter;
    filter.search = QStringLiteral("Thanks");
    EXPECT_EQ(history->Count(filter), written);
    EXPECT_EQ(history->Attempts(filter).size(), written);
}

TEST_F(HistoryFaultsTest, TwoProcessesWriting500RowsEachLoseNothing) {
    const QString go = Path(QStringLiteral("go"));
    QProcess writers[2];
    const QString tags[2] = {QStringLiteral("window"), QStringLiteral("cli")};
    for (int i = 0; i < 2; ++i) {
        writers[i].start(QStringLiteral(TOLVAM_HISTORY_WRITER), {Path(), tags[i], QStringLiteral("500"), go});
        ASSERT_TRUE(writers[i].waitForStarted(10000)) << writers[i].errorString().toStdString();
    }
    // Both have opened the file (a new one, built by whichever came first) before either writes.
    for (QProcess& writer : writers) {
        while (!writer.canReadLine() && writer.state() == QProcess::Running)
            writer.waitForReadyRead(100);
        ASSERT_EQ(writer.readLine().trimmed(), "ready") << writer.readAllStandardError().toStdString();
    }
    ASSERT_TRUE(WriteFile(go, "go"));
    for (QProcess& writer : writers) {
        ASSERT_TRUE(writer.waitForFinished(60000));
        EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }

    auto history = OpenHistory();
    const QList<FeedbackAttempt> rows = history->Attempts({});
    EXPECT_EQ(rows.size(), 1000);
    QSet<QString> distinct;
    for (const FeedbackAttempt& row : rows)
        distinct.insert(row.partner + QLatin1Char('/') + row.itemNumber);
    EXPECT_EQ(distinct.size(), 1000);
    for (const QString& tag : tags) {
        HistoryFilter filter;
        filter.search = tag;
        EXPECT_EQ(history->Count(filter), 500) << tag.toStdString();
    }
}

// The window keeps the file open twice (its own connection and its writer's) while the command line
// opens and closes it: what the window writes after that is in the file for every program to read,
// not in a write-ahead log the other program deleted on closing.
TEST_F(HistoryFaultsTest, AFileTheProgramHasOpenTwiceKeepsItsRowsWhileAnotherProgramOpensAndClosesIt) {
    auto window = OpenHistory();
    FeedbackHistory writer(Path());
    ASSERT_EQ(writer.Open().state, FeedbackHistory::OpenState::Opened);
    const QString go = Path(QStringLiteral("go"));
    ASSERT_TRUE(WriteFile(go, "go"));
    QProcess other;
    other.start(QStringLiteral(TOLVAM_HISTORY_WRITER),
                {Path(), QStringLiteral("cli"), QStringLiteral("1"), go});
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    FeedbackAttempt attempt;
    attempt.userId = QStringLiteral("seller1");
    attempt.partner = QStringLiteral("window");
    attempt.itemNumber = QStringLiteral("1");
    attempt.transactionId = QStringLiteral("T1");
    EXPECT_EQ(writer.Record(attempt), QString());
    EXPECT_TRUE(QFileInfo::exists(Path() + QStringLiteral("-wal"))) << "the log the rows are written to";
    FeedbackHistory reader(Path());
    reader.Open();
    EXPECT_EQ(reader.Attempts({}).size(), 2);
}

} // namespace
} // namespace tolvam::testing
