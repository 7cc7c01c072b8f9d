// Leaving feedback through the real main window against the auction-site simulator: signed in and
// retrieved through "Login" and "Get Feedback", then posted with the two "Leave Feedback" buttons.
#include "ResultsWatcher.h"
#include "SiteFixture.h"
#include "net/Transport.h"
#include "submission/FeedbackBody.h"
#include "window/TransactionGrid.h"
#include "window/frmFB.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

// Block ends each entry with this line, so the report checks depend on it character for character.
const QString kRule = QStringLiteral("**************************");

// A run is checked from three sides: PostedBodies shows what reached the site,
// simulator->Feedback() what the site accepted, and results.shown what the user was told. The
// first two differ when a post fails, so a test that uses a fault needs both.
class SubmissionEndToEnd : public SiteFixture {
protected:
    // Opens the window on a simulator with this many transactions, signs in and gets the feedback list.
    void Retrieve(int transactions, const QStringList& moreArguments = {}) {
        // A fatal assertion inside a called function ends only that function. Without the wrapper
        // a failed Open would go on to SignIn; the tests wrap Retrieve itself for the same reason.
        ASSERT_NO_FATAL_FAILURE(Open(
            QStringList{QStringLiteral("--transactions"), QString::number(transactions)} + moreArguments));
        SignIn();
        Click("cmdGetFeedback_Click");
        ASSERT_EQ(main->transactions->Count(), transactions);
        // ExpectedBody takes the token from the same session, so an empty one would go into the
        // expected body too and the comparison could not reveal it.
        ASSERT_FALSE(main->session.passToken.isEmpty());
        // Boxes and beeps from signing in and retrieving are dropped, so that a test counts only
        // what its own run causes. For example, boxes.size() == 1 then means one box since the
        // retrieval.
        desktop.boxes.clear();
        desktop.beeps = 0;
    }
    void FixedComment(const QString& text) {
        main->optSpecific->setChecked(true);
        main->txtFB->setText(text);
    }
    // Index 1 is the button for the selected row; the tests click index 0 for all listed rows. The
    // row has to be chosen anew before each call, because a run ends with no row selected.
    void LeaveForSelected(int row) {
        main->grid1->SetCurrentRow(row);
        Click("cmdLeaveFeedback_Click", 1);
    }
    // The body the run must have posted for a row of the grid with this comment.
    QByteArray ExpectedBody(int row, const QString& comment) const {
        // The values are read from the grid at the time of the call, so the expected body must be
        // built before another retrieval changes which transaction stands in that row.
        const TransactionRow values = main->transactions->Row(row);
        return FeedbackBody({main->session.userId, main->session.passToken, values.itemNumber, values.userId,
                             comment, values.transactId});
    }
    // The bodies of the feedback posts the site received, in order.
    QList<QByteArray> PostedBodies() const {
        QList<QByteArray> bodies;
        // The sign-in and page requests are in the same log, so a request counts only if it is a
        // POST whose body names the feedback call. Posts answered with an error are counted as
        // well.
        for (const QJsonValue& request : SiteRequests())
            if (request[QStringLiteral("method")].toString() == QStringLiteral("POST") &&
                request[QStringLiteral("body")].toString().contains(QStringLiteral("LeaveMultipleFeedback")))
                bodies << request[QStringLiteral("body")].toString().toLatin1();
        return bodies;
    }
    // The comment is printed for a failed post too; only the first line differs. Block("ann",
    // "Thanks", false) gives "ann could not be left:", then "Thanks", then the rule, each ended by
    // \r\n.
    static QString Block(const QString& user, const QString& comment, bool left = true) {
        return user +
               (left ? QStringLiteral(" has been left:\r\n") : QStringLiteral(" could not be left:\r\n")) +
               comment + QStringLiteral("\r\n") + kRule + QStringLiteral("\r\n");
    }
    QString Partner(int row) const { return main->transactions->Row(row).userId; }

    // As a fixture member it exists before the test body starts, so it is there for the first run.
    // Retrieve does not clear it: shown grows by one with each finished run of a test.
    ResultsWatcher results;
};

