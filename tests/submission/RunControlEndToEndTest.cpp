// A transaction's own comment, stopping a feedback run, and leaving feedback again for the rows not yet
// left, through the real main window against the simulator.
#include "GridMenu.h"
#include "ResultsWatcher.h"
#include "SiteFixture.h"
#include "TestHelpers.h"
#include "net/Transport.h"
#include "window/TransactionGrid.h"

#include <QDate>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

// These texts have to match the menu entries letter for letter: ChooseFromGridMenu finds the entry
// by its text and returns the texts of those enabled.
const QString kComment = QStringLiteral("Comment for this transaction...");
const QString kClear = QStringLiteral("Clear comment");
const QString kNotYetLeft = QStringLiteral("Leave feedback for the rows not yet left");
const QString kHistory = QStringLiteral("Feedback history...");
const QString kDailyRun = QStringLiteral("Daily run...");
// Green marks a row that is left, also when the site refused it as already left; red marks one
// whose post failed. A row no run has tried has no valid colour.
const QColor kGreen(220, 245, 220);
const QColor kRed(250, 220, 220);

// These runs go to a simulator, so a test can compare two accounts of the same run: what the
// window shows in boxes, row colours and results, and what the simulator recorded. Retrieve takes
// the simulator's options, such as a delay or a fault, and leaves the window with the listed rows.
class RunControl : public SiteFixture {
protected:
    void FixedComment(const QString& text) {
        main->optSpecific->setChecked(true);
        main->txtFB->setText(text);
    }
    // One value for each feedback the simulator accepted, in the order of the posts; a refused or
    // failed post does not appear.
    QStringList Posted(const char* field) const {
        QStringList values;
        for (const QJsonValue& feedback : simulator->Feedback())
            values << feedback[QLatin1String(field)].toString();
        return values;
    }
    QString Cell(int row, int column) const { return main->transactions->Row(row).Column(column); }

    ResultsWatcher results;
};

// A row's own comment with wrong braces is refused, naming the piece; the prompt then comes back with
// the text as typed, and the mended answer is the row's.
TEST_F(RunControl, ARowsCommentWithWrongBracesIsAskedForAgainAsTyped) {
    ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "3"}));
    TransactionGrid& grid = *main->grid1;
    // The answers are used in order, so a third prompt or a missing second one would show in the
    // count of defaults below.
    desktop.promptAnswers = {QStringLiteral("Thanks {naem}"), QStringLiteral("Thanks {partner}")};
    ChooseFromGridMenu(grid, 1, kComment);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("{naem}")));
    ASSERT_EQ(desktop.promptDefaults.size(), 2);
    EXPECT_EQ(desktop.promptDefaults[1], QStringLiteral("Thanks {naem}"));
    EXPECT_EQ(grid.List().RowComment(1), QStringLiteral("Thanks {partner}"));
}

