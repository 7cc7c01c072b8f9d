#include "HeldHistory.h"
#include "Simulator.h"
#include "Tinyproxy.h"
#include "history/FeedbackHistory.h"
#include "retrieval/DateReader.h"

#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// tolvam-cli copied into a folder of its own, with settings pointing at the simulator and a comment
// list: its data folder, found the way the window finds it.
class CommandLine : public ::testing::Test {
protected:
    void Open(const QStringList& simulatorArguments) {
        site = std::make_unique<Simulator>(simulatorArguments);
        ASSERT_TRUE(site->Running()) << site->Problem().toStdString();
        ASSERT_TRUE(folder.isValid());
        const QDir bin(qEnvironmentVariable("TOLVAM_BIN_DIR"));
        program = folder.filePath(QStringLiteral("tolvam-cli"));
        ASSERT_TRUE(QFile::copy(bin.filePath(QStringLiteral("tolvam-cli")), program));
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        WriteSettings(site->HostAndPort());
        Write(QStringLiteral("fb.txt"), "Great partner!~Smooth deal, thanks~A+ would trade again\r\n");
    }

    // A fresh simulator for the program already in its folder (or the first one, with the program).
    void Reopen(const QStringList& simulatorArguments) {
        if (program.isEmpty()) {
            Open(simulatorArguments);
            return;
        }
        site = std::make_unique<Simulator>(simulatorArguments);
        ASSERT_TRUE(site->Running()) << site->Problem().toStdString();
        WriteSettings(site->HostAndPort());
    }

    // tolvam.ini with every host `host`, the simulator's scheme, and further lines for [site] and
    // [security].
    void WriteSettings(const QString& host, const QString& siteLines = QString(),
                       const QString& securityLines = QString()) {
        Write(QStringLiteral("tolvam.ini"),
              QStringLiteral("[site]\nscheme=%2\nsignInHost=%1\naccountHost=%1\nfeedbackHost=%1\n"
                             "itemViewHost=%1\nrequestTimeoutSeconds=10\n%3\n[security]\n%4\n")
                  .arg(host, site->Scheme(), siteLines, securityLines)
                  .toUtf8());
    }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void Start(QProcess& process, const QStringList& arguments, const QByteArray& password = "demo") {
        process.setWorkingDirectory(folder.path());
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
        process.write(password + "\n");
        process.closeWriteChannel();
    }

    Outcome Run(const QStringList& arguments, const QByteArray& password = "demo") {
        QProcess process;
        Start(process, arguments, password);
        EXPECT_TRUE(process.waitForFinished(120000)) << arguments.join(' ').toStdString();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    static QStringList Signed(QStringList arguments) {
        return arguments << QStringLiteral("--user") << QStringLiteral("demo")
                         << QStringLiteral("--password-stdin");
    }

    int Posts() const {
        int posts = 0;
        for (const auto& request : site->Requests())
            if (request.toObject().value(QStringLiteral("method")).toString() == QLatin1String("POST"))
                ++posts;
        return posts;
    }
    // The posts the program sent after its sign-in: the feedback posts.
    int FeedbackPosts() const { return std::max(Posts() - 1, 0); }
    int PagesFetched() const {
        int pages = 0;
        for (const auto& request : site->Requests()) {
            const QJsonObject object = request.toObject();
            if (object.value(QStringLiteral("method")).toString() == QLatin1String("GET") &&
                !object.value(QStringLiteral("target")).toString().startsWith(QLatin1String("/_sim/")))
                ++pages;
        }
        return pages;
    }

    // The site's requests, without the test's own questions to the simulator.
    QJsonArray SiteRequests() const {
        QJsonArray requests;
        for (const auto& request : site->Requests())
            if (!request.toObject()
                     .value(QStringLiteral("target"))
                     .toString()
                     .startsWith(QLatin1String("/_sim/")))
                requests.append(request);
        return requests;
    }

    QString ReportFile() const {
        QFile file(folder.filePath(QStringLiteral("error-report.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    QTemporaryDir folder;
    QString program;
    std::unique_ptr<Simulator> site;
    // The program's environment: the test's own, without any proxy of the machine's.
    QProcessEnvironment environment = [] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"http_proxy", "https_proxy", "no_proxy", "all_proxy", "HTTP_PROXY",
                                 "HTTPS_PROXY", "NO_PROXY", "ALL_PROXY"})
            env.remove(QLatin1String(name));
        return env;
    }();
};

QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(CommandLine, ListsTheTransactionsInEveryFormatAndStopsAtTheThreshold) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "60", "--per-page", "25", "--clock", "2026-12-16"}));
    const QJsonArray expected = site->Transactions();
    ASSERT_EQ(expected.size(), 60);

    const Outcome json = Run(Signed({"list", "--format", "json"}));
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QStringList objects = Lines(json.out);
    ASSERT_EQ(objects.size(), 60);
    for (int i = 0; i < 60; ++i) {
        const QJsonObject listed = QJsonDocument::fromJson(objects[i].toUtf8()).object();
        const QJsonObject site = expected[i].toObject();
        for (const char* key : {"type", "partner", "item", "endTime", "transaction"})
            EXPECT_EQ(listed.value(QLatin1String(key)), site.value(QLatin1String(key))) << i << key;
        // Beside the site's text, the same time in ISO 8601 with the offset of its Pacific zone word.
        const QString endTime = site.value(QStringLiteral("endTime")).toString();
        const QDateTime iso =
            QDateTime::fromString(listed.value(QStringLiteral("endTimeIso")).toString(), Qt::ISODate);
        ASSERT_TRUE(iso.isValid()) << listed.value(QStringLiteral("endTimeIso")).toString().toStdString();
        EXPECT_EQ(iso.offsetFromUtc(), endTime.endsWith(QLatin1String("PDT")) ? -7 * 3600 : -8 * 3600) << i;
        const auto wallClock = tolvam::ReadDate(endTime.section(QLatin1Char(' '), 0, 1).toLatin1());
        ASSERT_TRUE(wallClock);
        EXPECT_EQ(iso.toOffsetFromUtc(iso.offsetFromUtc()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                  wallClock->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
            << i;
    }

    const Outcome csv = Run(Signed({"list", "--format", "csv"}));
    ASSERT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out.count(QStringLiteral("\r\n")), 61);
    EXPECT_TRUE(
        csv.out.startsWith(QStringLiteral("type,partner,title,item,endTime,endTimeIso,transaction\r\n")));

    const Outcome table = Run(Signed({"list"}));
    ASSERT_EQ(table.exitCode, 0);
    const QStringList rows = Lines(table.out);
    ASSERT_EQ(rows.size(), 61);
    EXPECT_TRUE(rows[1].startsWith(expected[0].toObject().value(QStringLiteral("type")).toString()));
    EXPECT_TRUE(rows[1].contains(expected[0].toObject().value(QStringLiteral("item")).toString()));

    // The pages list the oldest first; the list ends before the first transaction ended after the date.
    const auto threshold = tolvam::ReadDate("11/01/2026");
    ASSERT_TRUE(threshold);
    const auto ended = [&expected](int i) {
        // The date and time, without the zone the page adds.
        const QString text = expected[i].toObject().value(QStringLiteral("endTime")).toString();
        return tolvam::ReadDate(text.section(QLatin1Char(' '), 0, 1).toLatin1());
    };
    int older = 0;
    while (older < 60 && ended(older) && *ended(older) < *threshold)
        ++older;
    ASSERT_GT(older, 0);
    ASSERT_LT(older, 60);
    const Outcome before = Run(Signed({"list", "--before", "11/01/2026", "--format", "json"}));
    ASSERT_EQ(before.exitCode, 0);
    EXPECT_EQ(Lines(before.out).size(), older);
}

TEST_F(CommandLine, LeavesRandomCommentsForEveryRowInOrderNeverTheSameTwiceInARow) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "12", "--per-page", "5"}));
    const QJsonArray expected = site->Transactions();
    const Outcome run = Run(Signed({"leave", "--random"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const QJsonArray left = site->Feedback();
    ASSERT_EQ(left.size(), 12);
    const QStringList comments = {"Great partner!", "Smooth deal, thanks", "A+ would trade again"};
    for (int i = 0; i < 12; ++i) {
        const QJsonObject feedback = left[i].toObject();
        EXPECT_EQ(feedback.value(QStringLiteral("transaction")),
                  expected[i].toObject().value(QStringLiteral("transaction")));
        EXPECT_TRUE(comments.contains(feedback.value(QStringLiteral("comment")).toString()));
        if (i > 0) {
            EXPECT_NE(feedback.value(QStringLiteral("comment")),
                      left[i - 1].toObject().value(QStringLiteral("comment")));
        }
    }
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("12 left, 0 could not be left.\n"))) << run.out.toStdString();
    EXPECT_EQ(run.out.count(QStringLiteral("has been left")), 12);
}

TEST_F(CommandLine, ADryRunPrintsEachPartnerWithItsCommentAndPostsNothing) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "6"}));
    const QJsonArray expected = site->Transactions();
    const Outcome run = Run(Signed({"leave", "--comment", "Thanks & 100%+", "--dry-run", "--limit", "4"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5);
    for (int i = 0; i < 4; ++i) {
        // Partner, item number, title (as the list shows it), comment.
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 4) << lines[i].toStdString();
        const QJsonObject row = expected[i].toObject();
        EXPECT_EQ(fields[0], row.value(QStringLiteral("partner")).toString());
        EXPECT_EQ(fields[1], row.value(QStringLiteral("item")).toString());
        EXPECT_FALSE(fields[2].isEmpty());
        EXPECT_EQ(fields[3], QStringLiteral("Thanks & 100%+"));
    }
    EXPECT_EQ(lines[4], QStringLiteral("4 left, 0 could not be left, 2 not attempted (limit)."))
        << "the summary the run would print";
    EXPECT_EQ(FeedbackPosts(), 0);
    EXPECT_TRUE(site->Feedback().isEmpty());
}

