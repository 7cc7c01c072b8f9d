// The feedback run through the real main window, without a site: the checks before the first post,
// the comment choice, and posts that fail (nothing listens at the feedback host).
#include "ResultsWatcher.h"
#include "ScriptedDesktop.h"
#include "core/Settings.h"
#include "net/Transport.h"
#include "submission/CommentFile.h"
#include "window/HoverButtons.h"
#include "window/TransactionGrid.h"
#include "window/frmFB.h"
#include "window/frmMain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

// Each test gets a fresh main window over a scripted desktop and a temporary data directory,
// signed in by writing the session fields directly. The feedback host refuses connections, so a
// post that is tried fails and shows up as an error report. Members are destroyed in reverse
// order, so the results watcher and the window go before the desktop, settings and directory the
// window works with.
class LeaveFeedbackRun : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(HoverButtons::Load(&error)) << error.toStdString();
        settings.dataDirectory = dir.path();
        settings.scheme = QStringLiteral("http");
        settings.feedbackHost = QStringLiteral("127.0.0.1:1"); // nothing listens there
        settings.supportAddress = QStringLiteral("help@example.org");
        // The directory must be set before this: the window reads fb.txt from it while it is being
        // built, and here finds no such file.
        main = std::make_unique<frmMain>(desktop, settings);
        main->show();
        main->session.userId = QStringLiteral("me");
        // Equal user ids let a run pass the check that the rows were retrieved for the user now
        // signed in; a test sets another id to fail it.
        main->session.listedUserId = main->session.userId;
        main->session.passToken = QByteArrayLiteral(".tok");
    }

    // Numbers start at 1 while grid rows start at 0: row 0 is partner1 with item 1001 and
    // transaction 5001. The rows are appended, so a grid already filled needs InitGrid first.
    void FillGrid(int rows) {
        std::vector<TransactionRow> page;
        for (int i = 1; i <= rows; ++i) {
            TransactionRow row;
            row.type = QStringLiteral("Sold");
            row.userId = QStringLiteral("partner%1").arg(i);
            row.itemNumber = QString::number(1000 + i);
            row.transactId = QString::number(5000 + i);
            page.push_back(row);
        }
        main->transactions->Append(std::move(page));
    }
    // Index 0 is the button for all listed rows, 1 the one for the selected row. The direct call
    // returns only when the run is over, with its boxes and results window already answered, so a
    // test can check the outcome on its next line.
    void Click(int index) {
        ASSERT_TRUE(QMetaObject::invokeMethod(main.get(), "cmdLeaveFeedback_Click", Qt::DirectConnection,
                                              Q_ARG(int, index)));
    }
    void FixedComment(const QString& text) {
        main->optSpecific->setChecked(true);
        main->txtFB->setText(text);
    }
    QStringList BoxTexts() const {
        QStringList texts;
        for (const auto& box : desktop.boxes)
            texts << box.text;
        return texts;
    }

    QTemporaryDir dir;
    Settings settings;
    ScriptedDesktop desktop;
    std::unique_ptr<frmMain> main;
    ResultsWatcher results;
};

TEST_F(LeaveFeedbackRun, TheChecksBeforeTheFirstPostShowTheirMessageAndPostNothing) {
    struct Case {
        const char* name;
        int rows;
        int currentRow;
        int button;
        bool fixed;
        QString comment;
        QString text, title;
        Desktop::Icon icon;
        QString listedFor = QStringLiteral("me"); // the user the rows were retrieved for
    };
    const Case cases[] = {
        {"all listed, no transaction", 0, -1, 0, true, "x", "You need to get some feedback first.",
         "Leave Feedback Error", Desktop::Icon::Exclamation},
        {"selected, no transaction: this message before the selection check", 0, -1, 1, true, "x",
         "You need to get some feedback first.", "Leave Feedback Error", Desktop::Icon::Exclamation},
        {"selected, no row selected", 3, -1, 1, true, "x", "You must select a transaction first.",
         "Leave Feedback", Desktop::Icon::Exclamation},
        {"blank fixed comment", 3, -1, 0, true, "", "You tried to specify blank feedback!", "Blank Feedback",
         Desktop::Icon::Critical},
        {"random from a list that is not there", 3, -1, 0, false, "",
         QStringLiteral(
             "The comment list %1 could not be read: No such file or directory\n\nAdd comments with "
             "the ... button, or type a comment.")
             .arg(dir.filePath(QStringLiteral("fb.txt"))),
         "Leave Feedback", Desktop::Icon::Exclamation},
        {"blanks for a fixed comment", 3, -1, 0, true, "   ", "You tried to specify blank feedback!",
         "Blank Feedback", Desktop::Icon::Critical},
        {"rows listed for the user signed in before", 3, 1, 1, true, "x",
         "These transactions were listed for first. Click Get Feedback to list those of me before leaving "
         "feedback.",
         "Leave Feedback Error", Desktop::Icon::Exclamation, QStringLiteral("first")},
    };
    // What the box stands over: the busy indicator, and the status line a second later.
    const QString before = QStringLiteral("Feedback operation complete."); // the run before this one
    // Starts as the failing value, so a first case whose box never ran the hook could not pass.
    bool busyUnderBox = true;
    QString statusUnderBox;
    desktop.onBox = [&](const ScriptedDesktop::Box&) {
        busyUnderBox = main->IsBusy();
        // The tick is called by hand instead of waiting a second for it. If the run were already
        // marked busy, it would add dots to the status line.
        ASSERT_TRUE(QMetaObject::invokeMethod(main.get(), "Timer1_Timer", Qt::DirectConnection));
        statusUnderBox = main->StatusText();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.boxes.clear();
        main->InitGrid();
        FillGrid(c.rows);
        main->grid1->SetCurrentRow(c.currentRow);
        main->session.listedUserId = c.listedFor;
        if (c.fixed)
            FixedComment(c.comment);
        else
            main->optRandom->setChecked(true);
        main->Status(before);
        // Puts the focus on another field, so that finding it in the comment box later can only be
        // the work of the click, not a leftover of an earlier case.
        main->txtDate->setFocus();
        Click(c.button);
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, c.text);
        EXPECT_EQ(desktop.boxes[0].title, c.title);
        EXPECT_EQ(desktop.boxes[0].icon, c.icon);
        EXPECT_EQ(desktop.boxes[0].buttons, Desktop::Buttons::Ok);
        EXPECT_EQ(main->StatusText(), before) << "nothing was posted";
        EXPECT_FALSE(main->IsBusy());
        EXPECT_FALSE(busyUnderBox);
        EXPECT_EQ(statusUnderBox, before) << "no busy dots grow on the last status while the box is open";
        EXPECT_TRUE(main->prgFeedback->isHidden());
        EXPECT_TRUE(results.shown.empty());
        EXPECT_FALSE(main->Inet1->StillExecuting());
        // Only the blank comment moves the keyboard focus, into the comment box.
        EXPECT_EQ(main->focusWidget() == main->txtFB, c.title == QStringLiteral("Blank Feedback"));
    }
}