TEST_F(RunControl, ATransactionsOwnCommentIsPostedForThatRowOnly) {
    ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "3"}));
    ASSERT_EQ(main->transactions->Count(), 3);
    TransactionGrid& grid = *main->grid1;
    TransactionList& list = grid.List();

    // In random mode the row would get no fixed comment: the prompt offers nothing.
    desktop.promptAnswers = {std::nullopt};
    ChooseFromGridMenu(grid, 2, kComment);
    FixedComment(QStringLiteral("Smooth trade"));
    desktop.promptAnswers = {QStringLiteral("Quick to pay, thanks!")};
    // The enabled entries are noted as the menu opens, before the choice takes effect, which is
    // why the entry to clear a comment is not among them yet.
    const QStringList enabled = ChooseFromGridMenu(grid, 1, kComment);
    const QString never = QStringLiteral("Never leave feedback for ") + list.Row(1).userId;
    EXPECT_EQ(enabled, (QStringList{kComment, kNotYetLeft, never, kHistory, kDailyRun}))
        << "no comment to clear yet";
    // F2 on the current row offers the row's own comment; a blank answer keeps it.
    grid.SetCurrentRow(1);
    desktop.promptAnswers = {QStringLiteral("   ")};
    QTest::keyClick(grid.Table(), Qt::Key_F2);
    // Three prompts in turn: row 2 in random mode with nothing to offer, row 1 with the fixed
    // comment, then row 1 with its own.
    EXPECT_EQ(desktop.promptDefaults, (QStringList{QString(), QStringLiteral("Smooth trade"),
                                                   QStringLiteral("Quick to pay, thanks!")}));
    EXPECT_EQ(list.RowComment(1), QStringLiteral("Quick to pay, thanks!"));
    EXPECT_EQ(grid.Table()->model()->index(1, 2).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Quick to pay, thanks!"));
    EXPECT_EQ(list.RowComment(2), QString()) << "cancelled";
    const QString partner2 = Cell(1, kColumnUserId);

    // A comment set and cleared again leaves the row with the mode's comment.
    desktop.promptAnswers = {QStringLiteral("Not this one")};
    ChooseFromGridMenu(grid, 0, kComment);
    EXPECT_TRUE(ChooseFromGridMenu(grid, 0, kClear).contains(kClear));
    EXPECT_EQ(list.RowComment(0), QString());

    Click("cmdLeaveFeedback_Click", 0);
    // Row 0 was cleared and row 2 cancelled, so both get the fixed comment and row 1 alone its
    // own.
    EXPECT_EQ(Posted("comment"),
              (QStringList{QStringLiteral("Smooth trade"), QStringLiteral("Quick to pay, thanks!"),
                           QStringLiteral("Smooth trade")}));
    EXPECT_EQ(Posted("transaction")[1], Cell(1, kColumnTransactId));
    ASSERT_EQ(results.shown.size(), 1u);
    EXPECT_TRUE(results.shown[0].report.contains(
        partner2 + QStringLiteral(" has been left:\r\nQuick to pay, thanks!\r\n")));
    EXPECT_EQ(Cell(1, kColumnUserId), partner2) << "the cells keep their texts";
}

TEST_F(RunControl, StoppingDuringTheThirdOfFivePostsLetsItCompleteAndPostsNoMore) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Esc" : "the Stop button");
        // The delay of 100 ms keeps each post in flight long enough for a check every 5 ms to
        // catch the third.
        ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "5", "--latency-ms", "100"}));
        ASSERT_EQ(main->transactions->Count(), 5);
        EXPECT_FALSE(main->cmdStop->isVisible());
        FixedComment(QStringLiteral("Thanks"));
        const QString third = QStringLiteral("Leaving feed feedback for %1.").arg(Cell(2, kColumnUserId));
        bool stopped = false;
        bool stopShown = false;
        QString statusAtStop;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The click below returns only when the run ends, so the stop has to come from a timer
            // that fires while the run waits for the site. The status alone is not enough: the
            // request must be under way too, or the stop would not test a post in flight. The flag
            // lets it happen once.
            if (stopped || main->StatusText() != third || !main->Inet1->StillExecuting())
                return;
            stopped = true;
            stopShown = main->cmdStop->isVisible() && main->prgFeedback->isVisible();
            if (byKey)
                QTest::keyClick(main->txtDate, Qt::Key_Escape);
            else
                QTest::mouseClick(main->cmdStop, Qt::LeftButton);
            // Read straight after the key or click, before control returns to the run, which will
            // overwrite it.
            statusAtStop = main->StatusText();
        });
        poll.start();
        Click("cmdLeaveFeedback_Click", 0);
        poll.stop();

        EXPECT_TRUE(stopped);
        EXPECT_TRUE(stopShown);
        EXPECT_EQ(statusAtStop, QStringLiteral("Stopping after this feedback...")) << "at once";
        EXPECT_EQ(simulator->Feedback().size(), 3) << "the post in flight completed, no other was tried";
        // The watcher keeps the windows of both passes, so the newest is the one at the back.
        ASSERT_FALSE(results.shown.empty());
        EXPECT_TRUE(results.shown.back().report.endsWith(
            QStringLiteral("**************************\r\nStopped after 3 of 5; 2 not attempted.\r\n")))
            << results.shown.back().report.toStdString();
        EXPECT_EQ(results.shown.back().summary,
                  QStringLiteral("3 left, 0 could not be left, 2 not attempted."));
        EXPECT_EQ(main->grid1->RowColour(2), kGreen);
        EXPECT_FALSE(main->grid1->RowColour(3).isValid());
        EXPECT_FALSE(main->cmdStop->isVisible());
        EXPECT_EQ(main->StatusText(), QStringLiteral("Feedback operation complete."));

        // The stop belonged to that run: the rest go now.
        Click("cmdLeaveFeedback_Click", 0);
        // Three from the stopped run and two from this one make five; a stop still remembered
        // would leave the count short.
        EXPECT_EQ(simulator->Feedback().size(), 5);
        EXPECT_FALSE(results.shown.back().report.contains(QStringLiteral("Stopped")));
        // The next pass has to start from five rows that are not yet left.
        Close();
    }
}