TEST_F(SubmissionEndToEnd, ForAllListedPostsEveryRowInOrderAndReportsExactlyTheirBlocks) {
    ASSERT_NO_FATAL_FAILURE(Retrieve(3));
    const QString comment = QStringLiteral("Great buyer, fast payment!");
    FixedComment(comment);
    Click("cmdLeaveFeedback_Click", 0);

    const QList<QByteArray> bodies = PostedBodies();
    ASSERT_EQ(bodies.size(), 3);
    // Comparing by index checks the order as well as the contents: post n must belong to row n.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(bodies[row], ExpectedBody(row, comment)) << row;
    // The site decoded every field back to the text of the grid and the comment as typed.
    const QJsonArray recorded = simulator->Feedback();
    ASSERT_EQ(recorded.size(), 3);
    for (int row = 0; row < 3; ++row) {
        const QJsonValue feedback = recorded[row];
        EXPECT_EQ(feedback[QStringLiteral("partner")].toString(), Partner(row));
        EXPECT_EQ(feedback[QStringLiteral("item")].toString(), main->transactions->Row(row).itemNumber);
        EXPECT_EQ(feedback[QStringLiteral("transaction")].toString(),
                  main->transactions->Row(row).transactId);
        EXPECT_EQ(feedback[QStringLiteral("comment")].toString(), comment);
        EXPECT_EQ(feedback[QStringLiteral("rating")].toString(), QStringLiteral("positive"));
        EXPECT_EQ(main->grid1->RowColour(row), QColor(220, 245, 220)) << row;
    }

    ASSERT_EQ(results.shown.size(), 1u);
    const ResultsWatcher::Shown& shown = results.shown[0];
    EXPECT_EQ(shown.caption, QStringLiteral("Feedback Results"));
    EXPECT_EQ(shown.report,
              Block(Partner(0), comment) + Block(Partner(1), comment) + Block(Partner(2), comment));
    EXPECT_EQ(shown.summary, QStringLiteral("3 left, 0 could not be left."));
    EXPECT_TRUE(shown.atTop);
    EXPECT_EQ(main->StatusText(), QStringLiteral("Feedback operation complete."));
    EXPECT_FALSE(main->IsBusy());
    EXPECT_TRUE(main->prgFeedback->isHidden());
    // -1 stands for no current row.
    EXPECT_EQ(main->grid1->CurrentRow(), -1);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(main->transactions->Count(), 3) << "posted transactions stay listed";
}

// A refused sign-in signs out; the rows listed before stay, and neither button posts any of them.
TEST_F(SubmissionEndToEnd, AfterARefusedSignInNothingIsPostedAndThatIsSaidOnce) {
    ASSERT_NO_FATAL_FAILURE(Retrieve(3));
    SignIn(QStringLiteral("other"), QStringLiteral("wrong"));
    ASSERT_TRUE(main->session.userId.isEmpty());
    FixedComment(QStringLiteral("Thanks"));
    main->grid1->SetCurrentRow(1);
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button);
        desktop.boxes.clear();
        const qsizetype requests = SiteRequests().size();
        Click("cmdLeaveFeedback_Click", button);
        EXPECT_EQ(SiteRequests().size(), requests);
        ASSERT_EQ(desktop.boxes.size(), 1u) << BoxTitles().join(' ').toStdString();
        EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("You must login first."));
        EXPECT_EQ(main->StatusText(), QStringLiteral("Need to login..."));
        EXPECT_FALSE(main->IsBusy());
        EXPECT_TRUE(results.shown.empty());
    }
    EXPECT_EQ(main->transactions->Count(), 3) << "the rows stay listed";
    EXPECT_EQ(simulator->Feedback().size(), 0);
}

// The next post goes out as soon as the last answer has let the run go on: each row's outcome (its
// colour, set with its report block) is set while the next post is in flight, and the last row's once
// no post is. The posts and the report are those of a run that waited.
TEST_F(SubmissionEndToEnd, EachRowsOutcomeIsSetWhileTheNextPostIsInFlight) {
    ASSERT_NO_FATAL_FAILURE(Retrieve(4));
    FixedComment(QStringLiteral("Thanks"));
    QList<bool> nextInFlight;
    QObject::connect(main->transactions, &QAbstractItemModel::dataChanged,
                     [&] { nextInFlight << main->Inet1->StillExecuting(); });
    Click("cmdLeaveFeedback_Click", 0);
    EXPECT_EQ(nextInFlight, (QList<bool>{true, true, true, false}));
    EXPECT_EQ(PostedBodies().size(), 4);
    ASSERT_EQ(results.shown.size(), 1u);
    EXPECT_EQ(results.shown[0].summary, QStringLiteral("4 left, 0 could not be left."));
}