TEST_F(CommandLine, AFailedPostIsARowNotLeftAndTheRunGoesOn) {
    // Request 1 signs in, 2 and 3 fetch the pages, 4 posts the first feedback: 5 is the second.
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "4", "--fault", "status500:5"}));
    const Outcome run = Run(Signed({"leave", "--comment", "Thanks", "--format", "json"}));
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QStringList lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4);
    QStringList outcomes;
    for (const QString& line : lines)
        outcomes
            << QJsonDocument::fromJson(line.toUtf8()).object().value(QStringLiteral("outcome")).toString();
    EXPECT_EQ(outcomes, (QStringList{"left", "could not be left", "left", "left"}));
    EXPECT_EQ(site->Feedback().size(), 3);
    QFile report(folder.filePath(QStringLiteral("error-report.txt")));
    EXPECT_TRUE(report.exists());
}

// Another program holds the history in an exclusive transaction for the whole run: each row would wait
// out SQLite's busy time-out, one after another. The end waits 2 s at most, and no row is lost silently.
TEST_F(CommandLine, AHistoryHeldByAnotherProgramHoldsUpTheEndTwoSecondsAtMostAndItsRowsAreListed) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "20", "--per-page", "25"}));
    ASSERT_EQ(Run(Signed({"list"})).exitCode, 0); // the history exists, as after any earlier run
    tolvam::testing::HeldHistory held(folder.filePath(QStringLiteral("history.sqlite")));
    ASSERT_TRUE(held.Holding());

    QProcess process;
    ASSERT_NO_FATAL_FAILURE(Start(process, Signed({"leave", "--comment", "Thanks"})));
    QElapsedTimer clock;
    clock.start();
    qint64 lastPost = -1;
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
        if (lastPost < 0 && site->Feedback().size() == 20)
            lastPost = clock.elapsed();
        process.waitForFinished(10);
    }
    const qint64 ended = clock.elapsed();
    ASSERT_EQ(process.state(), QProcess::NotRunning);
    ASSERT_EQ(site->Feedback().size(), 20);
    if (lastPost < 0)
        lastPost = ended; // it ended between two looks
    EXPECT_LE(ended - lastPost, 3000) << "the end waited for the history";
    EXPECT_EQ(process.exitCode(), 0) << "the history never stops a run";

    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(err.count(QStringLiteral("The feedback history could not be written: ")), 1)
        << err.toStdString();
    const QString keptPath = folder.filePath(QStringLiteral("history-kept.jsonl"));
    EXPECT_TRUE(err.contains(QStringLiteral("The 20 rows not written are kept in %1;").arg(keptPath)))
        << err.toStdString();
    const QList<QJsonObject> rows = tolvam::testing::KeptRows(folder.path());
    const QJsonArray left = site->Feedback();
    ASSERT_EQ(rows.size(), 20);
    for (int i = 0; i < 20; ++i) {
        const QJsonObject& row = rows[i];
        EXPECT_TRUE(
            QDateTime::fromString(row[QStringLiteral("time")].toString(), Qt::ISODateWithMs).isValid());
        EXPECT_EQ(row[QStringLiteral("partner")], left[i][QStringLiteral("partner")]);
        EXPECT_EQ(row[QStringLiteral("itemNumber")], left[i][QStringLiteral("item")]);
        EXPECT_EQ(row[QStringLiteral("outcome")].toString(), QStringLiteral("left"));
    }
    EXPECT_TRUE(tolvam::testing::UnwrittenRows(folder.filePath(QStringLiteral("error-report.txt"))).isEmpty())
        << "a later report would replace them there";
}

TEST_F(CommandLine, ASessionThatEndsStopsTheRunAtTheFirstRefusedPost) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "7", "--fault", "session-ends:2"}));
    const Outcome run = Run(Signed({"leave", "--comment", "Thanks"}));
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_EQ(FeedbackPosts(), 3);
    EXPECT_EQ(site->Feedback().size(), 2);
    EXPECT_TRUE(run.out.contains(QStringLiteral("Stopped after 3 of 7; 4 not attempted.")))
        << run.out.toStdString();
}

TEST_F(CommandLine, HistoryPrintsEveryPostNewestFirstInEveryFormat) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "3"}));
    const QJsonArray listed = site->Transactions();
    const Outcome leave = Run(Signed({"leave", "--comment", "Thanks, \"pal\""}));
    ASSERT_EQ(leave.exitCode, 0) << leave.err.toStdString();

    const Outcome json = Run({"history", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QStringList objects = Lines(json.out);
    ASSERT_EQ(objects.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject row = QJsonDocument::fromJson(objects[i].toUtf8()).object();
        const QJsonObject transaction =
            listed[2 - i].toObject(); // newest first; titles as the grid shows them
        EXPECT_EQ(row.value(QStringLiteral("user")).toString(), QStringLiteral("demo"));
        for (const char* key : {"partner", "item", "transaction"})
            EXPECT_EQ(row.value(QLatin1String(key)), transaction.value(QLatin1String(key))) << i << key;
        EXPECT_EQ(row.value(QStringLiteral("comment")).toString(), QStringLiteral("Thanks, \"pal\""));
        EXPECT_EQ(row.value(QStringLiteral("outcome")).toString(), QStringLiteral("left"));
        EXPECT_EQ(row.value(QStringLiteral("failure")).toString(), QString());
        EXPECT_TRUE(row.value(QStringLiteral("time")).toString().endsWith(QLatin1Char('Z')));
    }

    const Outcome csv = Run({"history", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0);
    EXPECT_TRUE(csv.out.startsWith(
        QStringLiteral("time,user,partner,item,transaction,title,comment,outcome,failure\r\n")));
    EXPECT_EQ(csv.out.count(QStringLiteral(",\"Thanks, \"\"pal\"\"\",left,\r\n")), 3)
        << csv.out.toStdString();

    const Outcome table = Run({"history"});
    ASSERT_EQ(table.exitCode, 0);
    const QStringList rows = Lines(table.out);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Time")));
    EXPECT_TRUE(rows[1].contains(listed[2].toObject().value(QStringLiteral("partner")).toString()));

    // --since: from a day on (today takes them all, tomorrow none), or an exact time.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    EXPECT_EQ(Lines(Run({"history", "--since", today, "--format", "json"}).out).size(), 3);
    EXPECT_EQ(Lines(Run({"history", "--since", QDate::currentDate().toString(QStringLiteral("M/d/yyyy")),
                         "--format", "json"})
                        .out)
                  .size(),
              3);
    EXPECT_EQ(Run({"history", "--since", tomorrow, "--format", "json"}).out, QString());
    EXPECT_EQ(Run({"history", "--since", tomorrow + QStringLiteral("T00:00:00Z")}).exitCode, 0);
}

TEST_F(CommandLine, AWrongPasswordEndsBeforeAnyPage) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "5"}));
    const Outcome run = Run(Signed({"leave", "--random"}), "wrong");
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_EQ(PagesFetched(), 0);
    EXPECT_EQ(FeedbackPosts(), 0);
}

TEST_F(CommandLine, SigtermStopsAfterThePostInFlight) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "20", "--latency-ms", "200"}));
    QProcess process;
    ASSERT_NO_FATAL_FAILURE(Start(process, Signed({"leave", "--comment", "Thanks"})));
    const QDeadlineTimer deadline(60000);
    while (site->Feedback().size() < 3 && !deadline.hasExpired())
        QThread::msleep(50);
    process.terminate(); // SIGTERM
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 143);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const int left = static_cast<int>(site->Feedback().size());
    EXPECT_LT(left, 20);
    EXPECT_EQ(FeedbackPosts(), left); // the post in flight completed; none was begun after it
    EXPECT_TRUE(
        out.contains(QStringLiteral("Stopped after %1 of 20; %2 not attempted.").arg(left).arg(20 - left)))
        << out.toStdString();
}

TEST_F(CommandLine, BadArgumentsGiveOneLineAndExitCodeThree) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "2"}));
    const std::vector<QStringList> cases = {
        {},
        {"send"},
        {"list"},
        {"list", "--user", "demo", "--format", "xml"},
        {"list", "--user", "demo", "--older-than", "many"},
        {"list", "--user", "demo", "--before", "13/45/26"},
        {"list", "--user", "demo", "--older-than", "3", "--before", "4/20/2003"},
        {"leave", "--user", "demo", "--comment", "x", "--random"},
        {"leave", "--user", "demo"},
        {"leave", "--user", "demo", "--random", "--limit", "0"},
        {"leave", "--user", "demo", "--random", "--password"},
        {"history", "--since", "yesterday"},
        {"history", "--format", "text"},
        {"history", "--data-dir", "no/such/folder"},
        {"list", "-u", "demo", "--data-dir", ""},
    };
    for (const QStringList& arguments : cases) {
        const Outcome run = Run(arguments);
        EXPECT_EQ(run.exitCode, 3) << arguments.join(' ').toStdString();
        EXPECT_EQ(Lines(run.err).size(), 1) << arguments.join(' ').toStdString() << run.err.toStdString();
    }
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(PagesFetched(), 0);
    EXPECT_EQ(Run({"--help"}).exitCode, 0);
    EXPECT_EQ(Run({"leave", "--help"}).exitCode, 0);
    EXPECT_EQ(Run({"history", "--help"}).exitCode, 0);
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("tolvam-cli (Tolvamere) 1.1\n"));
}