TEST_F(RunControl, AFeedbackTheSiteRefusesIsNotLeftAndStopsTheRunUntilTheUserSignsInAgain) {
    // The site's session ends after two feedbacks: the third post is answered with "not valid".
    ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "7", "--fault", "session-ends:2"}));
    ASSERT_EQ(main->transactions->Count(), 7);
    FixedComment(QStringLiteral("Thanks"));
    // Counts the posts sent, whether accepted or not. Feedback() alone holds just the accepted
    // ones and could not tell a refused third post from one never sent.
    const auto feedbackPosts = [&] {
        int posts = 0;
        for (const QJsonValue& request : SiteRequests())
            posts +=
                request[QLatin1String("body")].toString().contains(QLatin1String("LeaveMultipleFeedback"));
        return posts;
    };
    desktop.boxes.clear();
    Click("cmdLeaveFeedback_Click", 0);

    EXPECT_EQ(simulator->Feedback().size(), 2);
    EXPECT_EQ(feedbackPosts(), 3) << "two accepted, the third refused, no further post";
    ASSERT_EQ(BoxTitles(), QStringList{QStringLiteral("Login Failed")}) << "one box for the refusal";
    EXPECT_EQ(desktop.boxes[0].text,
              QStringLiteral("Login appears to have failed. Check userid or password."));
    const TransactionGrid& grid = *main->grid1;
    EXPECT_EQ(grid.RowColour(0), kGreen);
    EXPECT_EQ(grid.RowColour(1), kGreen);
    // The refused row was tried, so it is red; the rows after it stay uncoloured.
    EXPECT_EQ(grid.RowColour(2), kRed);
    for (int row = 3; row < 7; ++row)
        EXPECT_FALSE(grid.RowColour(row).isValid()) << "row " << row << " was not attempted";
    EXPECT_EQ(main->StatusText(), QStringLiteral("The site refused the feedback for %1. Sign in again, then "
                                                 "leave feedback for the rows not yet left.")
                                      .arg(Cell(2, kColumnUserId)));
    ASSERT_EQ(results.shown.size(), 1u) << "the results window opens as after every run";
    EXPECT_TRUE(results.shown[0].summary.startsWith(QStringLiteral("2 left, 1 could not be left")))
        << results.shown[0].summary.toStdString();
    const QString rule = QStringLiteral("**************************\r\n");
    // The refused post counts as an attempt: two left and one refused make 3 of 7, and 4 remain.
    EXPECT_EQ(results.shown[0].report,
              Cell(0, kColumnUserId) + QStringLiteral(" has been left:\r\nThanks\r\n") + rule +
                  Cell(1, kColumnUserId) + QStringLiteral(" has been left:\r\nThanks\r\n") + rule +
                  Cell(2, kColumnUserId) + QStringLiteral(" could not be left:\r\nThanks\r\n") + rule +
                  QStringLiteral("Stopped after 3 of 7; 4 not attempted.\r\n"));

    // Signed in again, the rows not yet left are the third to the seventh.
    SignIn();
    // The entry works on the whole list, not on the row it is opened at: row 0 is already left and
    // is not posted again.
    ChooseFromGridMenu(*main->grid1, 0, kNotYetLeft);
    EXPECT_EQ(BoxTitles(), QStringList{QStringLiteral("Login Failed")}) << "no box this time";
    QStringList expected;
    for (int row = 0; row < 7; ++row)
        expected << Cell(row, kColumnTransactId);
    // Rows 0 and 1 came from the first run and 2 to 6 from the second, so together they stand in
    // grid order with no double.
    EXPECT_EQ(Posted("transaction"), expected);
    EXPECT_EQ(feedbackPosts(), 3 + 5);
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(grid.RowColour(row), kGreen) << "row " << row;
    ASSERT_EQ(results.shown.size(), 2u);
    EXPECT_TRUE(results.shown[1].summary.startsWith(QStringLiteral("5 left, 0 could not be left")));
}