TEST_F(SubmissionEndToEnd, ForSelectedPostsOnlyTheCurrentRowThenAsksForASelection) {
    ASSERT_NO_FATAL_FAILURE(Retrieve(4));
    FixedComment(QStringLiteral("Thanks"));
    LeaveForSelected(2);

    EXPECT_EQ(PostedBodies(), QList<QByteArray>{ExpectedBody(2, QStringLiteral("Thanks"))});
    ASSERT_EQ(results.shown.size(), 1u);
    EXPECT_EQ(results.shown[0].report, Block(Partner(2), QStringLiteral("Thanks")));
    EXPECT_EQ(main->grid1->RowColour(2), QColor(220, 245, 220));
    // An invalid colour means the row was never coloured, so the neighbour of the posted row was
    // left alone.
    EXPECT_FALSE(main->grid1->RowColour(1).isValid());

    // The run left no row selected.
    Click("cmdLeaveFeedback_Click", 1);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("You must select a transaction first."));
    // Still the one post from before: the click without a selection sent nothing.
    EXPECT_EQ(PostedBodies().size(), 1);
}

TEST_F(SubmissionEndToEnd, FixedCommentsArriveAtTheSiteExactlyAsTyped) {
    const QStringList comments = {QStringLiteral("Great buyer, fast payment!"), QStringLiteral("100%+ A&B=1"),
                                  QStringLiteral(" ."), QStringLiteral("Caf\u00e9 \u20ac5 ~ \"quoted\"")};
    ASSERT_NO_FATAL_FAILURE(Retrieve(int(comments.size())));
    for (int i = 0; i < comments.size(); ++i) {
        SCOPED_TRACE(comments[i].toStdString());
        FixedComment(comments[i]);
        LeaveForSelected(i);
        const QJsonArray recorded = simulator->Feedback();
        ASSERT_EQ(recorded.size(), i + 1);
        EXPECT_EQ(recorded[i][QStringLiteral("comment")].toString(), comments[i]);
        ASSERT_EQ(results.shown.size(), std::size_t(i + 1));
        EXPECT_EQ(results.shown.back().report, Block(Partner(i), comments[i]));
    }
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(SubmissionEndToEnd, RandomCommentsNeverRepeatInARowAcrossRowsAndRunsAndAllOccur) {
    {
        // The list must be on disk before Retrieve opens the window. The inner block closes the
        // file, which flushes it, before that happens. The tilde separates the comments.
        QFile file(dir.filePath(QStringLiteral("fb.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("A~B~C\r\n");
    }
    // Three runs of one row, then one run over the rest: twenty draws in all.
    ASSERT_NO_FATAL_FAILURE(Retrieve(20));
    ASSERT_TRUE(main->optRandom->isChecked());
    for (int row = 0; row < 3; ++row)
        LeaveForSelected(row);
    Click("cmdGetFeedback_Click");
    // The new retrieval no longer lists the three transactions already posted: 20 - 3 = 17. The
    // next run therefore brings the total to 20.
    ASSERT_EQ(main->transactions->Count(), 17);
    Click("cmdLeaveFeedback_Click", 0);

    const QJsonArray recorded = simulator->Feedback();
    ASSERT_EQ(recorded.size(), 20);
    QStringList drawn;
    for (const QJsonValue& feedback : recorded)
        drawn << feedback[QStringLiteral("comment")].toString();
    // The pairs include those that span two runs, such as posts 1 and 2, and posts 3 and 4 with
    // the retrieval between them, so the last comment drawn has to be remembered beyond a single
    // run.
    for (int i = 1; i < drawn.size(); ++i)
        EXPECT_NE(drawn[i], drawn[i - 1]) << "posts " << i << " and " << i + 1;
    // With no repeats in a row, one comment can be missing only if the other two alternate through
    // all twenty posts. If both allowed comments are equally likely at each draw, that happens
    // about once in 2^18 = 262144 runs.
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()),
              (QSet<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(SubmissionEndToEnd, AFailedPostIsReportedAndTheRunGoesOnWithTheNextRow) {
    // Requests 1 to 3: sign-in and two transactions pages; 4: the test's look at the log; 5 to 7: the posts.
    ASSERT_NO_FATAL_FAILURE(Retrieve(3, {QStringLiteral("--fault"), QStringLiteral("status500:6")}));
    // Reading the log is itself request 4, though it is not in the answer it gets. Removing this
    // line, or adding another look before the run, would move the fault at request 6 to a
    // different post.
    ASSERT_EQ(SiteRequests().size(), 3);
    FixedComment(QStringLiteral("Thanks"));
    Click("cmdLeaveFeedback_Click", 0);

    // The box with the empty title comes first and holds the error text, which is why the checks
    // below read boxes[0].
    ASSERT_EQ(BoxTitles(), (QStringList{QString(), QStringLiteral("Application Error"),
                                        QStringLiteral("Attempt to resume application")}));
    const QString report = desktop.boxes[0].text;
    EXPECT_TRUE(report.startsWith(QStringLiteral("Procedure: cmdLeaveFeedback\r\nError: ")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Internal Server Error"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Status Point:Leaving feed feedback for ") + Partner(1)))
        << report.toStdString();

    EXPECT_EQ(PostedBodies().size(), 3) << "the third post went on";
    const QJsonArray recorded = simulator->Feedback();
    // The site received three posts but recorded two. From the failed one on, the recorded index
    // lags the row by one, so recorded[1] belongs to row 2.
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded[1][QStringLiteral("partner")].toString(), Partner(2));
    ASSERT_EQ(results.shown.size(), 1u);
    EXPECT_EQ(results.shown[0].report, Block(Partner(0), QStringLiteral("Thanks")) +
                                           Block(Partner(1), QStringLiteral("Thanks"), false) +
                                           Block(Partner(2), QStringLiteral("Thanks")));
    EXPECT_EQ(results.shown[0].summary, QStringLiteral("2 left, 1 could not be left."));
    EXPECT_EQ(main->grid1->RowColour(0), QColor(220, 245, 220));
    EXPECT_EQ(main->grid1->RowColour(1), QColor(250, 220, 220));
    EXPECT_EQ(main->grid1->RowColour(2), QColor(220, 245, 220));
    EXPECT_EQ(main->transactions->Row(1).userId, Partner(1)) << "the row's texts stay";
    EXPECT_EQ(main->StatusText(), QStringLiteral("Feedback operation complete."));

    // The next retrieval sets the grid up afresh, without the colours.
    Click("cmdGetFeedback_Click");
    // Of three transactions two were left, so only the failed one is listed again, now as row 0.
    ASSERT_EQ(main->transactions->Count(), 1);
    EXPECT_FALSE(main->grid1->RowColour(0).isValid());
}

TEST_F(SubmissionEndToEnd, WhileARunWaitsASecondRunIsRefusedWithABeepAndTheEditorStillOpens) {
    // The delay keeps the first post unanswered long enough for the timer below to fire while the
    // run is waiting.
    ASSERT_NO_FATAL_FAILURE(Retrieve(2, {QStringLiteral("--latency-ms"), QStringLiteral("500")}));
    FixedComment(QStringLiteral("Thanks"));
    QString progress;
    bool editorOpened = false;
    // Runs at the first event the run serves: inside the wait for the first post.
    QTimer::singleShot(0, main.get(), [&] {
        // The text is taken only while the bar is visible, so the later comparison with "0 of 2"
        // also proves that the bar was showing.
        progress = !main->prgFeedback->isHidden() ? main->prgFeedback->text() : QString();
        Click("cmdLeaveFeedback_Click", 0);
        // Set before the click that opens the editor, because the editor is modal and the click
        // may not return until it closes. The timer then fires in the editor's event loop and
        // closes it; otherwise the test could wait there without end.
        QTimer::singleShot(0, main.get(), [&] {
            if (auto* editor = qobject_cast<frmFB*>(QApplication::activeModalWidget())) {
                editorOpened = true;
                editor->cmdOK_Click();
            }
        });
        Click("cmdFeedbackList_Click");
    });
    Click("cmdLeaveFeedback_Click", 0);

    EXPECT_EQ(progress, QStringLiteral("0 of 2"));
    EXPECT_EQ(desktop.beeps, 1) << "the second run was refused";
    EXPECT_TRUE(editorOpened);
    // Two rows give two posts; had the second click started a run of its own, there would be more.
    EXPECT_EQ(PostedBodies().size(), 2);
    EXPECT_EQ(results.shown.size(), 1u);
    EXPECT_TRUE(main->prgFeedback->isHidden());
}

// The comment list changed in the editor while a run posts: the run draws from the new list from its
// next transaction on. The editor is worked from the keyboard: it opens with the first comment
// selected, Delete removes the selected one, Alt+A adds, Escape closes (and saves).
TEST_F(SubmissionEndToEnd, TheCommentListEditedDuringARunIsUsedFromTheNextTransaction) {
    {
        QFile list(dir.filePath(QStringLiteral("fb.txt")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("Old one~Old two\r\n");
    }
    // Each answer takes at least 150 ms and the poll looks every 5 ms, so the end of the first
    // post is noticed while a later one is still waiting. Five rows leave some to be posted after
    // the edit.
    ASSERT_NO_FATAL_FAILURE(Retrieve(5, {QStringLiteral("--latency-ms"), QStringLiteral("150")}));
    main->show();
    ASSERT_EQ(main->session.fbList, (QStringList{QStringLiteral("Old one"), QStringLiteral("Old two")}));

    // This answers the prompt for the new comment's text that Alt+A brings up in the editor.
    desktop.promptAnswers = {QStringLiteral("New only")};
    bool edited = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Once the first post has ended, while the next one waits for its answer.
        if (edited || main->transactions->RowOutcome(0) == Outcome::NotAttempted)
            return;
        // Set before the editor opens, because the poll timer keeps firing while the editor is
        // open and would otherwise open it again.
        edited = true;
        // Queued ahead of the call that opens the editor, so that the keys are sent once it is the
        // active modal window.
        QTimer::singleShot(0, [] {
            auto* editor = qobject_cast<frmFB*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            editor->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor->lstFB; }, 5000));
            // One Delete for each of the two old comments. The second works only if the editor
            // selects the remaining comment after the first, which the count of 0 confirms.
            QTest::keyClick(editor->lstFB, Qt::Key_Delete);
            QTest::keyClick(editor->lstFB, Qt::Key_Delete);
            EXPECT_EQ(editor->lstFB->count(), 0);
            QTest::keyClick(editor->lstFB, Qt::Key_A, Qt::AltModifier);
            EXPECT_EQ(editor->lstFB->count(), 1);
            QTest::keyClick(editor->lstFB, Qt::Key_Escape);
        });
        // A direct call by name runs the slot at once, inside this timer tick; the result is false
        // if no such slot can be invoked.
        ASSERT_TRUE(QMetaObject::invokeMethod(main.get(), "cmdFeedbackList_Click", Qt::DirectConnection));
    });
    poll.start();
    Click("cmdLeaveFeedback_Click", 0);
    poll.stop();

    // Without this the checks below could fail for a misleading reason, as the editor might never
    // have been opened.
    ASSERT_TRUE(edited);
    EXPECT_EQ(main->session.fbList, QStringList{QStringLiteral("New only")});
    QStringList comments;
    for (const QJsonValue& feedback : simulator->Feedback())
        comments << feedback[QStringLiteral("comment")].toString();
    ASSERT_EQ(comments.size(), 5);
    EXPECT_NE(comments.first(), QStringLiteral("New only")) << "drawn before the edit";
    // Timing decides where the change falls, so the position is searched for and not fixed. An
    // edit made while the second post waits gives old, old, new, new, new and firstNew = 2,
    // because the second comment was already drawn. If the new comment never appears, indexOf
    // gives -1 and the next check fails.
    const qsizetype firstNew = comments.indexOf(QStringLiteral("New only"));
    ASSERT_GT(firstNew, 0) << comments.join(QLatin1Char('|')).toStdString();
    // Together the two loops demand a single switch: everything from firstNew on is new,
    // everything before it is old, and no old comment comes back later.
    for (qsizetype i = firstNew; i < comments.size(); ++i)
        EXPECT_EQ(comments[i], QStringLiteral("New only")) << i;
    for (qsizetype i = 0; i < firstNew; ++i)
        EXPECT_TRUE(comments[i].startsWith(QStringLiteral("Old "))) << i;
}

} // namespace

