// The feedback history through the real main window against the simulator: a row per post, the faults
// of the file, the rows left before drawn in italics and asked about once, the history window's way in.
#include "GridMenu.h"
#include "HeldHistory.h"
#include "SiteFixture.h"
#include "TestHelpers.h"
#include "core/BackgroundWrites.h"
#include "history/FeedbackHistory.h"
#include "history/RunHistory.h"
#include "net/Transport.h"
#include "window/TransactionGrid.h"
#include "window/WindowHistory.h"
#include "window/frmHistory.h"
#include "window/frmResults.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

// The first history test opens the window by choosing the grid menu's entry with this text, so the
// two must agree.
const QString kHistoryItem = QStringLiteral("Feedback history...");

// Closes every results window as it opens and keeps its report.
class ResultsCloser : public QObject {
public:
    // The timer fires inside whatever event loop is running, so a results window that opens in the
    // middle of a run is dealt with before the test's own code goes on.
    ResultsCloser() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            // The visibility check keeps a window that was closed but still exists from adding its
            // report again at the next tick.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* results = qobject_cast<frmResults*>(window); results && results->isVisible()) {
                    // The text is read before the click that closes the window, while the report
                    // is certain to be there.
                    reports << results->Text();
                    results->cmdLogin_Click();
                }
        });
        timer_.start(5);
    }
    // One entry per window closed, in order of closing. A test that counts them clears the list
    // before the run it looks at.
    QStringList reports;

private:
    QTimer timer_;
};

// Posts go through the main window, while the rows are read back from the file through a history
// of the fixture's own, so a check sees what was really written and not what the window remembers.
class HistoryEndToEnd : public SiteFixture {
protected:
    // Index 0 posts for the whole list and 1 for the current row alone, so a caller using 1 sets
    // the current row first. The run is over when this returns: callers check its outcome straight
    // away.
    void LeaveFor(const QString& comment, int index) {
        main->optSpecific->setChecked(true);
        main->txtFB->setText(comment);
        Click("cmdLeaveFeedback_Click", index);
    }
    QString HistoryPath() const { return dir.filePath(QStringLiteral("history.sqlite")); }
    // Newest first, as the history gives them. A file that cannot be opened yields an empty list,
    // which shows up as a wrong count in the caller.
    QList<FeedbackAttempt> Recorded() const {
        FeedbackHistory history(HistoryPath());
        history.Open();
        return history.Attempts(HistoryFilter{});
    }
    QString Cell(int row, int column) const { return main->transactions->Row(row).Column(column); }
    // The title cell stands for its row. An invalid value means the model sets nothing for that
    // role, which is how an unmarked row is told from an italic one.
    QVariant Shown(int row, int role) const {
        return main->grid1->Table()->model()->index(row, kColumnTitle).data(role);
    }

    ResultsCloser results;
};

TEST_F(HistoryEndToEnd, EachPostIsRecordedWithWhatTheGridShowedAndHowItEnded) {
    // The site's session ends after one feedback: the second post is refused, and the run stops.
    ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "3", "--fault", "session-ends:1"}));
    // One second of slack lets a time stored in whole seconds pass: a post at 12:00:00.7 kept as
    // 12:00:00 is still after 11:59:59.7.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    LeaveFor(QStringLiteral("Thanks, \"friend\""), 0);

    const QList<FeedbackAttempt> rows = Recorded();
    // Two rows of three: the first post was left, the second refused, and the third was never
    // sent, so it must leave no row.
    ASSERT_EQ(rows.size(), 2);
    const FeedbackAttempt& left = rows[1]; // newest first
    const FeedbackAttempt& refused = rows[0];
    EXPECT_EQ(left.userId, QStringLiteral("demo"));
    EXPECT_EQ(left.partner, Cell(0, kColumnUserId));
    EXPECT_EQ(left.itemNumber, Cell(0, kColumnItem));
    EXPECT_EQ(left.transactionId, Cell(0, kColumnTransactId));
    EXPECT_EQ(left.title, Cell(0, kColumnTitle));
    EXPECT_EQ(left.comment, QStringLiteral("Thanks, \"friend\""));
    EXPECT_EQ(left.outcome, FeedbackOutcome::Left);
    EXPECT_EQ(left.failureText, QString());
    EXPECT_GE(left.time, before);
    EXPECT_LE(left.time, QDateTime::currentDateTimeUtc());
    EXPECT_EQ(refused.partner, Cell(1, kColumnUserId));
    EXPECT_EQ(refused.outcome, FeedbackOutcome::RefusedBySite);
    EXPECT_EQ(refused.failureText, QStringLiteral("the site answered that the session is not valid"));
}