// An Esc pressed while idle must not be remembered. If it were, the run after it would stop early
// and fewer than two feedbacks would arrive.
TEST_F(RunControl, EscWithoutARunningOperationChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "2"}));
    QTest::keyClick(main->txtFB, Qt::Key_Escape);
    FixedComment(QStringLiteral("Thanks"));
    Click("cmdLeaveFeedback_Click", 0);
    EXPECT_EQ(simulator->Feedback().size(), 2);
}

TEST_F(RunControl, TheRowsNotYetLeftArePostedAgainAloneWithTheSameReport) {
    // Requests: sign-in, pages 1 and 2, then the posts: the fifth is the second post.
    ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "3", "--fault", "status500:5"}));
    ASSERT_EQ(main->transactions->Count(), 3);
    FixedComment(QStringLiteral("Thanks"));
    Click("cmdLeaveFeedback_Click", 0);
    // A failed request, unlike a refused session, does not end the run: row 2 was still posted
    // after row 1 failed.
    ASSERT_EQ(main->grid1->RowColour(1), kRed);
    ASSERT_EQ(main->grid1->RowColour(0), kGreen);
    ASSERT_EQ(main->grid1->RowColour(2), kGreen);
    ASSERT_EQ(simulator->Feedback().size(), 2);
    // Boxes pile up over the test and the first run's error report is among them, so the count is
    // compared instead of expecting none.
    const std::size_t boxesBefore = desktop.boxes.size();

    ChooseFromGridMenu(*main->grid1, 2, kNotYetLeft);
    EXPECT_EQ(desktop.boxes.size(), boxesBefore) << "no failure this time";
    const QJsonArray feedback = simulator->Feedback();
    ASSERT_EQ(feedback.size(), 3);
    EXPECT_EQ(feedback[2][QLatin1String("transaction")].toString(), Cell(1, kColumnTransactId));
    EXPECT_EQ(SiteTargets().filter(QStringLiteral("/aw-cgi/eBayISAPI.dll")).size(), 1 + 2 + 3 + 1)
        << "sign-in, two pages, three posts, one post again";
    ASSERT_EQ(results.shown.size(), 2u);
    // The report covers this run only, so rows 0 and 2 from the first are absent.
    EXPECT_EQ(results.shown[1].report,
              Cell(1, kColumnUserId) +
                  QStringLiteral(" has been left:\r\nThanks\r\n**************************\r\n"));
    EXPECT_EQ(results.shown[1].summary, QStringLiteral("1 left, 0 could not be left."));
    EXPECT_EQ(main->grid1->RowColour(1), kGreen);
    EXPECT_EQ(main->StatusText(), QStringLiteral("Feedback operation complete."));
    // Every row is left now: the menu offers nothing to post again.
    EXPECT_FALSE(ChooseFromGridMenu(*main->grid1, 0, QString()).contains(kNotYetLeft));
}

TEST_F(RunControl, TheRowsNotYetLeftAreOfferedOnlyWhileOneIsNotOnTheNeverList) {
    ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "1"}));
    TransactionGrid& grid = *main->grid1;
    ASSERT_TRUE(ChooseFromGridMenu(grid, 0, QString()).contains(kNotYetLeft));
    // The only row goes on the never list, which takes away the last one a run could post, and the
    // entry with it.
    ChooseFromGridMenu(grid, 0, QStringLiteral("Never leave feedback for ") + grid.List().Row(0).userId);
    ASSERT_TRUE(grid.List().RowNeverListed(0));
    EXPECT_FALSE(ChooseFromGridMenu(grid, 0, QString()).contains(kNotYetLeft)) << "a run would post nothing";
}