namespace {

// Against a site that takes 80 characters: the comment filled with one title is 81, and that row
// alone is not posted; the report says why, the run goes on, and the site records no comment past 80.
// With no limit of the program's own, the post goes and the site itself refuses it.
TEST_F(SubmissionEndToEnd, ACommentPastTheLimitForOneTitleIsNotPostedAndTheRunGoesOn) {
    // Seed 2 lists one title longer than the others (53 characters).
    ASSERT_NO_FATAL_FAILURE(Retrieve(6, {QStringLiteral("--seed"), QStringLiteral("2"),
                                         QStringLiteral("--comment-limit"), QStringLiteral("80")}));
    const auto title = [this](int row) { return main->transactions->Row(row).title; };
    int longest = 0;
    for (int row = 1; row < 6; ++row)
        if (title(row).size() > title(longest).size())
            longest = row;
    const QString tail =
        QStringLiteral(", thanks!") + QString(81 - int(title(longest).size()) - 9, QLatin1Char('*'));
    for (int row = 0; row < 6; ++row)
        ASSERT_TRUE(row == longest || (title(row) + tail).size() <= 80) << "two titles of the longest length";
    FixedComment(QStringLiteral("{title}") + tail);
    Click("cmdLeaveFeedback_Click", 0);

    QString report;
    for (int row = 0; row < 6; ++row)
        report += row == longest
                      ? Partner(row) +
                            QStringLiteral(" could not be left (too long for this transaction: 81 of 80 "
                                           "characters):\r\n") +
                            title(row) + tail + QStringLiteral("\r\n") + kRule + QStringLiteral("\r\n")
                      : Block(Partner(row), title(row) + tail);
    ASSERT_EQ(results.shown.size(), 1u);
    EXPECT_EQ(results.shown[0].report, report);
    EXPECT_EQ(results.shown[0].summary, QStringLiteral("5 left, 1 could not be left."));
    EXPECT_TRUE(desktop.boxes.empty()) << "no error report: nothing failed";
    EXPECT_EQ(main->transactions->RowOutcome(longest), Outcome::NotLeft);
    EXPECT_EQ(PostedBodies().size(), 5);
    const QJsonArray recorded = simulator->Feedback();
    ASSERT_EQ(recorded.size(), 5);
    for (const QJsonValue& feedback : recorded)
        EXPECT_LE(feedback[QStringLiteral("comment")].toString().size(), 80);

    settings.commentLimit = 0;
    LeaveForSelected(longest);
    EXPECT_EQ(PostedBodies().size(), 6);
    EXPECT_EQ(simulator->Feedback().size(), 5) << "the site refused it";
    EXPECT_EQ(main->transactions->RowOutcome(longest), Outcome::NotLeft);
    ASSERT_EQ(results.shown.size(), 2u);
    EXPECT_EQ(results.shown[1].report, Block(Partner(longest), title(longest) + tail, false));
}

// A fixed comment whose braces are wrong is refused at the run's start, naming the piece; the comment
// list's wrong entries are named once the window shows, and never drawn.
TEST_F(SubmissionEndToEnd, WrongBracesAreNeverPostedAsTyped) {
    QFile list(dir.filePath(QStringLiteral("fb.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Thanks {partner}!~Thanks {Partner}\r\n");
    list.close();
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--transactions"), QStringLiteral("2")}));
    QApplication::processEvents();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("Thanks {Partner}")));
    EXPECT_EQ(main->session.fbList, QStringList{QStringLiteral("Thanks {partner}!")});
    SignIn();
    Click("cmdGetFeedback_Click");
    desktop.boxes.clear();

    FixedComment(QStringLiteral("Thanks {naem}"));
    Click("cmdLeaveFeedback_Click", 0);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("{naem}")));
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Comment"));
    EXPECT_TRUE(PostedBodies().isEmpty());
    EXPECT_TRUE(results.shown.empty());
    EXPECT_FALSE(main->IsBusy());

    // The random draw has the sound entry alone, filled for each partner.
    main->optRandom->setChecked(true);
    Click("cmdLeaveFeedback_Click", 0);
    const QJsonArray recorded = simulator->Feedback();
    ASSERT_EQ(recorded.size(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(recorded[row][QStringLiteral("comment")].toString(),
                  QStringLiteral("Thanks ") + Partner(row) + '!');
}

} // namespace