// Exit, which ends the program at once with what the history has been handed, is served while the
// next post waits to be handed over to Qt's thread: every post answered by then is in the history.
TEST_F(HistoryEndToEnd, EveryAnsweredPostIsInTheHistoryWhileTheNextIsHandedOver) {
    ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "5", "--fault", "status500:6"}));
    int answered = 0;
    // Connected after the list was retrieved, so the requests that fetched it are not counted,
    // only those of the posting run.
    QObject::connect(main->Inet1, &Transport::Settled, main.get(), [&] { ++answered; });
    QList<int> recorded, expected; // at each hand-over
    bool handingOver = false;
    QTimer poll;
    // An interval of zero fires each time the event loop has run out of waiting events, often
    // enough to catch the short moment of a hand-over.
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The exchange stores the new state and yields the old one, so only the step from false to
        // true goes on. Seen as false, true, true, false, true, two samples are taken, at the
        // second and the fifth tick.
        if (std::exchange(handingOver, main->Inet1->HandingOver()) || !handingOver)
            return;
        BackgroundWrites::FinishAll(); // as the end at once does
        recorded << int(Recorded().size());
        expected << answered;
    });
    poll.start();
    LeaveFor(QStringLiteral("Thanks"), 0);
    poll.stop();
    // Without this lower bound the comparison below would also pass with two empty lists, having
    // seen no hand-over at all.
    EXPECT_GE(recorded.size(), 3) << "the hand-overs were seen";
    EXPECT_EQ(recorded, expected);
    EXPECT_EQ(Recorded().size(), 5);
}