// Rows left since the retrieval count as left before: "For All Listed" asks about them at the click,
// Cancel leaves the status line and the pointer as they were, No skips them, and Yes posts them again
// to a site that refuses what it has: the rows stay left and their blocks say so, without an error
// report.
TEST_F(RunControl, RowsLeftSinceTheRetrievalAreAskedAboutAndStayLeft) {
    ASSERT_NO_FATAL_FAILURE(Retrieve({"--transactions", "3"}));
    ASSERT_EQ(main->transactions->Count(), 3);
    // Typing into the comment box chooses its option.
    ASSERT_TRUE(main->optRandom->isChecked());
    // Real key presses choose the option; FixedComment does not rely on this and sets it itself.
    QTest::keyClicks(main->txtFB, QStringLiteral("First"));
    EXPECT_TRUE(main->optSpecific->isChecked());
    main->grid1->SetCurrentRow(0);
    // Button 1 posts the current row alone, so exactly one row counts as left before from here on.
    Click("cmdLeaveFeedback_Click", 1);
    ASSERT_EQ(Posted("comment"), QStringList{QStringLiteral("First")});
    const QStringList partners = {Cell(0, kColumnUserId), Cell(1, kColumnUserId), Cell(2, kColumnUserId)};
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString rule = QStringLiteral("**************************\r\n");
    const QString question =
        QStringLiteral("%1 of these transactions were left before. Leave feedback for them again?");

    // Cancel, the box open for longer than a tick of the busy dots.
    const QString statusBefore = main->StatusText();
    desktop.boxes.clear();
    desktop.answers = {Desktop::Answer::Cancel};
    // 1300 ms is longer than the one-second tick, so a busy timer running behind the box would
    // have added its dots by the time the box is answered.
    desktop.onBox = [](const ScriptedDesktop::Box&) { QTest::qWait(1300); };
    main->txtFB->setText(QStringLiteral("Again"));
    Click("cmdLeaveFeedback_Click", 0);
    desktop.onBox = nullptr;
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, question.arg(1));
    EXPECT_EQ(desktop.boxes[0].buttons, Desktop::Buttons::YesNoCancel);
    // Waits once more, for a timer that started or was left running after Cancel.
    QTest::qWait(1300);
    EXPECT_EQ(main->StatusText(), statusBefore) << "no dots, before or after";
    EXPECT_FALSE(main->IsBusy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(simulator->Feedback().size(), 1);
    // The one window is that of the first run; a cancelled question opens none.
    EXPECT_EQ(results.shown.size(), 1u);

    // No: the others are posted; row 0 stays left, its block says when and with what.
    desktop.boxes.clear();
    desktop.answers = {Desktop::Answer::No};
    Click("cmdLeaveFeedback_Click", 0);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, question.arg(1));
    // Row 0 is there from the first run and rows 1 and 2 from this one, so the order is the
    // grid's.
    EXPECT_EQ(Posted("partner"), partners);
    ASSERT_EQ(results.shown.size(), 2u);
    // The block shows First, the comment posted at the time, not Again, which stands in the
    // comment box now.
    EXPECT_TRUE(results.shown[1].report.startsWith(
        partners[0] + QStringLiteral(" skipped, left before on %1:\r\nFirst\r\n").arg(today) + rule))
        << results.shown[1].report.toStdString();
    EXPECT_EQ(results.shown[1].summary,
              QStringLiteral("2 left, 0 could not be left, 1 skipped as left before."));
    EXPECT_EQ(main->grid1->RowColour(0), kGreen);

    // Yes: all three again; the site refuses each (409), and no error report is shown.
    desktop.boxes.clear();
    desktop.answers = {Desktop::Answer::Yes};
    Click("cmdLeaveFeedback_Click", 0);
    ASSERT_EQ(desktop.boxes.size(), 1u) << "the question only: " << BoxTitles().join(' ').toStdString();
    // The run before left the other two, so now 3 rows count as left before.
    EXPECT_EQ(desktop.boxes[0].text, question.arg(3));
    EXPECT_EQ(simulator->Feedback().size(), 3);
    ASSERT_EQ(results.shown.size(), 3u);
    QString expected;
    // Here the block shows Again, the comment just refused, and the rows count neither as left nor
    // as failed.
    for (const QString& partner : partners)
        expected += partner + QStringLiteral(" already left; the site refused it again:\r\nAgain\r\n") + rule;
    EXPECT_EQ(results.shown[2].report, expected);
    EXPECT_EQ(results.shown[2].summary,
              QStringLiteral("0 left, 0 could not be left, 3 refused as already left."));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(main->grid1->RowColour(row), kGreen) << row;
    EXPECT_FALSE(main->IsBusy());
}

} // namespace