namespace {

// The report's blocks follow the rows: a never-listed row's block comes after the block of the row
// posted before it, though that row's bookkeeping is done while the next post is on its way.
TEST_F(SubmissionEndToEnd, TheBlocksOfNeverListedRowsStandInTheOrderOfTheRows) {
    ASSERT_NO_FATAL_FAILURE(Retrieve(4, {QStringLiteral("--seed"), QStringLiteral("7")}));
    QSet<QString> partners;
    for (int row = 0; row < 4; ++row)
        partners.insert(Partner(row).toLower());
    ASSERT_EQ(partners.size(), 4) << "each row its own partner";
    {
        QFile never(dir.filePath(QStringLiteral("never.txt")));
        ASSERT_TRUE(never.open(QIODevice::WriteOnly));
        never.write((Partner(1) + '\n' + Partner(3) + '\n').toUtf8());
    }
    const QString comment = QStringLiteral("Thanks");
    FixedComment(comment);
    Click("cmdLeaveFeedback_Click", 0);

    const auto neverBlock = [&](int row) {
        return Partner(row) + QStringLiteral(" skipped: on your never list\r\n") + kRule +
               QStringLiteral("\r\n");
    };
    ASSERT_EQ(results.shown.size(), 1u);
    EXPECT_EQ(results.shown[0].report.toStdString(),
              (Block(Partner(0), comment) + neverBlock(1) + Block(Partner(2), comment) + neverBlock(3))
                  .toStdString());
    EXPECT_EQ(PostedBodies().size(), 2);
}

} // namespace

