// The questions the program asks, and the sign-in and the date box, through the real display: Esc on
// the resume question stops the operation while No ends the program; the question about rows left
// before comes for the rows not yet left too, and Enter answers it No; a refused second sign-in leaves
// nobody signed in; a typed date clears the presets' choice.
#include "BellWatch.h"
#include "ProgramOnDisplay.h"
#include "Simulator.h"
#include "Xdo.h"
#include "history/FeedbackHistory.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <gtest/gtest.h>
#include <set>

using namespace program_on_display;

namespace {

const QString kSignIn = QStringLiteral("/aw-cgi/eBayISAPI.dll");
const QString kPageOne = QStringLiteral("/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=1");
const QString kReportTitle = QStringLiteral("Tolvamere");
const QString kMailTitle = QStringLiteral("Application Error");
const QString kResumeTitle = QStringLiteral("Attempt to resume application");
const QString kLeftBeforeTitle = QStringLiteral("Leave Feedback");
const QString kLoginFailedTitle = QStringLiteral("Login Failed");
constexpr QPoint kFirstRow(200, 125); // in the grid at (26, 95), below its header
constexpr QPoint kDateBox(312, 19);
// The circles of the presets "15 Days" and "All", at the left of their places.
const QRect kFifteenDaysCircle(479, 12, 15, 15);
const QRect kAllCircle(544, 12, 15, 15);

class Questions : public ProgramFixture {
protected:
    void StartSignedIn(const QStringList& simulatorArguments) {
        ASSERT_NO_FATAL_FAILURE(StartProgram(simulatorArguments));
        ASSERT_TRUE(SignInThroughTheDialog(xdo, mainWindow)) << xdo.Problem().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return !site->Sessions().isEmpty(); }, deadline)) << "not signed in";
        ASSERT_TRUE(WaitForQuietSite(*site, deadline));
        ASSERT_TRUE(WaitUntil([&] { return !xdo.Showing(kLoginTitle); }, deadline));
    }

    // Waits for the box of this title and answers it with the key.
    void Answer(const QString& title, const QString& key) {
        const QString box = xdo.WaitForWindow(title, int(deadline.remainingTime()));
        ASSERT_FALSE(box.isEmpty()) << "no box " << title.toStdString() << ": "
                                    << xdo.Problem().toStdString();
        ASSERT_TRUE(xdo.Key(box, key)) << xdo.Problem().toStdString();
    }

    // Page 1 fails with HTTP 500: the report, the mail request, and the resume question, which waits.
    // The site counts requests, the test's own questions too: the sign-in's end is heard by its beep.
    void FailPageOne() {
        ASSERT_TRUE(bells.Ready()) << "the display's bell cannot be watched";
        ASSERT_NO_FATAL_FAILURE(StartProgram({QStringLiteral("--fault"), QStringLiteral("status500:2")}));
        ASSERT_TRUE(SignInThroughTheDialog(xdo, mainWindow)) << xdo.Problem().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return bells.Rings() == 1; }, deadline)) << "the sign-in did not end";
        ASSERT_NO_FATAL_FAILURE(ClickMain(kGetFeedbackButton));
        ASSERT_NO_FATAL_FAILURE(Answer(kReportTitle, QStringLiteral("Return")));
        ASSERT_NO_FATAL_FAILURE(Answer(kMailTitle, QStringLiteral("Return")));
        resumeBox = xdo.WaitForWindow(kResumeTitle, int(deadline.remainingTime()));
        ASSERT_FALSE(resumeBox.isEmpty()) << xdo.Problem().toStdString();
    }

    // What the X server shows of the main window, in the window's pixels.
    QImage ShownMainWindow() {
        return QGuiApplication::primaryScreen()
            ->grabWindow(WId(mainWindow.toULongLong()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QString resumeBox;
    BellWatch bells;
};

TEST_F(Questions, EscOnTheResumeQuestionStopsTheRetrievalAndTheProgramStays) {
    ASSERT_NO_FATAL_FAILURE(FailPageOne());
    ASSERT_TRUE(xdo.Key(resumeBox, QStringLiteral("Escape"))) << xdo.Problem().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return !xdo.Showing(kResumeTitle); }, deadline));
    ASSERT_TRUE(WaitForQuietSite(*site, deadline));
    EXPECT_EQ(program.state(), QProcess::Running) << "Esc ended the program";
    // Resumed, the page would be fetched again; stopped, nothing more is asked.
    EXPECT_EQ(ProgramTargets(*site), (QStringList{kSignIn, kPageOne}));
    EXPECT_FALSE(xdo.Showing(kReportTitle));

    // The window is free again: the next retrieval runs (Alt+G: the pointer stands on the button).
    ASSERT_TRUE(xdo.Key(mainWindow, QStringLiteral("alt+g"))) << xdo.Problem().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return ProgramTargets(*site).count(kPageOne) == 2; }, deadline));
    EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(Questions, NoOnTheResumeQuestionEndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(FailPageOne());
    ASSERT_TRUE(xdo.Key(resumeBox, QStringLiteral("alt+n"))) << xdo.Problem().toStdString();
    EXPECT_TRUE(program.waitForFinished(5000)) << "No did not end the program";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// Rows the history holds as left before: both ways of leaving feedback for a list ask about them, and
// Enter (the default answer, No) skips them.
class LeftBefore : public Questions {
protected:
    // Six transactions, the second and the fifth left before by the history's account; then the
    // feedback for the list, from the button or from the grid's menu, and Enter on the question.
    void LeaveWithEnterOnTheQuestion(bool fromMenu) {
        const QStringList simulator = {QStringLiteral("--transactions"), QStringLiteral("6"),
                                       QStringLiteral("--seed"), QStringLiteral("5")};
        std::set<QString> leftBefore;
        {
            Simulator preview(simulator);
            ASSERT_TRUE(preview.Running()) << preview.Problem().toStdString();
            const QJsonArray listed = preview.Transactions();
            ASSERT_EQ(listed.size(), 6);
            tolvam::FeedbackHistory history(folder.filePath(QStringLiteral("history.sqlite")));
            ASSERT_EQ(history.Open().state, tolvam::FeedbackHistory::OpenState::Opened);
            for (const int i : {1, 4}) {
                tolvam::FeedbackAttempt attempt;
                attempt.userId = QStringLiteral("demo");
                attempt.partner = listed[i][QStringLiteral("partner")].toString();
                attempt.itemNumber = listed[i][QStringLiteral("item")].toString();
                attempt.transactionId = listed[i][QStringLiteral("transaction")].toString();
                attempt.comment = QStringLiteral("Earlier");
                ASSERT_TRUE(history.Record(attempt).isEmpty());
                leftBefore.insert(attempt.itemNumber);
            }
        }
        ASSERT_NO_FATAL_FAILURE(StartSignedIn(simulator));
        ASSERT_NO_FATAL_FAILURE(ClickMain(kGetFeedbackButton));
        ASSERT_TRUE(WaitForQuietSite(*site, deadline));
        ASSERT_NO_FATAL_FAILURE(ClickMain(kSpecificOption));
        ASSERT_NO_FATAL_FAILURE(ClickMain(kCommentBox));
        ASSERT_TRUE(xdo.Type(mainWindow, QStringLiteral("Thanks")));

        if (fromMenu) {
            ASSERT_TRUE(xdo.RightClick(mainWindow, kFirstRow.x(), kFirstRow.y()))
                << xdo.Problem().toStdString();
            // The row's own comment, then (past the disabled "Clear comment") the rows not yet left.
            for (const char* key : {"Down", "Down", "Return"})
                ASSERT_TRUE(xdo.KeyToFocused(QLatin1String(key))) << xdo.Problem().toStdString();
        } else {
            ASSERT_NO_FATAL_FAILURE(ClickMain(kLeaveForAllButton));
        }
        ASSERT_NO_FATAL_FAILURE(Answer(kLeftBeforeTitle, QStringLiteral("Return")));
        ASSERT_NO_FATAL_FAILURE(Answer(kResultsTitle, QStringLiteral("Return")));

        const QJsonArray left = site->Feedback();
        EXPECT_EQ(left.size(), 4);
        for (const auto& feedback : left)
            EXPECT_EQ(leftBefore.count(feedback[QStringLiteral("item")].toString()), 0u)
                << "posted again: " << feedback[QStringLiteral("item")].toString().toStdString();
        EXPECT_EQ(program.state(), QProcess::Running);
    }
};

TEST_F(LeftBefore, ForAllListedEnterSkipsThem) {
    LeaveWithEnterOnTheQuestion(false);
}

TEST_F(LeftBefore, ForTheRowsNotYetLeftTheQuestionComesAndEnterSkipsThem) {
    LeaveWithEnterOnTheQuestion(true);
}

TEST_F(Questions, ARefusedSecondSignInLeavesNobodySignedIn) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn({QStringLiteral("--transactions"), QStringLiteral("3")}));
    // Alt+L: the pointer stands on "Login" already, where a click would not move it.
    ASSERT_TRUE(xdo.Key(mainWindow, QStringLiteral("alt+l"))) << xdo.Problem().toStdString();
    const QString login = xdo.WaitForWindow(kLoginTitle);
    ASSERT_FALSE(login.isEmpty()) << xdo.Problem().toStdString();
    // The password box holds the first user's password: all of it goes, for a wrong one.
    ASSERT_TRUE(xdo.Type(login, QStringLiteral("other")));
    ASSERT_TRUE(xdo.Key(login, QStringLiteral("Tab")));
    ASSERT_TRUE(xdo.Key(login, QStringLiteral("ctrl+a")));
    ASSERT_TRUE(xdo.Type(login, QStringLiteral("wrong")));
    ASSERT_TRUE(xdo.Key(login, QStringLiteral("Return")));
    ASSERT_NO_FATAL_FAILURE(Answer(kLoginFailedTitle, QStringLiteral("Return")));
    ASSERT_TRUE(WaitForQuietSite(*site, deadline));
    ASSERT_TRUE(WaitUntil([&] { return !xdo.Showing(kLoginTitle); }, deadline));

    const qsizetype before = ProgramRequests(*site).size();
    ASSERT_NO_FATAL_FAILURE(ClickMain(kGetFeedbackButton));
    ASSERT_TRUE(WaitUntil([&] { return ProgramRequests(*site).size() > before; }, deadline));
    ASSERT_TRUE(WaitForQuietSite(*site, deadline));
    const QJsonObject page = ProgramRequests(*site)[before].toObject();
    EXPECT_EQ(page[QStringLiteral("target")].toString(), kPageOne);
    EXPECT_EQ(page[QStringLiteral("cookie")].toString(), QString()) << "the first user's session went along";
    EXPECT_EQ(ProgramRequests(*site).size(), before + 1) << "pages were read as a signed-in user's";
    EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(Questions, ATypedDateClearsThePresetsChoice) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({}));
    const auto circle = [](const QImage& shown, const QRect& place) { return shown.copy(place); };
    const QImage before = ShownMainWindow();
    ASSERT_FALSE(before.isNull());
    ASSERT_NE(circle(before, kAllCircle), circle(before, kFifteenDaysCircle)) << "\"All\" is not chosen";

    ASSERT_NO_FATAL_FAILURE(ClickMain(kDateBox));
    ASSERT_TRUE(xdo.Type(mainWindow, QStringLiteral("4/1/2003")));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const QImage now = ShownMainWindow();
            return circle(now, kAllCircle) == circle(now, kFifteenDaysCircle);
        },
        QDeadlineTimer(5000)))
        << "\"All\" stayed chosen beside a typed date";
}

} // namespace