// Rows a history holds as left (a fresh site with the same transactions lists them again): the dry
// run shows the very rows a real run skips, the limit counts posts only, the summary counts the
// skipped rows, and --again posts them as well.
TEST_F(CommandLine, RowsLeftBeforeAreSkippedAlikeByTheDryRunAndTheRunUnlessAgain) {
    const QStringList siteArguments = {"--transactions", "6", "--seed", "5"};
    ASSERT_NO_FATAL_FAILURE(Open(siteArguments));
    const QJsonArray listed = site->Transactions();
    const auto partner = [&listed](int i) {
        return listed[i].toObject().value(QStringLiteral("partner")).toString();
    };
    ASSERT_EQ(Run(Signed({"leave", "--comment", "First", "--limit", "2"})).exitCode, 0);
    ASSERT_EQ(site->Feedback().size(), 2);

    const auto freshSite = [&] {
        site = std::make_unique<Simulator>(siteArguments);
        ASSERT_TRUE(site->Running());
        Write(QStringLiteral("tolvam.ini"),
              QStringLiteral("[site]\nscheme=http\nsignInHost=%1\naccountHost=%1\nfeedbackHost=%1\n"
                             "itemViewHost=%1\n")
                  .arg(site->HostAndPort())
                  .toLatin1());
    };
    ASSERT_NO_FATAL_FAILURE(freshSite());
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const Outcome dry = Run({"leave", "-u", "demo", "--password-stdin", "--comment", "Again", "--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    // Partner, item number, title (as the list shows it), then the comment or the skip.
    const QStringList dryLines = Lines(dry.out);
    ASSERT_EQ(dryLines.size(), 7) << dry.out.toStdString();
    for (int i = 0; i < 6; ++i) {
        const QStringList fields = dryLines[i].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 4) << dryLines[i].toStdString();
        EXPECT_EQ(fields[0], partner(i));
        EXPECT_EQ(fields[1], listed[i].toObject().value(QStringLiteral("item")).toString());
        EXPECT_EQ(fields[3], i < 2 ? QStringLiteral("(skipped as left before on %1)").arg(today)
                                   : QStringLiteral("Again"));
    }
    EXPECT_EQ(dryLines[6], QStringLiteral("4 left, 0 could not be left, 2 skipped as left before."));
    EXPECT_EQ(FeedbackPosts(), 0);

    const Outcome run = Run(Signed({"leave", "--comment", "Again", "--limit", "2"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList posted;
    for (const QJsonValue& feedback : site->Feedback())
        posted << feedback[QLatin1String("partner")].toString();
    EXPECT_EQ(posted, (QStringList{partner(2), partner(3)})) << "two posts, the skipped rows not counted";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(run.out.contains(partner(i) +
                                     QStringLiteral(" skipped, left before on %1:\r\nFirst\r\n").arg(today)))
            << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(
        QStringLiteral("2 left, 0 could not be left, 2 skipped as left before, 2 not attempted (limit).\n")))
        << run.out.toStdString();

    // --again: every row is posted, and the JSON lines carry the title and the time as the history's do.
    ASSERT_NO_FATAL_FAILURE(freshSite());
    const Outcome again = Run(Signed({"leave", "--comment", "Again", "--again", "--format", "json"}));
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(site->Feedback().size(), 6);
    const QStringList objects = Lines(again.out);
    ASSERT_EQ(objects.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QJsonObject row = QJsonDocument::fromJson(objects[i].toUtf8()).object();
        EXPECT_EQ(row.value(QStringLiteral("partner")).toString(), partner(i));
        EXPECT_FALSE(row.value(QStringLiteral("title")).toString().isEmpty()) << i;
        EXPECT_TRUE(
            QDateTime::fromString(row.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs).isValid())
            << i;
        EXPECT_EQ(row.value(QStringLiteral("outcome")).toString(), QStringLiteral("left"));
    }
}

// --data-dir: the settings, the comment list and the history of another folder; the program's own
// folder is left alone.
TEST_F(CommandLine, ADataDirIsUsedInsteadOfTheProgramsFolder) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "3"}));
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    QFile::rename(folder.filePath(QStringLiteral("tolvam.ini")),
                  other.filePath(QStringLiteral("tolvam.ini")));
    QFile::rename(folder.filePath(QStringLiteral("fb.txt")), other.filePath(QStringLiteral("fb.txt")));

    const Outcome run = Run(Signed({"leave", "--random", "--data-dir", other.path()}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(site->Feedback().size(), 3);
    EXPECT_TRUE(QFile::exists(other.filePath(QStringLiteral("history.sqlite"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("history.sqlite"))));
    EXPECT_EQ(Lines(Run({"history", "--data-dir", other.path(), "--format", "csv"}).out).size(), 4);
    EXPECT_EQ(Run({"history", "--format", "csv"}).out.count(QStringLiteral("\r\n")), 1) << "the header alone";
}

// The site's host as a proxy reaches it: it does not resolve, so only a proxy gets there.
const QString kUnresolvable = QStringLiteral("auction.invalid");

TEST_F(CommandLine, ReachesTheSiteThroughTheProxyTheEnvironmentOrTheSettingNames) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "30", "--per-page", "25"}));
    Tinyproxy proxy(site->Port());
    ASSERT_TRUE(proxy.Running()) << proxy.Problem().toStdString();
    const QString down = QStringLiteral("http://127.0.0.1:%1").arg(ClosedLoopbackPort());
    struct Case {
        const char* name;
        QString httpProxy;
        QString noProxy;
        QString setting;
        int exitCode;
        bool throughProxy;
    };
    const Case cases[] = {
        {"http_proxy", proxy.Address(), {}, {}, 0, true},
        {"no_proxy names the site", proxy.Address(), kUnresolvable, {}, 4, false},
        {"site/proxy=none ignores http_proxy", proxy.Address(), {}, QStringLiteral("none"), 4, false},
        {"site/proxy names it", {}, {}, proxy.Address(), 0, true},
        {"with a password",
         {},
         {},
         QStringLiteral("http://tolvam:s3cret@127.0.0.1:%1").arg(proxy.Port()),
         0,
         true},
        {"a proxy that is down", down, {}, {}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(kUnresolvable, c.setting.isEmpty() ? QString() : QStringLiteral("proxy=") + c.setting);
        environment.insert(QStringLiteral("http_proxy"), c.httpProxy);
        environment.insert(QStringLiteral("no_proxy"), c.noProxy);
        QFile::remove(folder.filePath(QStringLiteral("error-report.txt")));
        const int proxiedBefore = int(proxy.Requests().size());
        const int siteBefore = int(SiteRequests().size());

        const Outcome run = Run(Signed({"list", "--format", "json"}));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        const QStringList proxied = proxy.Requests().mid(proxiedBefore);
        const int reached = int(SiteRequests().size()) - siteBefore;
        if (c.throughProxy) {
            EXPECT_EQ(Lines(run.out).size(), 30);
            // The sign-in and three pages (the last one empty), each through the proxy and only through it.
            EXPECT_EQ(reached, 4);
            ASSERT_EQ(proxied.size(), reached);
            EXPECT_TRUE(proxied[0].startsWith(QStringLiteral("POST http://auction.invalid/")))
                << proxied[0].toStdString();
            EXPECT_TRUE(proxied[2].startsWith(QStringLiteral("GET http://auction.invalid/")))
                << proxied[2].toStdString();
        } else {
            EXPECT_EQ(proxied.size(), 0);
            EXPECT_EQ(reached, 0);
        }
        if (c.httpProxy == down) {
            // One line on the terminal and the report, both naming the proxy.
            const QString named = QStringLiteral("(proxy %1)").arg(down);
            EXPECT_EQ(Lines(run.err).filter(named).size(), 1) << run.err.toStdString();
            EXPECT_TRUE(ReportFile().contains(named)) << ReportFile().toStdString();
        }
        EXPECT_FALSE(run.err.contains(QStringLiteral("s3cret")));
        EXPECT_FALSE(ReportFile().contains(QStringLiteral("s3cret")));
    }
}

// A certificate authority and a certificate for 127.0.0.1 that it signed, made with openssl.
struct TestCertificates {
    QString authority, certificate, key;
    QString problem;
};

TestCertificates MakeCertificates(const QString& folder) {
    TestCertificates made{folder + QStringLiteral("/ca.pem"), folder + QStringLiteral("/site.pem"),
                          folder + QStringLiteral("/site.key"), QString()};
    const QString caKey = folder + QStringLiteral("/ca.key");
    const QString request = folder + QStringLiteral("/site.csr");
    const QString extensions = folder + QStringLiteral("/site.ext");
    QFile ext(extensions);
    if (!ext.open(QIODevice::WriteOnly) ||
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n") < 0) {
        made.problem = QStringLiteral("cannot write ") + extensions;
        return made;
    }
    ext.close();
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    const std::vector<QStringList> steps = {
        QStringList{"req", "-x509", "-days", "2", "-subj", "/CN=Tolvamere Test CA", "-keyout", caKey, "-out",
                    made.authority} +
            ec,
        QStringList{"req", "-subj", "/CN=127.0.0.1", "-keyout", made.key, "-out", request} + ec,
        QStringList{"x509", "-req", "-in", request, "-CA", made.authority, "-CAkey", caKey, "-CAcreateserial",
                    "-days", "2", "-extfile", extensions, "-out", made.certificate},
    };
    for (const QStringList& arguments : steps) {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"), arguments);
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            made.problem = QStringLiteral("openssl ") + arguments.join(QLatin1Char(' ')) +
                           QStringLiteral(": ") + QString::fromLocal8Bit(openssl.readAll()) +
                           openssl.errorString();
            return made;
        }
    }
    return made;
}

TEST_F(CommandLine, AWholeRunOverHttpsTrustsTheAuthorityOfTheSettingAndRefusesWithoutIt) {
    QTemporaryDir certificates;
    const TestCertificates made = MakeCertificates(certificates.path());
    ASSERT_TRUE(made.problem.isEmpty()) << made.problem.toStdString();
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "5", "--tls", made.certificate, made.key}));

    // The system's authorities alone do not know the test's: the sign-in fails naming the certificate
    // problem, and the site receives nothing.
    const Outcome refused = Run(Signed({"list"}));
    EXPECT_EQ(refused.exitCode, 4);
    EXPECT_EQ(Lines(refused.err)
                  .filter(QStringLiteral("tolvam-cli: sign-in: The site's certificate was refused ("))
                  .filter(QStringLiteral("security/caCertificates"))
                  .size(),
              1)
        << refused.err.toStdString();
    EXPECT_TRUE(ReportFile().contains(QStringLiteral("certificate"))) << ReportFile().toStdString();
    EXPECT_EQ(SiteRequests().size(), 0);

    WriteSettings(site->HostAndPort(), QString(), QStringLiteral("caCertificates=") + made.authority);
    const Outcome list = Run(Signed({"list", "--format", "json"}));
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(Lines(list.out).size(), 5);
    const Outcome leave = Run(Signed({"leave", "--comment", "Thanks over TLS"}));
    ASSERT_EQ(leave.exitCode, 0) << leave.err.toStdString();
    ASSERT_EQ(site->Feedback().size(), 5);
    EXPECT_EQ(site->Feedback()[0].toObject().value(QStringLiteral("comment")).toString(),
              QStringLiteral("Thanks over TLS"));
}