namespace {

// A fixed comment changed to wrong braces while a post is on its way ends the run at the next row;
// the row whose post went out before has its outcome all the same, as a blank one would leave it.
TEST_F(SubmissionEndToEnd, BracesMadeWrongDuringARunKeepTheOutcomeOfThePostBefore) {
    ASSERT_NO_FATAL_FAILURE(Retrieve(3, {QStringLiteral("--latency-ms"), QStringLiteral("100")}));
    FixedComment(QStringLiteral("Thanks"));
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (main->StatusText().startsWith(QStringLiteral("Leaving feed feedback for ") + Partner(1))) {
            poll.stop();
            main->txtFB->setText(QStringLiteral("Thanks {naem}"));
        }
    });
    poll.start();
    Click("cmdLeaveFeedback_Click", 0);
    poll.stop();

    ASSERT_EQ(simulator->Feedback().size(), 2);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("{naem}")));
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(main->transactions->RowOutcome(row), Outcome::Left) << row;
        EXPECT_EQ(main->grid1->RowColour(row), QColor(220, 245, 220)) << row;
    }
    EXPECT_EQ(main->transactions->RowOutcome(2), Outcome::NotAttempted);
    EXPECT_FALSE(main->IsBusy());
}

} // namespace

namespace {

// A row's own comment with a character the site's charset cannot carry: that row alone is reported
// and not posted, its block in its place among the others, and the run goes on with the next row.
TEST_F(SubmissionEndToEnd, ARowWhoseCommentTheCharsetCannotCarryIsReportedInItsPlace) {
    ASSERT_NO_FATAL_FAILURE(Retrieve(3));
    const QString own = QStringLiteral("K\u00f6sz\u00f6n\u0151m");
    ASSERT_TRUE(main->transactions->SetRowComment(1, own));
    FixedComment(QStringLiteral("Thanks"));
    Click("cmdLeaveFeedback_Click", 0);

    ASSERT_EQ(PostedBodies().size(), 2);
    ASSERT_EQ(results.shown.size(), 1u);
    EXPECT_EQ(results.shown[0].report.toStdString(),
              (Block(Partner(0), QStringLiteral("Thanks")) + Block(Partner(1), own, false) +
               Block(Partner(2), QStringLiteral("Thanks")))
                  .toStdString());
    EXPECT_EQ(results.shown[0].summary, QStringLiteral("2 left, 1 could not be left."));
    EXPECT_EQ(main->transactions->RowOutcome(1), Outcome::NotLeft);
    EXPECT_EQ(main->transactions->RowOutcome(2), Outcome::Left);
}

} // namespace