TEST_F(HistoryEndToEnd, AFileThatIsNotADatabaseGivesOneWarningBoxAndANewHistory) {
    {
        // The block closes the file, and so flushes it, before the window opens its history at the
        // same path.
        QFile file(HistoryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray noise(4096, '\0');
        // The same bytes on every run. They begin 13, 151, which is not how a SQLite header
        // begins.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        file.write(noise);
    }
    ASSERT_NO_FATAL_FAILURE(Open({}, 60, false));
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].text.startsWith(QStringLiteral("The feedback history ")))
        << desktop.boxes[0].text.toStdString();
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("a new history was started")));
    EXPECT_EQ(desktop.boxes[0].icon, Desktop::Icon::Exclamation);
    const QStringList aside =
        QDir(dir.path()).entryList({QStringLiteral("history.sqlite.broken-*")}, QDir::Files);
    EXPECT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
    EXPECT_TRUE(main->history->History().Store().IsOpen());
    Close();

    // The new file is a history: the next start says nothing.
    desktop.boxes.clear();
    // The same folder is used again, so this start meets the file the first one created.
    ASSERT_NO_FATAL_FAILURE(Open({}, 60, false));
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(HistoryEndToEnd, AHistoryThatCannotBeWrittenIsToldOnceAndThePostsGoOn) {
    struct Case {
        const char* name;
        // Empty when the history is broken before the window opens instead.
        std::function<void(frmMain&)> breakIt; // after the window opened its history
        // The whole reason expected in the status line, or empty where only its beginning and end
        // are checked.
        QString reason;
    };
    const std::vector<Case> cases = {
        {"a full disk",
         [](frmMain& window) {
             // Every row refused in SQLite's words for a full disk. Rows are written through a connection
             // of their own, on another thread: the refusal is put in the file, where it meets them.
             QSqlDatabase database =
                 QSqlDatabase::database(window.history->History().Store().ConnectionName());
             QSqlQuery query(database);
             // ABORT undoes the insert and returns the quoted text as the error, which is why the
             // expected reason ends in those words.
             ASSERT_TRUE(query.exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON attempts BEGIN "
                                                   "SELECT RAISE(ABORT, 'database or disk is full'); END")));
         },
         QStringLiteral("The feedback history could not be written: database or disk is full.")},
        {"a folder where the file should be", {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder has to be in place before the window starts, since the window opens its
        // history then.
        if (!c.breakIt) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("history.sqlite")));
        }
        ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "40", "--per-page", "40"}));
        if (c.breakIt) {
            ASSERT_NO_FATAL_FAILURE(c.breakIt(*main));
        }
        ASSERT_EQ(main->transactions->Count(), 40);
        // Only boxes raised by the posting count below, not one shown when the window opened.
        desktop.boxes.clear();
        LeaveFor(QStringLiteral("Thanks"), 0);

        EXPECT_EQ(simulator->Feedback().size(), 40) << "every post went on";
        ASSERT_EQ(results.reports.size(), 1u);
        EXPECT_EQ(results.reports[0].count(QStringLiteral(" has been left:")), 40);
        const QString told = main->StatusText();
        EXPECT_TRUE(told.startsWith(QStringLiteral("The feedback history could not be written: ")))
            << told.toStdString();
        const QString keptPath = dir.filePath(QStringLiteral("history-kept.jsonl"));
        const QString listed =
            QStringLiteral(" The 40 rows not written are kept in %1; the next run that finds "
                           "the history free writes them in.")
                .arg(keptPath);
        EXPECT_TRUE(told.endsWith(listed)) << told.toStdString();
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(told, c.reason + listed);
        }
        EXPECT_EQ(KeptRows(dir.path()).size(), 40);
        // Rows kept by this case would otherwise be waiting when the next one starts and upset its
        // count of 40.
        QFile::remove(keptPath);
        EXPECT_TRUE(desktop.boxes.empty()) << "no box: the status line alone tells it";

        // The next run with a working history says nothing more of it.
        results.reports.clear();
        Close();
        // The path is a folder in one case and a file in the other. Both removals are tried, and
        // the one that does not fit does nothing.
        QDir(dir.filePath(QStringLiteral("history.sqlite"))).removeRecursively();
        QFile::remove(HistoryPath());
    }
}