TEST_F(CommandLine, AWholeRunWithCompressedAnswers) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "30", "--gzip"}));
    const Outcome list = Run(Signed({"list", "--format", "json"}));
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(Lines(list.out).size(), 30);
    const Outcome leave = Run(Signed({"leave", "--comment", "Thanks", "--limit", "3"}));
    ASSERT_EQ(leave.exitCode, 0) << leave.err.toStdString();
    EXPECT_EQ(site->Feedback().size(), 3);
    const QJsonArray requests = SiteRequests();
    ASSERT_FALSE(requests.isEmpty());
    for (const auto& request : requests) {
        const QJsonObject object = request.toObject();
        EXPECT_TRUE(object.value(QStringLiteral("compressed")).toBool())
            << object.value(QStringLiteral("method")).toString().toStdString() << " "
            << object.value(QStringLiteral("target")).toString().toStdString();
        EXPECT_TRUE(
            object.value(QStringLiteral("acceptEncoding")).toString().contains(QStringLiteral("gzip")));
    }
}

const QString kAccentedComment = QStringLiteral("Merci, tr\u00e8s bien \u2014 5\u20ac");

TEST_F(CommandLine, AUtf8SiteIsReadAndPostedInUtf8) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "60", "--charset", "utf-8"}));
    const Outcome list = Run(Signed({"list", "--format", "json"}));
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    int cafes = 0;
    for (const QString& line : Lines(list.out)) {
        const QString title =
            QJsonDocument::fromJson(line.toUtf8()).object().value(QStringLiteral("title")).toString();
        cafes += title.contains(QStringLiteral("Caf\u00e9")) ? 1 : 0;
        EXPECT_FALSE(title.contains(QStringLiteral("\u00c3"))) << title.toStdString();
    }
    EXPECT_GT(cafes, 0);

    const Outcome leave = Run(Signed({"leave", "--comment", kAccentedComment, "--limit", "1"}));
    ASSERT_EQ(leave.exitCode, 0) << leave.err.toStdString();
    ASSERT_EQ(site->Feedback().size(), 1);
    EXPECT_EQ(site->Feedback()[0].toObject().value(QStringLiteral("comment")).toString(), kAccentedComment);
}

TEST_F(CommandLine, AWindows1252SiteGetsTheSameBytesAsEverAndNoCharacterItCannotCarry) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "5"}));
    const Outcome leave = Run(Signed({"leave", "--comment", kAccentedComment, "--limit", "1"}));
    ASSERT_EQ(leave.exitCode, 0) << leave.err.toStdString();
    ASSERT_EQ(site->Feedback().size(), 1);
    EXPECT_EQ(site->Feedback()[0].toObject().value(QStringLiteral("comment")).toString(), kAccentedComment);
    const QJsonArray requests = SiteRequests();
    EXPECT_TRUE(requests.last()
                    .toObject()
                    .value(QStringLiteral("body"))
                    .toString()
                    .contains(QStringLiteral("&comment1=Merci%2C+tr%E8s+bien+%97+5%80&")));

    const int postsBefore = Posts();
    const Outcome refused = Run(Signed({"leave", "--comment", QStringLiteral("Thanks \u2713")}));
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("\u2713"))) << refused.err.toStdString();
    EXPECT_EQ(Posts(), postsBefore + 1); // the sign-in only
    EXPECT_EQ(site->Feedback().size(), 1);
}

TEST_F(CommandLine, SigtermDuringAPageThatNeverComesEndsWithinASecond) {
    // Request 1 is the sign-in, request 2 the first page: never answered.
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "5", "--fault", "hang:2"}));
    QProcess process;
    ASSERT_NO_FATAL_FAILURE(Start(process, Signed({"list"})));
    QByteArray err;
    process.setReadChannel(QProcess::StandardError);
    const QDeadlineTimer deadline(60000);
    while (!err.contains("Opening feedback page 1") && !deadline.hasExpired() &&
           process.waitForReadyRead(1000))
        err += process.readAllStandardError();
    ASSERT_TRUE(err.contains("Opening feedback page 1")) << err.toStdString();
    QThread::msleep(300); // the page's request is on its way
    QElapsedTimer stopping;
    stopping.start();
    process.terminate(); // SIGTERM
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_LT(stopping.elapsed(), 1000);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 143);
    err += process.readAllStandardError();
    EXPECT_TRUE(Lines(QString::fromUtf8(err)).contains(QStringLiteral("tolvam-cli: Retrieval stopped.")))
        << err.toStdString();
}

TEST_F(CommandLine, AFailedPageIsOneLineOnTheTerminalAndTheWholeReportInItsFile) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "5", "--fault", "status500:2"}));
    const Outcome run = Run(Signed({"list"}));
    EXPECT_EQ(run.exitCode, 4);
    const QString message = QStringLiteral("The site answered with HTTP status 500 Internal Server Error");
    EXPECT_EQ(Lines(run.err).filter(QStringLiteral("tolvam-cli:")),
              QStringList{QStringLiteral("tolvam-cli: page 1: %1 (Opening feedback page 1...)").arg(message)})
        << run.err.toStdString();
    EXPECT_EQ(ReportFile(),
              QStringLiteral("Procedure: cmdGetFeedback\r\nError: %1.Status Point:Opening feedback page 1...")
                  .arg(message));
}

// A site that would never let the list end: the list so far is printed (and posted by leave), the last
// line on stderr says why, and the exit code is the one --help and the man page give for it.
TEST_F(CommandLine, AListTheSiteCutsShortIsToldAndEndsWithItsOwnCode) {
    struct Case {
        const char* name;
        QStringList site;
        QStringList command;
        int rows;
        const char* line;
    };
    const Case cases[] = {
        {"repeated page, list",
         {"--transactions", "30", "--fault", "repeat-pages"},
         {"list", "--format", "json"},
         25,
         "tolvam-cli: Stopped: the site repeated page 1."},
        {"repeated page, leave",
         {"--transactions", "30", "--fault", "repeat-pages"},
         {"leave", "--comment", "Thanks", "--format", "json"},
         25,
         "tolvam-cli: Stopped: the site repeated page 1."},
        {"page limit, list",
         {"--transactions", "1001", "--per-page", "1"},
         {"list", "--format", "json"},
         1000,
         "tolvam-cli: Stopped: the site still listed transactions after page 1000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Reopen(c.site));
        const Outcome run = Run(Signed(c.command));
        EXPECT_EQ(run.exitCode, 5) << run.err.toStdString();
        EXPECT_EQ(Lines(run.out).size(), c.rows);
        EXPECT_EQ(Lines(run.err).filter(QStringLiteral("tolvam-cli:")).last(), QLatin1String(c.line))
            << run.err.toStdString();
        EXPECT_EQ(site->Feedback().size(), c.command.first() == QLatin1String("leave") ? c.rows : 0);
        QFile::remove(folder.filePath(QStringLiteral("history.sqlite")));
    }
}

// The keys of a row of leave's JSON: a posted row's, a skipped row's and a dry run's alike, the
// history's keys, null where a row has none.
TEST_F(CommandLine, EveryJsonRowOfLeaveHasTheHistorysKeys) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "4", "--seed", "3"}));
    const QStringList historyKeys = {"comment", "failure", "item",        "outcome", "partner",
                                     "time",    "title",   "transaction", "user"};
    ASSERT_EQ(Run(Signed({"leave", "--comment", "First", "--limit", "2"})).exitCode, 0);
    QStringList lines = Lines(Run({"history", "--format", "json"}).out);
    ASSERT_FALSE(lines.isEmpty());
    const QJsonObject posted = QJsonDocument::fromJson(lines.first().toUtf8()).object();
    EXPECT_EQ(posted.keys(), historyKeys);
    EXPECT_TRUE(posted.value(QStringLiteral("failure")).isNull()) << "none is null, as in leave's rows";

    ASSERT_NO_FATAL_FAILURE(Reopen({"--transactions", "4", "--seed", "3"}));
    for (const QStringList& extra : {QStringList{"--dry-run"}, QStringList{}}) {
        const Outcome run =
            Run(Signed(QStringList{"leave", "--comment", "Again", "--format", "json"} + extra));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
        QStringList outcomes;
        for (const QString& line : lines) {
            const QJsonObject row = QJsonDocument::fromJson(line.toUtf8()).object();
            EXPECT_EQ(row.keys(), historyKeys) << line.toStdString();
            EXPECT_EQ(row.value(QStringLiteral("user")).toString(), QStringLiteral("demo"));
            outcomes << row.value(QStringLiteral("outcome")).toString();
            // Nothing failed: posted, skipped and dry-run rows alike have no failure.
            EXPECT_TRUE(row.value(QStringLiteral("failure")).isNull()) << line.toStdString();
            if (row.value(QStringLiteral("outcome")).toString() != QLatin1String("left")) {
                EXPECT_TRUE(row.value(QStringLiteral("time")).isNull()) << line.toStdString();
            }
        }
        EXPECT_EQ(outcomes.count(QStringLiteral("skipped as left before")), 2)
            << outcomes.join(',').toStdString();
    }
}