// A feedback left for a partner the user listed could not be taken back: without the list, no run.
TEST_F(LeaveFeedbackRun, ANeverListThatCannotBeReadPostsNothing) {
    // A directory of that name exists but cannot be opened as a file. A missing never.txt would
    // not do: the next test has none and its run goes on to post.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("never.txt"))); // there, and no file to read
    FillGrid(3);
    FixedComment(QStringLiteral("Thanks"));
    Click(0);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].text.startsWith(QStringLiteral("The never list %1 could not be read: ")
                                                     .arg(dir.filePath(QStringLiteral("never.txt")))))
        << desktop.boxes[0].text.toStdString();
    EXPECT_FALSE(main->Inet1->StillExecuting());
    EXPECT_TRUE(results.shown.empty());
    EXPECT_FALSE(main->IsBusy());
}

// With the connection refused, each post goes through the whole error path and the run still
// carries on to the next row. Three rows therefore give nine boxes and one results window at the
// end.
TEST_F(LeaveFeedbackRun, FailedPostsAreReportedAndNeverShownAsLeft) {
    FillGrid(3);
    FixedComment(QStringLiteral("Great buyer, fast payment!"));
    Click(0);

    // Each of the three posts: report, mail request, resume question.
    ASSERT_EQ(desktop.boxes.size(), 9u);
    for (int post = 0; post < 3; ++post) {
        // Every third box is a report: post 0 has boxes 0 to 2, post 1 starts at box 3 and post 2
        // at box 6.
        const QString report = desktop.boxes[std::size_t(post) * 3].text;
        EXPECT_TRUE(report.startsWith(QStringLiteral("Procedure: cmdLeaveFeedback\r\nError: ")))
            << report.toStdString();
        EXPECT_TRUE(report.endsWith(
            QStringLiteral("Status Point:Leaving feed feedback for partner%1.").arg(post + 1)))
            << report.toStdString();
    }
    ASSERT_EQ(results.shown.size(), 1u);
    const auto& shown = results.shown[0];
    QString expected;
    for (int i = 1; i <= 3; ++i)
        expected += QStringLiteral("partner%1 could not be left:\r\nGreat buyer, fast payment!\r\n"
                                   "**************************\r\n")
                        .arg(i);
    EXPECT_EQ(shown.report, expected);
    EXPECT_EQ(shown.summary, QStringLiteral("0 left, 3 could not be left."));
    EXPECT_EQ(shown.caption, QStringLiteral("Feedback Results"));
    EXPECT_TRUE(shown.modal);
    EXPECT_EQ(main->StatusText(), QStringLiteral("Feedback operation complete."));
    EXPECT_FALSE(main->IsBusy());
    EXPECT_TRUE(main->prgFeedback->isHidden());
    EXPECT_EQ(main->grid1->CurrentRow(), -1);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(main->grid1->RowColour(row), QColor(250, 220, 220)) << row;
    // The texts of the rows stay as they were.
    EXPECT_EQ(main->transactions->Row(1).userId, QStringLiteral("partner2"));
    // A new retrieval sets the grid up again, colours gone.
    main->InitGrid();
    FillGrid(1);
    EXPECT_FALSE(main->grid1->RowColour(0).isValid());
}