TEST_F(HistoryEndToEnd, RowsLeftBeforeAreItalicWithATooltipAndTheRunAsksOnceAboutThem) {
    // First run: the first and the third of four rows, each alone.
    const QStringList site = {"--transactions", "4", "--seed", "11"};
    ASSERT_NO_FATAL_FAILURE(Retrieve(site));
    ASSERT_EQ(main->transactions->Count(), 4);
    // Copied now because the cells are gone once the window closes; the later cases compare their
    // posts with these names.
    const QStringList partners = {Cell(0, kColumnUserId), Cell(1, kColumnUserId), Cell(2, kColumnUserId),
                                  Cell(3, kColumnUserId)};
    EXPECT_FALSE(Shown(0, Qt::FontRole).isValid()) << "nothing left before yet";
    for (const int row : {0, 2}) {
        main->grid1->SetCurrentRow(row);
        LeaveFor(QStringLiteral("First, thanks"), 1);
    }
    ASSERT_EQ(simulator->Feedback().size(), 2);

    // The history window, from the grid's menu and from Ctrl+H.
    ChooseFromGridMenu(*main->grid1, 0, kHistoryItem);
    auto* window = main->findChild<frmHistory*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Feedback History (2 rows)"));
    window->close();
    QApplication::processEvents();
    main->activateWindow();
    // Qt delivers a shortcut only in the active window, so the main window is made active before
    // the key is sent.
    QApplication::setActiveWindow(main.get());
    QTest::keyClick(main->grid1->Table(), Qt::Key_H, Qt::ControlModifier);
    // Looked up afresh, as the pointer from before the close may no longer hold.
    window = main->findChild<frmHistory*>();
    ASSERT_NE(window, nullptr) << "Ctrl+H opened no history window";
    EXPECT_TRUE(window->isVisible());
    window->close();
    Close();

    // The site lists them all again (a fresh site with the same transactions).
    const QString today = HistoryDateText(QDateTime::currentDateTimeUtc());
    struct Case {
        Desktop::Answer answer;
        int leftBefore;            // how many the question names
        QStringList posted;        // the partners posted for, in order
        QStringList skippedBlocks; // partners whose report block says skipped
        bool results;
    };
    // The order matters, as the history file is kept between cases. Cancel adds nothing, so No is
    // still asked about 2 rows; No then posts for the other two, and 2 + 2 makes the 4 that Yes is
    // asked about.
    const std::vector<Case> cases = {
        {Desktop::Answer::Cancel, 2, {}, {}, false},
        {Desktop::Answer::No, 2, {partners[1], partners[3]}, {partners[0], partners[2]}, true},
        {Desktop::Answer::Yes, 4, partners, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        ASSERT_NO_FATAL_FAILURE(Retrieve(site));
        ASSERT_EQ(main->transactions->Count(), 4);
        if (c.answer == Desktop::Answer::Cancel) {
            for (const int row : {0, 2}) {
                EXPECT_TRUE(Shown(row, Qt::FontRole).value<QFont>().italic()) << row;
                EXPECT_EQ(
                    Shown(row, Qt::ToolTipRole).toString(),
                    QStringLiteral("Left on %1 with \"First, thanks\"; the site still lists it.").arg(today));
            }
            for (const int row : {1, 3}) {
                EXPECT_FALSE(Shown(row, Qt::FontRole).isValid()) << row;
                EXPECT_FALSE(Shown(row, Qt::ToolTipRole).isValid()) << row;
            }
        }
        desktop.boxes.clear();
        desktop.answers = {c.answer};
        results.reports.clear();
        LeaveFor(QStringLiteral("Again, thanks"), 0);

        ASSERT_EQ(desktop.boxes.size(), 1u) << "asked once";
        EXPECT_EQ(desktop.boxes[0].text,
                  QStringLiteral("%1 of these transactions were left before. Leave feedback for them again?")
                      .arg(c.leftBefore));
        EXPECT_EQ(desktop.boxes[0].buttons, Desktop::Buttons::YesNoCancel);
        QStringList posted;
        // The site is new for each case, so its list holds this run's posts alone.
        for (const QJsonValue& feedback : simulator->Feedback())
            posted << feedback[QLatin1String("partner")].toString();
        EXPECT_EQ(posted, c.posted);
        // Cancel ends the run without a report. The assertion also guards the indexing below.
        ASSERT_EQ(results.reports.size(), c.results ? 1u : 0u);
        for (const QString& partner : c.skippedBlocks) {
            // The block quotes the comment of the earlier run, not the one just typed.
            EXPECT_TRUE(results.reports[0].contains(
                partner + QStringLiteral(" skipped, left before on %1:\r\nFirst, thanks\r\n").arg(today)))
                << results.reports[0].toStdString();
        }
        if (c.results) {
            // The total shows that no other row was reported as skipped.
            EXPECT_EQ(results.reports[0].count(QStringLiteral("skipped, left before")),
                      c.skippedBlocks.size());
        }
        Close();
    }
}

} // namespace