// Nothing the program decides depends on its language: the same runs in German and French end with the
// same exit codes, send the site the same requests and leave the same history (read back in English)
// as in English.
TEST_F(CommandLine, TheSameRunsEndTheSameInEveryLanguage) {
    struct Case {
        QStringList site;
        QStringList command;
        int exitCode;
    };
    const Case cases[] = {
        {{"--transactions", "3"}, {"list", "--format", "json"}, 0},
        {{"--transactions", "4", "--fault", "status500:5"},
         {"leave", "--comment", "Thanks", "--format", "json"},
         1},
        {{"--transactions", "4", "--fault", "session-ends:1"},
         {"leave", "--comment", "Thanks", "--format", "json"},
         2},
        {{"--transactions", "3", "--fault", "status500:2"}, {"list", "--format", "json"}, 4},
        {{"--transactions", "30", "--fault", "repeat-pages"}, {"list", "--format", "json"}, 5},
    };
    // What a run left behind that must not depend on the language: its exit codes, the site's record,
    // the lines it printed for scripts and the history as read back (the times aside).
    const auto withoutTimes = [](const QString& jsonLines) {
        QStringList lines;
        for (const QString& line : Lines(jsonLines)) {
            QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
            object.remove(QStringLiteral("time"));
            lines << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
        }
        return lines;
    };
    const auto forget = [&] {
        for (const char* name :
             {"history.sqlite", "history.sqlite-wal", "history.sqlite-shm", "error-report.txt", "cache.htm"})
            QFile::remove(folder.filePath(QLatin1String(name)));
    };
    const auto runAll = [&](const QString& language, QStringList& record) {
        for (const Case& c : cases) {
            // The same site each time: its clock fixed, its address left out of the record.
            ASSERT_NO_FATAL_FAILURE(Reopen(c.site + QStringList{"--clock", "2026-12-01 12:00:00"}));
            QFile ini(folder.filePath(QStringLiteral("tolvam.ini")));
            ASSERT_TRUE(ini.open(QIODevice::Append));
            ini.write(QStringLiteral("[ui]\nlanguage=%1\n").arg(language).toLatin1());
            ini.close();
            const Outcome run = Run(Signed(c.command));
            EXPECT_EQ(run.exitCode, c.exitCode) << language.toStdString() << run.err.toStdString();
            record << QString::number(run.exitCode) << withoutTimes(run.out)
                   << QString::fromUtf8(QJsonDocument(SiteRequests()).toJson(QJsonDocument::Compact))
                          .replace(site->HostAndPort(), QStringLiteral("SITE"))
                   << withoutTimes(Run({"history", "--format", "json"}).out);
            forget();
        }
    };
    QStringList english;
    ASSERT_NO_FATAL_FAILURE(runAll(QStringLiteral("en"), english));
    ASSERT_TRUE(english.join('\n').contains(QStringLiteral("The site answered with HTTP status 500")));
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("fr")}) {
        QStringList record;
        ASSERT_NO_FATAL_FAILURE(runAll(language, record));
        ASSERT_EQ(record.size(), english.size()) << language.toStdString();
        for (qsizetype i = 0; i < record.size(); ++i)
            EXPECT_EQ(record[i].toStdString(), english[i].toStdString()) << language.toStdString();
    }
}

// A German run whose history and kept-rows file cannot be written: the terminal is told in German,
// error-report.txt lists the rows under their reason in English, as support reads them.
TEST_F(CommandLine, TheRowsAGermanRunCouldNotWriteAreListedInEnglish) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "2"}));
    QFile ini(folder.filePath(QStringLiteral("tolvam.ini")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[ui]\nlanguage=de\n");
    ini.close();
    for (const char* name : {"history.sqlite", "history-kept.jsonl"})
        ASSERT_TRUE(QDir(folder.path()).mkpath(QLatin1String(name)));

    const Outcome run = Run(Signed({"leave", "--comment", "Danke"}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(site->Feedback().size(), 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Der Bewertungsverlauf konnte nicht geschrieben werden: ")))
        << run.err.toStdString();
    const QStringList lines = ReportFile().split(QStringLiteral("\r\n"));
    const qsizetype heading =
        lines.lastIndexOf(QStringLiteral("Rows not written (time, partner, item, outcome):"));
    ASSERT_GT(heading, 0) << ReportFile().toStdString();
    EXPECT_EQ(lines[heading - 1],
              QStringLiteral("The feedback history could not be written: unable to open database file."));
    const QStringList rows = lines.mid(heading + 1);
    ASSERT_EQ(rows.size(), 2) << ReportFile().toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(row.endsWith(QStringLiteral("\tleft"))) << row.toStdString();
}

// On a terminal the progress bar is redrawn in place; a failure told meanwhile starts a line of its own.
TEST_F(CommandLine, OnATerminalAFailureLineNeverRunsIntoTheProgressBar) {
    // Request 1 signs in, 2 and 3 fetch the pages, 4 posts the first feedback: 5 is the second.
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "3", "--fault", "status500:5"}));
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(environment);
    // script(1) gives the program a terminal of its own and passes standard input on to it.
    process.start(QStringLiteral("script"),
                  {QStringLiteral("-qefc"),
                   program + QStringLiteral(" leave --comment Thanks -u demo --password-stdin"),
                   QStringLiteral("/dev/null")});
    ASSERT_TRUE(process.waitForStarted(10000));
    process.write("demo\n");
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString shown = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 1) << shown.toStdString();
    const qsizetype failure = shown.indexOf(QStringLiteral("tolvam-cli: feedback: "));
    ASSERT_GT(failure, 0) << shown.toStdString();
    EXPECT_EQ(shown.at(failure - 1), QLatin1Char('\n')) << shown.toStdString();
    EXPECT_EQ(site->Feedback().size(), 2);
}

// A session bus of the test's own, and on it (or not) a notification service that records the calls.
class NotifyingCommandLine : public CommandLine {
protected:
    // StoppedBus: the bus daemon itself takes connections and never answers (stopped by SIGSTOP).
    enum class Service { Recording, Silent, None, StoppedBus };

    void StartBus(Service service) {
        const QString config =
            qEnvironmentVariable("TOLVAM_SOURCE_DIR") + QStringLiteral("/tests/support/session-bus.conf");
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
        ASSERT_TRUE(bus.waitForReadyRead(10000)) << "dbus-daemon did not start";
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        if (service == Service::StoppedBus) {
            ASSERT_EQ(::kill(pid_t(bus.processId()), SIGSTOP), 0);
        }
        if (service == Service::None || service == Service::StoppedBus)
            return;
        server.setProcessEnvironment(environment);
        QStringList arguments{calls.filePath(QStringLiteral("calls.jsonl"))};
        if (service == Service::Silent)
            arguments << QStringLiteral("silent");
        server.start(
            QDir(qEnvironmentVariable("TOLVAM_BIN_DIR")).filePath(QStringLiteral("notification-server")),
            arguments);
        ASSERT_TRUE(server.waitForReadyRead(10000)) << "the notification service did not start";
    }

    QList<QJsonObject> Calls() const {
        QList<QJsonObject> objects;
        QFile file(calls.filePath(QStringLiteral("calls.jsonl")));
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    objects << QJsonDocument::fromJson(line).object();
        return objects;
    }

    void TearDown() override {
        for (QProcess* process : {&server, &bus}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    QTemporaryDir calls;
    QProcess bus;
    QProcess server;
};

TEST_F(NotifyingCommandLine, AFailedPostEndsInOneCriticalNotificationWithTheCountsAndThePartner) {
    // Request 5 posts the second feedback: it fails.
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "4", "--fault", "status500:5"}));
    ASSERT_NO_FATAL_FAILURE(StartBus(Service::Recording));
    const Outcome run = Run(Signed({"leave", "--comment", "Thanks", "--notify"}));
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QList<QJsonObject> sent = Calls();
    ASSERT_EQ(sent.size(), 1) << run.err.toStdString();
    EXPECT_EQ(sent[0].value(QStringLiteral("summary")).toString(),
              QStringLiteral("Tolvamere: 3 left, 1 could not be left"));
    EXPECT_EQ(sent[0].value(QStringLiteral("urgency")).toInt(), 2);
    EXPECT_EQ(sent[0].value(QStringLiteral("desktopEntry")).toString(),
              QStringLiteral("example.tolvamere.Tolvamere"));
    const QString body = sent[0].value(QStringLiteral("body")).toString();
    // The transaction not left is the one the site still lists (asked only now: the site counts the
    // test's questions among the requests its fault numbers).
    const QJsonArray awaiting = site->Transactions();
    ASSERT_EQ(awaiting.size(), 1);
    const QString partner = awaiting[0].toObject().value(QStringLiteral("partner")).toString();
    EXPECT_TRUE(body.contains(partner.toHtmlEscaped())) << body.toStdString();
    EXPECT_TRUE(body.contains(folder.filePath(QStringLiteral("error-report.txt")))) << body.toStdString();

    // A list that went well: normal urgency, the count.
    const Outcome list = Run(Signed({"list", "--notify"}));
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    ASSERT_EQ(Calls().size(), 2);
    EXPECT_EQ(Calls()[1].value(QStringLiteral("urgency")).toInt(), 1);
    EXPECT_EQ(Calls()[1].value(QStringLiteral("summary")).toString(),
              QStringLiteral("Tolvamere: 1 transactions await feedback"));
    // The report is the failed run's, written a moment ago: this run names none.
    EXPECT_FALSE(Calls()[1].value(QStringLiteral("body")).toString().contains(QStringLiteral("error-report")))
        << Calls()[1].value(QStringLiteral("body")).toString().toStdString();
}