// The comment fails before anything is sent, so the report names the character instead of a
// connection error. The row still counts as one that could not be left and keeps its block in the
// results.
TEST_F(LeaveFeedbackRun, ACommentTheSitesCodePageCannotCarryIsReportedAndNotSent) {
    FillGrid(1);
    FixedComment(QStringLiteral("Nice \u2713"));
    Click(0);
    ASSERT_EQ(desktop.boxes.size(), 3u) << "one report, for the body; no post was tried";
    EXPECT_TRUE(desktop.boxes[0].text.startsWith(
        QStringLiteral("Procedure: cmdLeaveFeedback\r\nError: The comment or user id holds \"\u2713\"")))
        << desktop.boxes[0].text.toStdString();
    ASSERT_EQ(results.shown.size(), 1u);
    EXPECT_TRUE(
        results.shown[0].report.startsWith(QStringLiteral("partner1 could not be left:\r\nNice \u2713\r\n")));
}

TEST_F(LeaveFeedbackRun, RandomCommentsComeFromTheListReadAtStartUp) {
    // The list read at start-up, whatever the file says later.
    main->session.fbList = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // With three entries 0.0 picks A and 0.5 picks B. A draw that hits the last pick is thrown
    // away and drawn again, so the three rows use five numbers and 0.9 is not reached.
    const std::vector<double> numbers = {0.0, 0.0, 0.5, 0.5, 0.0, 0.9};
    // The position lives behind a shared pointer, so copies of the lambda keep counting together,
    // and the remainder wraps it round instead of reading past the end.
    auto next = std::make_shared<std::size_t>(0);
    main->session.randomUniform = [numbers, next] { return numbers[(*next)++ % numbers.size()]; };
    FillGrid(3);
    Click(0);
    ASSERT_EQ(results.shown.size(), 1u);
    // Each block has three lines, partner, comment and rule, so the comments stand at 1, 4 and 7.
    const QStringList lines = results.shown[0].report.split(QStringLiteral("\r\n"));
    // Draws: 0 -> A; 0 again is the last pick, 0.5 -> B; 0.5 again, 0 -> A.
    EXPECT_EQ((QStringList{lines[1], lines[4], lines[7]}),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(main->session.lastPick, 0);
}

// A list as hand edits leave it: its empty and blank entries are never drawn, and a list of nothing
// else is an empty list, refused before the first post.
TEST_F(LeaveFeedbackRun, BlankEntriesOfTheCommentListAreNeverDrawn) {
    // Opening with WriteOnly empties the file, so each call replaces the list. The window must be
    // built again to read it, and as a new one it has to be signed in again.
    const auto start = [&](const QByteArray& line) {
        QFile file(settings.FilePath(QStringLiteral("fb.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
        file.close();
        main = std::make_unique<frmMain>(desktop, settings);
        main->session.userId = main->session.listedUserId = QStringLiteral("me");
    };
    // Splits at the tildes into a blank, A, an empty entry, B and another empty one; only A and B
    // are kept.
    ASSERT_NO_FATAL_FAILURE(start(" ~A~~B~\r\n"));
    EXPECT_EQ(main->session.fbList, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    ASSERT_NO_FATAL_FAILURE(start("~ ~\r\n"));
    EXPECT_TRUE(main->session.fbList.isEmpty());
    // Rows are needed to get past the check for an empty grid. No option is set: a new window
    // starts with the random choice, the one that needs the list.
    FillGrid(2);
    desktop.boxes.clear();
    Click(0);
    EXPECT_EQ(BoxTexts(),
              QStringList{QStringLiteral(
                  "Your comment list is empty. Add comments with the ... button, or type a comment.")});
    EXPECT_TRUE(results.shown.empty());
}

// What the editor leaves in the file is what the random choice draws from next, without a restart.
TEST_F(LeaveFeedbackRun, StartUpReadsTheCommentListAndClosingTheEditorReadsItAgain) {
    {
        // The inner block closes the file, and so writes it out, before the window reads it.
        QFile file(settings.FilePath(QStringLiteral("fb.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Of the two lines only the second gives entries.
        file.write("old~line\r\nA~B\r\n");
    }
    main = std::make_unique<frmMain>(desktop, settings);
    EXPECT_EQ(main->session.fbList, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    desktop.promptAnswers = {QStringLiteral("C")};
    ASSERT_TRUE(QMetaObject::invokeMethod(main.get(), "cmdFeedbackList_Click", Qt::DirectConnection));
    // The click has returned with the editor still open, so it can be found as the active modal
    // window and worked by hand.
    auto* editor = qobject_cast<frmFB*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    editor->cmdAdd_Click();
    editor->cmdOK_Click(); // the main window reads the list as the editor closes
    QStringList onDisk;
    ASSERT_TRUE(ReadCommentFile(settings.FilePath(QStringLiteral("fb.txt")), onDisk, nullptr));
    EXPECT_EQ(onDisk, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(main->session.fbList, onDisk);
}

} // namespace