// A failed sign-in or page ends the run from inside it; the notification still goes, critical, naming
// the exit code and the report.
TEST_F(NotifyingCommandLine, ARunEndedByAFailedSignInOrPageStillNotifies) {
    struct Case {
        const char* fault;
        QStringList command;
    };
    // Request 1 signs in, 3 fetches the second page.
    const Case cases[] = {
        {"status500:1", {"leave", "--comment", "Thanks", "--notify"}},
        {"status500:3", {"list", "--notify"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ASSERT_NO_FATAL_FAILURE(Reopen({"--transactions", "30", "--fault", c.fault}));
        ASSERT_NO_FATAL_FAILURE(StartBus(Service::Recording));
        const Outcome run = Run(Signed(c.command));
        EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
        const QList<QJsonObject> sent = Calls();
        ASSERT_EQ(sent.size(), 1) << run.err.toStdString();
        EXPECT_EQ(sent[0].value(QStringLiteral("summary")).toString(),
                  QStringLiteral("Tolvamere: the run failed (exit code 4)"));
        EXPECT_EQ(sent[0].value(QStringLiteral("urgency")).toInt(), 2);
        EXPECT_TRUE(
            sent[0].value(QStringLiteral("body")).toString().contains(QStringLiteral("error-report.txt")));
        TearDown();
        QFile::remove(calls.filePath(QStringLiteral("calls.jsonl")));
    }
}

// A list the site cut short: the notification's body says why, as the run's last stderr line does, for a
// run that lists and for one that posts what was listed.
TEST_F(NotifyingCommandLine, AListTheSiteCutShortIsToldInTheNotification) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "30", "--fault", "repeat-pages"}));
    ASSERT_NO_FATAL_FAILURE(StartBus(Service::Recording));
    const QStringList commands[] = {{"list", "--notify"}, {"leave", "--comment", "Thanks", "--notify"}};
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.first().toStdString());
        const qsizetype before = Calls().size();
        const Outcome run = Run(Signed(command));
        EXPECT_EQ(run.exitCode, 5) << run.err.toStdString();
        const QString lastLine = run.err.trimmed().section(QLatin1Char('\n'), -1);
        ASSERT_TRUE(lastLine.startsWith(QStringLiteral("tolvam-cli: "))) << run.err.toStdString();
        ASSERT_EQ(Calls().size(), before + 1);
        const QJsonObject sent = Calls().last();
        EXPECT_EQ(sent.value(QStringLiteral("urgency")).toInt(), 2);
        EXPECT_TRUE(sent.value(QStringLiteral("body"))
                        .toString()
                        .contains(lastLine.mid(int(qstrlen("tolvam-cli: "))).toHtmlEscaped()))
            << sent.value(QStringLiteral("body")).toString().toStdString();
    }
}

// No service, one that never answers, or a bus that never answers: one line says so, the exit code is the
// run's (here a refused sign-in), and the end comes at most 2 s (and a little) after the same run's without
// --notify.
TEST_F(NotifyingCommandLine, WithoutAServiceOneLineSaysSoAndTheRunEndsWithItsOwnCodeWithinTwoSeconds) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "4"}));
    for (const Service service : {Service::None, Service::Silent, Service::StoppedBus}) {
        SCOPED_TRACE(int(service));
        ASSERT_NO_FATAL_FAILURE(StartBus(service));
        QElapsedTimer clock;
        clock.start();
        const Outcome plain = Run(Signed({"list"}), "wrong");
        const qint64 plainMs = clock.restart();
        const Outcome notified = Run(Signed({"list", "--notify"}), "wrong");
        const qint64 notifiedMs = clock.elapsed();
        EXPECT_EQ(plain.exitCode, 2);
        EXPECT_EQ(notified.exitCode, 2) << notified.err.toStdString();
        EXPECT_LT(notifiedMs - plainMs, 2500);
        EXPECT_EQ(Lines(notified.err).filter(QStringLiteral("no desktop notification sent")).size(), 1)
            << notified.err.toStdString();
        EXPECT_TRUE(Calls().isEmpty());
        TearDown();
    }
}

} // namespace

// A help option prints help and does nothing else, whatever else the line holds: a whole run's options,
// a wrong one, a data folder. Every command, every spelling; the window's program likewise.
TEST_F(CommandLine, EveryHelpOptionOfEveryCommandPrintsHelpAndReachesNoSite) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "3"}));
    const std::vector<QStringList> lines = {
        Signed({"list", "--format", "json"}),
        Signed({"leave", "--comment", "Thanks"}),
        Signed({"leave", "--random", "--no-such-option"}),
        {"history", "--data-dir", folder.path()},
        {"history", "--format", "nonsense"},
        // Where the help option stands as an option's value: not a comment to post, nor a user id.
        {"leave", "--user", "demo", "--password-stdin", "--comment"},
        {"list", "--password-stdin", "--user"},
    };
    for (const QStringList& line : lines) {
        const QString usual = Run({line.first(), "--help"}).out;
        for (const char* help : {"-h", "--help", "--help-all"}) {
            const QStringList arguments = QStringList(line) << QLatin1String(help);
            const Outcome run = Run(arguments);
            SCOPED_TRACE(arguments.join(' ').toStdString());
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out, usual);
            EXPECT_TRUE(run.out.contains(QStringLiteral("--data-dir")));
        }
    }
    const QString programHelp = Run({"--help"}).out;
    for (const char* help : {"-h", "--help", "--help-all"}) {
        const Outcome first = Run({QLatin1String(help), "leave", "--random"});
        EXPECT_EQ(first.exitCode, 0) << help;
        EXPECT_EQ(first.out, programHelp) << help;
        const Outcome noCommand = Run({"--user", "demo", "--version", QLatin1String(help)});
        EXPECT_EQ(noCommand.exitCode, 0) << help;
        EXPECT_EQ(noCommand.out, programHelp) << help;
    }
    EXPECT_EQ(SiteRequests().size(), 0) << "a help option reached the site";
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("history.sqlite"))));

    // The window's program: the help and the version without a display, and without one otherwise a
    // line saying so and an exit code, no abort.
    const QString tolvam = QDir(qEnvironmentVariable("TOLVAM_BIN_DIR")).filePath(QStringLiteral("tolvam"));
    QProcessEnvironment noDisplay = environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QLatin1String(name));
    const auto runWindow = [&](const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(noDisplay);
        process.setWorkingDirectory(folder.path());
        process.start(tolvam, arguments);
        EXPECT_TRUE(process.waitForFinished(20000)) << arguments.join(' ').toStdString();
        return Outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                       QString::fromUtf8(process.readAllStandardOutput()),
                       QString::fromUtf8(process.readAllStandardError())};
    };
    for (const char* help : {"-h", "--help", "--help-all"}) {
        const Outcome run = runWindow({QLatin1String(help)});
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: tolvam"))) << run.out.toStdString();
    }
    const Outcome version = runWindow({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("tolvam (Tolvamere) 1.1\n"));
    const Outcome noWindow = runWindow({});
    EXPECT_EQ(noWindow.exitCode, 2) << "ended by a signal, or not at all";
    EXPECT_EQ(Lines(noWindow.err).size(), 1) << noWindow.err.toStdString();
    EXPECT_TRUE(noWindow.err.startsWith(QStringLiteral("tolvam: no display"))) << noWindow.err.toStdString();
    EXPECT_FALSE(noWindow.err.contains(QStringLiteral("Reinstalling")));
}

// Comment lists as hand edits leave them: an empty or blank entry is never drawn, and a list with
// nothing left to draw (or no list at all) is refused before the site is asked anything.
TEST_F(CommandLine, RandomCommentsComeOnlyFromEntriesThatAreNotBlank) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "30", "--per-page", "30"}));
    struct Case {
        QByteArray file; // empty: no fb.txt
        QStringList drawn;
        QString refusal; // the stderr line's words when refused
    };
    const std::vector<Case> cases = {
        {"A~\r\n", {"A"}, {}},
        {"~\r\n", {}, QStringLiteral("holds no comment")},
        {" ~  \r\n", {}, QStringLiteral("holds no comment")},
        {"A~~B\r\n", {"A", "B"}, {}},
        {" ~A\r\n", {"A"}, {}},
        {{}, {}, QStringLiteral("cannot be read")},
    };
    qsizetype posted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QFile::remove(folder.filePath(QStringLiteral("fb.txt")));
        if (!c.file.isEmpty())
            Write(QStringLiteral("fb.txt"), c.file);
        const qsizetype asked = SiteRequests().size();
        const Outcome run = Run(Signed({"leave", "--random", "--limit", "5"}));
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(run.exitCode, 3);
            EXPECT_TRUE(run.err.contains(c.refusal)) << run.err.toStdString();
            EXPECT_EQ(SiteRequests().size(), asked) << "the site was asked";
            continue;
        }
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonArray feedback = site->Feedback();
        ASSERT_EQ(feedback.size(), posted + 5);
        for (; posted < feedback.size(); ++posted)
            EXPECT_TRUE(c.drawn.contains(feedback[posted][QStringLiteral("comment")].toString()))
                << feedback[posted][QStringLiteral("comment")].toString().toStdString();
    }
    // A fixed comment of blanks is refused alike.
    const qsizetype asked = SiteRequests().size();
    EXPECT_EQ(Run(Signed({"leave", "--comment", "   "})).exitCode, 3);
    EXPECT_EQ(SiteRequests().size(), asked);
}

// Rows the history could not take are kept in a file of their own, which a later error report does not
// replace; the next run that finds the history free writes them in, and empties that file.
TEST_F(CommandLine, RowsKeptWhileTheHistoryWasHeldAreWrittenInByTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "8", "--per-page", "25"}));
    ASSERT_EQ(Run(Signed({"list"})).exitCode, 0); // the history exists, as after any earlier run
    const QString kept = folder.filePath(QStringLiteral("history-kept.jsonl"));
    {
        tolvam::testing::HeldHistory held(folder.filePath(QStringLiteral("history.sqlite")));
        ASSERT_TRUE(held.Holding());
        const Outcome first = Run(Signed({"leave", "--comment", "Thanks", "--limit", "4"}));
        EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
        EXPECT_TRUE(first.err.contains(QStringLiteral("The 4 rows not written are kept in %1;").arg(kept)))
            << first.err.toStdString();
        ASSERT_EQ(tolvam::testing::KeptRows(folder.path()).size(), 4);
        // A failed page writes a report of its own meanwhile; the kept rows stay where they are.
        Write(QStringLiteral("error-report.txt"), "Procedure: cmdGetFeedback\r\nError: xStatus Point:y");
    }
    const Outcome second = Run(Signed({"leave", "--comment", "Thanks"}));
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(
        second.err.count(QStringLiteral("4 rows kept aside by earlier runs are now in the feedback history")),
        1)
        << second.err.toStdString();
    EXPECT_TRUE(tolvam::testing::KeptRows(folder.path()).isEmpty());
    EXPECT_EQ(QFileInfo(kept).size(), 0);

    const Outcome history = Run({"history", "--format", "json"});
    ASSERT_EQ(history.exitCode, 0) << history.err.toStdString();
    QStringList partners;
    for (const QString& line : Lines(history.out))
        partners << QJsonDocument::fromJson(line.toUtf8()).object()[QStringLiteral("partner")].toString();
    QStringList left;
    for (const auto& feedback : site->Feedback())
        left << feedback[QStringLiteral("partner")].toString();
    ASSERT_EQ(left.size(), 8);
    partners.sort();
    left.sort();
    EXPECT_EQ(partners, left) << "every row of both runs, once";

    // A third run finds nothing kept and says nothing of it.
    EXPECT_FALSE(Run(Signed({"list"})).err.contains(QStringLiteral("kept")));
}

// Asked to stop twice, the program ends at once, and still no row is lost: every post whose answer came
// is in the history or kept beside it.
TEST_F(CommandLine, ASecondSigtermEndsAtOnceAndKeepsTheRowsNotCommitted) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "20", "--latency-ms", "150"}));
    ASSERT_EQ(Run(Signed({"list"})).exitCode, 0);
    const QString historyPath = folder.filePath(QStringLiteral("history.sqlite"));
    auto held = std::make_unique<tolvam::testing::HeldHistory>(historyPath);
    ASSERT_TRUE(held->Holding());
    QProcess process;
    ASSERT_NO_FATAL_FAILURE(Start(process, Signed({"leave", "--comment", "Thanks"})));
    const QDeadlineTimer deadline(60000);
    while (site->Feedback().size() < 3 && !deadline.hasExpired())
        QThread::msleep(20);
    process.terminate();
    QThread::msleep(50);
    process.terminate();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(process.waitForFinished(10000));
    // One signal alone waits 2 s for the held history before the program ends.
    EXPECT_LT(clock.elapsed(), 1900) << "the second signal did not end the program at once";
    EXPECT_EQ(process.exitCode(), 143);
    held.reset();

    QStringList recorded;
    const QList<QJsonObject> kept = tolvam::testing::KeptRows(folder.path());
    EXPECT_FALSE(kept.isEmpty()) << "the held history took rows";
    for (const QJsonObject& row : kept)
        recorded << row[QStringLiteral("partner")].toString();
    {
        tolvam::FeedbackHistory history(historyPath);
        ASSERT_NE(history.Open().state, tolvam::FeedbackHistory::OpenState::Unavailable);
        for (const tolvam::FeedbackAttempt& row : history.Attempts({}))
            recorded << row.partner;
    }
    // The post in flight at the second signal, if any, ended with the program before its answer came:
    // it was never handed to the history.
    const QJsonArray left = site->Feedback();
    ASSERT_GE(left.size(), 3);
    for (qsizetype i = 0; i + 1 < left.size(); ++i)
        EXPECT_TRUE(recorded.contains(left[i][QStringLiteral("partner")].toString()))
            << i << " " << left[i][QStringLiteral("partner")].toString().toStdString();
    EXPECT_GE(recorded.size(), left.size() - 1);
}

// The second signal comes while a post never answers, so the program ends before the run can tell the
// history's failure: the line the end tells it in is the program's own, like every other.
TEST_F(CommandLine, TheHistorysLineAtASecondSigtermHasTheProgramsName) {
    // Request 1 signs in, 2 and 3 fetch the pages, 4 and 5 post: 6, the third post, never comes. The
    // simulator is not asked meanwhile (its questions would count as requests).
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "4", "--fault", "hang:6"}));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("history.sqlite")));
    QProcess process;
    ASSERT_NO_FATAL_FAILURE(Start(process, Signed({"leave", "--comment", "Thanks"})));
    QByteArray err;
    process.setReadChannel(QProcess::StandardError);
    const QDeadlineTimer deadline(60000);
    while (!err.contains("2 of 4: ") && !deadline.hasExpired() && process.waitForReadyRead(1000))
        err += process.readAllStandardError();
    ASSERT_TRUE(err.contains("2 of 4: ")) << err.toStdString();
    QThread::msleep(300); // the third post is on its way
    process.terminate();
    QThread::msleep(50);
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 143);
    EXPECT_EQ(site->Feedback().size(), 2);
    err += process.readAllStandardError();
    const QStringList told = Lines(QString::fromUtf8(err)).filter(QStringLiteral("could not be written"));
    ASSERT_EQ(told.size(), 1) << err.toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("tolvam-cli: The feedback history could not be written: ")))
        << told[0].toStdString();
}

TEST_F(CommandLine, ASettingTheWindowWarnsOfEndsTheRunWithItsWarningBeforeAnyRequest) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "3"}));
    QTemporaryDir aFolder;
    struct Case {
        QString siteLine;
        QString securityLine;
        QString said; // in the one line on standard error
    };
    const QString missing = folder.filePath(QStringLiteral("no-such.pem"));
    const Case cases[] = {
        {QStringLiteral("proxy=htp://127.0.0.1:3128"), {}, QStringLiteral("The setting proxy in")},
        {QStringLiteral("proxy=127.0.0.1:38888"), {}, QStringLiteral("The setting proxy in")},
        {QStringLiteral("proxy=sytem"), {}, QStringLiteral("The setting proxy in")},
        {QStringLiteral("charset=utf-9"), {}, QStringLiteral("The setting charset in")},
        {QStringLiteral("commentLimit=-80"), {}, QStringLiteral("The setting commentLimit in")},
        {{}, QStringLiteral("passwordStore=wallet"), QStringLiteral("The setting passwordStore in")},
        {{}, QStringLiteral("caCertificates=") + missing, missing},
        {{}, QStringLiteral("caCertificates=") + aFolder.path(), aFolder.path()},
        {{}, QStringLiteral("passwordFileKey="), QStringLiteral("The setting passwordFileKey in")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.siteLine + c.securityLine).toStdString());
        WriteSettings(site->HostAndPort(), c.siteLine, c.securityLine);
        const Outcome run = Run(Signed({"list"}));
        EXPECT_EQ(run.exitCode, 3);
        ASSERT_EQ(Lines(run.err).size(), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tolvam-cli: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        // What the command line does with it, not what the window does instead.
        EXPECT_TRUE(run.err.endsWith(QStringLiteral(". Nothing was done: mend the setting and run again.\n")))
            << run.err.toStdString();
        EXPECT_EQ(SiteRequests().size(), 0);
    }
}

TEST_F(CommandLine, TheDataDirChosenBeforeOrAfterTheCommandSetsTheLanguageAndIsTheOnlyFolderTouched) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "3"}));
    QTemporaryDir other, home;
    QFile ini(other.filePath(QStringLiteral("tolvam.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ui]\nlanguage=de\n");
    ini.close();
    // The window's folder: the program's own (it is private) and the per-user one.
    QFile::remove(folder.filePath(QStringLiteral("tolvam.ini")));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QStringList& arguments :
         {QStringList{"--data-dir", other.path(), "list"}, QStringList{"list", "--data-dir", other.path()},
          QStringList{QStringLiteral("--data-dir=") + other.path(), "list"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = Run(arguments);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.err, QStringLiteral("tolvam-cli: --user ID ist erforderlich\n"));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});

    // A folder that is not there is read for nothing: not the settings of the folder the program runs in.
    ASSERT_TRUE(ini.copy(folder.filePath(QStringLiteral("tolvam.ini"))));
    const QString missing = other.filePath(QStringLiteral("missing"));
    const Outcome run = Run({"list", "--data-dir", missing});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, QStringLiteral("tolvam-cli: --data-dir: \"%1\" is not a folder\n").arg(missing));
}

TEST_F(CommandLine, TheSiteOnThisMachineIsNeverSentToAProxy) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "3"}));
    const QString down = QStringLiteral("http://127.0.0.1:%1").arg(ClosedLoopbackPort());
    for (const QString& host : {site->HostAndPort(), QStringLiteral("localhost:%1").arg(site->Port())}) {
        SCOPED_TRACE(host.toStdString());
        WriteSettings(host);
        environment.insert(QStringLiteral("http_proxy"), down);
        environment.insert(QStringLiteral("https_proxy"), down);
        EXPECT_EQ(Run(Signed({"list"})).exitCode, 0);
        WriteSettings(host, QStringLiteral("proxy=") + down);
        EXPECT_EQ(Run(Signed({"list"})).exitCode, 0);
    }
}

TEST_F(CommandLine, PostsGoThroughAProxyThatAsksForCredentialsAndReachTheSiteOnce) {
    constexpr int kTransactions = 12;
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", QString::number(kTransactions)}));
    Tinyproxy proxy(site->Port(), QStringLiteral("tolvam s3cret"));
    ASSERT_TRUE(proxy.Running()) << proxy.Problem().toStdString();
    WriteSettings(kUnresolvable, QStringLiteral("proxy=http://tolvam:s3cret@127.0.0.1:%1").arg(proxy.Port()));
    // tinyproxy closes its side after each answer without saying so, a moment after the answer: every
    // post is left all the same, each once.
    const Outcome leave = Run(Signed({"leave", "--comment", "Thanks through the proxy"}));
    EXPECT_EQ(leave.exitCode, 0) << leave.out.toStdString() << leave.err.toStdString();
    EXPECT_EQ(site->Feedback().size(), kTransactions);
    // The sign-in and each feedback post the site took, once.
    EXPECT_EQ(Posts(), 1 + kTransactions);
    QStringList bodies;
    for (const auto& request : SiteRequests())
        if (request.toObject().value(QStringLiteral("method")).toString() == QLatin1String("POST"))
            bodies << request.toObject().value(QStringLiteral("body")).toString();
    EXPECT_EQ(bodies.removeDuplicates(), 0);
}

TEST_F(CommandLine, ASiteSpeakingUtf8TakesANonAsciiPasswordAtTheFirstSignIn) {
    const QString password = QStringLiteral("p\u00e4ssw\u00f6rd");
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "3", "--charset", "utf-8", "--password", password}));
    const auto signIns = [this] {
        QStringList passwords;
        for (const auto& request : SiteRequests())
            if (request.toObject().value(QStringLiteral("method")).toString() == QLatin1String("POST"))
                passwords << request.toObject().value(QStringLiteral("body")).toString().section('&', -1);
        return passwords;
    };
    // Nothing set, nothing remembered: the configured charset's refusal declares the site's, in which
    // the sign-in goes once more; the next run speaks it from the start.
    const Outcome first = Run(Signed({"list"}), password.toUtf8());
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(signIns(), (QStringList{"pass=p%E4ssw%F6rd", "pass=p%C3%A4ssw%C3%B6rd"}));
    // Where it is remembered, with the user id signed in with: for the user's eyes alone.
    EXPECT_EQ(QFile::permissions(folder.filePath(QStringLiteral("remembered.ini"))) &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    const Outcome next =
        Run(Signed({"leave", "--comment", kAccentedComment, "--limit", "1"}), password.toUtf8());
    EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_EQ(signIns().size(), 4) << "one sign-in and one feedback post";
    ASSERT_EQ(site->Feedback().size(), 1);
    EXPECT_EQ(site->Feedback()[0].toObject().value(QStringLiteral("comment")).toString(), kAccentedComment);
    // A wrong password is refused once more in the site's charset, and no more.
    const Outcome wrong = Run(Signed({"list"}), QStringLiteral("f\u00e4lsch").toUtf8());
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(signIns().size(), 5);

    // One Windows-1252 cannot carry is never sent with a substitute: to a site not known yet it goes
    // in UTF-8 at once, and only once.
    const QString beyond = QStringLiteral("has\u0142o");
    ASSERT_NO_FATAL_FAILURE(Reopen({"--transactions", "3", "--charset", "utf-8", "--password", beyond}));
    const Outcome unknown = Run(Signed({"list"}), beyond.toUtf8());
    EXPECT_EQ(unknown.exitCode, 0) << unknown.err.toStdString();
    EXPECT_EQ(signIns(), QStringList{QStringLiteral("pass=has%C5%82o")});
}

// A comment with placeholders, against a site that takes 80 characters: one title makes it too long.
// Without --skip-too-long nothing is posted and the row is named; with it every other row is left
// with its own filled comment, and the history records each comment as posted. With no limit of its
// own the program sends that one as well, and the site refuses it.
TEST_F(CommandLine, ACommentPastTheLimitForOneTitleIsNeverPostedAndNamedBeforeAnyPost) {
    // Seed 2 lists one title longer than the others (53 characters as the program reads it).
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "6", "--seed", "2", "--comment-limit", "80"}));
    const Outcome listed = Run(Signed({"list", "--format", "json"}));
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    std::vector<QJsonObject> rows;
    for (const QString& line : Lines(listed.out))
        rows.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
    ASSERT_EQ(rows.size(), 6u);
    const auto title = [&rows](std::size_t i) { return rows[i][QStringLiteral("title")].toString(); };
    std::size_t longest = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (title(i).size() > title(longest).size())
            longest = i;
    // Text that brings the longest title to 81 characters and every other one to 80 at most.
    const int text = 81 - int(title(longest).size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_TRUE(i == longest || text + title(i).size() <= 80) << "two titles of the longest length";
    const QString comment = QStringLiteral("{title}: ") + QString(text - 2, QLatin1Char('+'));
    const auto filled = [&](std::size_t i) {
        return title(i) + QStringLiteral(": ") + QString(text - 2, QLatin1Char('+'));
    };
    const QString partner = rows[longest][QStringLiteral("partner")].toString();
    const auto feedbackPosts = [this] {
        int posts = 0;
        for (const auto& request : SiteRequests())
            posts += request.toObject()[QStringLiteral("body")].toString().contains(
                QLatin1String("LeaveMultipleFeedback"));
        return posts;
    };

    const Outcome refused = Run(Signed({"leave", "--comment", comment}));
    EXPECT_EQ(refused.exitCode, 3);
    ASSERT_FALSE(refused.err.isEmpty());
    EXPECT_TRUE(Lines(refused.err)
                    .last()
                    .contains(partner + QStringLiteral(" (item ") +
                              rows[longest][QStringLiteral("item")].toString() +
                              QStringLiteral(", 81 characters)")))
        << refused.err.toStdString();
    EXPECT_EQ(feedbackPosts(), 0);

    const Outcome run = Run(Signed({"leave", "--comment", comment, "--skip-too-long"}));
    EXPECT_EQ(run.exitCode, 1) << "a row could not be left";
    EXPECT_TRUE(run.out.contains(partner +
                                 QStringLiteral(" could not be left (too long for this transaction: 81 "
                                                "of 80 characters):\r\n") +
                                 filled(longest) + QStringLiteral("\r\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("5 left, 1 could not be left.")));
    const QJsonArray recorded = site->Feedback();
    ASSERT_EQ(recorded.size(), 5);
    for (const auto& feedback : recorded) {
        const QJsonObject object = feedback.toObject();
        const QString posted = object[QStringLiteral("comment")].toString();
        EXPECT_LE(posted.size(), 80);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const QJsonObject& r) {
            return r[QStringLiteral("transaction")] == object[QStringLiteral("transaction")];
        });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(posted, filled(std::size_t(row - rows.begin())));
    }
    const Outcome history = Run({"history", "--format", "json"});
    ASSERT_EQ(history.exitCode, 0);
    for (const QString& line : Lines(history.out)) {
        const QJsonObject row = QJsonDocument::fromJson(line.toUtf8()).object();
        EXPECT_EQ(row[QStringLiteral("comment")].toString(), row[QStringLiteral("title")].toString() +
                                                                 QStringLiteral(": ") +
                                                                 QString(text - 2, QLatin1Char('+')));
        if (row[QStringLiteral("partner")].toString() == partner) {
            EXPECT_EQ(row[QStringLiteral("failure")].toString(),
                      QStringLiteral("too long for this transaction: 81 of 80 characters"));
        }
    }

    // No limit of the program's own: the site meets the comment and refuses it with its own words.
    WriteSettings(site->HostAndPort(), QStringLiteral("commentLimit=0"));
    const Outcome sent = Run(Signed({"leave", "--comment", comment}));
    EXPECT_EQ(sent.exitCode, 1) << sent.err.toStdString();
    EXPECT_EQ(feedbackPosts(), 6);
    EXPECT_EQ(site->Feedback().size(), 5);
    EXPECT_TRUE(sent.err.contains(QStringLiteral("400"))) << sent.err.toStdString();
}

// --skip-too-long with --limit: a row the comment is too long for is not sent, so it takes none of the
// posts; a daily run whose oldest rows are too long would otherwise post nothing, day after day.
TEST_F(CommandLine, RowsTooLongToSendTakeNoPostOfTheLimit) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "6", "--seed", "2", "--comment-limit", "80"}));
    const Outcome listed = Run(Signed({"list", "--format", "json"}));
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    QStringList titles, partners;
    for (const QString& line : Lines(listed.out)) {
        const QJsonObject row = QJsonDocument::fromJson(line.toUtf8()).object();
        titles << row[QStringLiteral("title")].toString();
        partners << row[QStringLiteral("partner")].toString();
    }
    ASSERT_EQ(titles.size(), 6);
    // 81 characters for the first row, and for every row with a title as long; the others fit.
    const QString comment = QStringLiteral("{title}") + QString(81 - titles[0].size(), QLatin1Char('+'));
    QStringList expected;
    for (int i = 1; i < titles.size() && expected.size() < 2; ++i)
        if (titles[i].size() < titles[0].size())
            expected << partners[i];
    ASSERT_EQ(expected.size(), 2) << "seed 2 lists shorter titles after the first";

    const Outcome run = Run(Signed({"leave", "--comment", comment, "--skip-too-long", "--limit", "2"}));
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    QStringList posted;
    for (const auto& feedback : site->Feedback())
        posted << feedback.toObject()[QStringLiteral("partner")].toString();
    EXPECT_EQ(posted, expected) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(partners[0] + QStringLiteral(" could not be left (too long")));
}

TEST_F(CommandLine, ARandomRowIsTooLongOnlyWhenNoEntryOfTheListFitsIt) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "4", "--comment-limit", "80"}));
    // The second entry is past the limit for every row: each row is drawn the first.
    Write(QStringLiteral("fb.txt"), "Thanks!~" + QByteArray(81, '+') + "\r\n");
    const Outcome run = Run(Signed({"leave", "--random"}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray feedback = site->Feedback();
    EXPECT_EQ(feedback.size(), 4) << run.out.toStdString();
    for (const auto& each : feedback)
        EXPECT_EQ(each.toObject()[QStringLiteral("comment")].toString(), QStringLiteral("Thanks!"));
}

TEST_F(CommandLine, ACommentOrListEntryWithWrongBracesIsRefusedBeforeTheSiteIsAsked) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "2"}));
    const struct {
        const char* comment; // --comment; nullptr: --random over the list below
        const char* list;
        const char* named;
    } cases[] = {
        {"Thanks {naem}!", nullptr, "{naem}"},
        {"Thanks {partner", nullptr, "\"{\""},
        {nullptr, "Great {partner}!~Thanks {Partner}\r\n", "Thanks {Partner}"},
        {nullptr, "Smile :-}\r\n", "Smile :-}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        if (c.list)
            Write(QStringLiteral("fb.txt"), c.list);
        const Outcome run =
            Run(Signed(c.comment ? QStringList{"leave", "--comment", QString::fromUtf8(c.comment)}
                                 : QStringList{"leave", "--random"}));
        EXPECT_EQ(run.exitCode, 3);
        ASSERT_EQ(Lines(run.err).size(), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.named))) << run.err.toStdString();
        EXPECT_EQ(SiteRequests().size(), 0);
    }
    // Doubled braces write a brace: "{partner}" as text, then the partner.
    const Outcome dry = Run(Signed({"leave", "--comment", "{{partner}} {partner}", "--dry-run"}));
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    const QString partner = site->Transactions()[0].toObject()[QStringLiteral("partner")].toString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("\t{partner} ") + partner + QLatin1Char('\n')))
        << dry.out.toStdString();
}
