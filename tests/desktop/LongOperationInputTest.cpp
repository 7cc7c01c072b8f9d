// Input while a long operation waits for the site, through the real display: a click that would start
// another operation is refused with the beep at once and never runs later; Esc ends a retrieval whose
// page hangs at once; Exit ends the program at once.
#include "BellWatch.h"
#include "ProgramOnDisplay.h"
#include "Simulator.h"
#include "TestHelpers.h"
#include "Xdo.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace program_on_display;

namespace {

const QString kSignIn = QStringLiteral("/aw-cgi/eBayISAPI.dll");

QString Page(int n) {
    return QStringLiteral("/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=%1").arg(n);
}

// Boxes that must not show: an error report, and the answer to a replayed "Leave Feedback" click.
const QStringList kUnwantedBoxes = {QStringLiteral("Tolvamere"), QStringLiteral("Application Error"),
                                    QStringLiteral("Leave Feedback Error"), kResultsTitle};

class LongOperationInput : public ProgramFixture {
protected:
    // Starts the simulator and the program on it and signs in; the sign-in's beep says it completed.
    void StartAndSignIn(const QStringList& simulatorArguments, const QString& moreSiteLines = {}) {
        ASSERT_TRUE(bells.Ready()) << "the display's bell cannot be watched";
        ASSERT_NO_FATAL_FAILURE(StartProgram(simulatorArguments, moreSiteLines));
        ASSERT_TRUE(SignInThroughTheDialog(xdo, mainWindow)) << xdo.Problem().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return bells.Rings() == 1; }, deadline)) << "the sign-in did not end";
    }

    // Clicks "Leave Feedback For All Listed" and waits for the beep that refuses it.
    void ClickRefused(const QDeadlineTimer& until) {
        const int before = bells.Rings();
        ASSERT_NO_FATAL_FAILURE(ClickMain(kLeaveForAllButton));
        ASSERT_TRUE(WaitUntil([&] { return bells.Rings() > before; }, until)) << "no beep";
    }

    QStringList BoxesShowing() {
        QStringList showing;
        for (const QString& title : kUnwantedBoxes)
            if (xdo.Showing(title))
                showing << title;
        return showing;
    }

    BellWatch bells;
};

TEST_F(LongOperationInput, AClickOnLeaveFeedbackDuringAPageFetchIsRefusedAndNeverRunsLater) {
    // One page of 25; the empty page 2 is the last page fetched. Every answer takes 1.5 s.
    ASSERT_NO_FATAL_FAILURE(
        StartAndSignIn({QStringLiteral("--transactions"), QStringLiteral("25"), QStringLiteral("--per-page"),
                        QStringLiteral("25"), QStringLiteral("--latency-ms"), QStringLiteral("1500")}));
    ASSERT_NO_FATAL_FAILURE(ClickMain(kGetFeedbackButton));
    ASSERT_TRUE(WaitUntil([&] { return ProgramTargets(*site).contains(Page(2)); }, deadline));
    // Page 2 is on its way for 1.5 s: the click is refused while it lasts.
    ASSERT_NO_FATAL_FAILURE(ClickRefused(QDeadlineTimer(1000)));

    // Page 2 comes, the retrieval ends, and nothing that was clicked starts afterwards.
    const auto posted = [&] { return ProgramTargets(*site).count(kSignIn) > 1; };
    EXPECT_FALSE(WaitUntil(posted, QDeadlineTimer(5000))) << "a feedback was posted";
    EXPECT_EQ(ProgramTargets(*site), (QStringList{kSignIn, Page(1), Page(2)}));
    EXPECT_TRUE(site->Feedback().isEmpty());
    EXPECT_EQ(BoxesShowing(), QStringList());
    EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(LongOperationInput, EscDuringAPageThatHangsEndsTheRetrievalAtOnce) {
    // Request 1 is the sign-in, request 2 page 1: it is never answered; the time limit is 30 s.
    ASSERT_NO_FATAL_FAILURE(
        StartAndSignIn({QStringLiteral("--transactions"), QStringLiteral("25"), QStringLiteral("--per-page"),
                        QStringLiteral("25"), QStringLiteral("--fault"), QStringLiteral("hang:2")},
                       QStringLiteral("requestTimeoutSeconds=30\n")));
    ASSERT_NO_FATAL_FAILURE(ClickMain(kGetFeedbackButton));
    // Refused: the retrieval is waiting for its page.
    ASSERT_NO_FATAL_FAILURE(ClickRefused(QDeadlineTimer(10000)));

    ASSERT_TRUE(xdo.Key(mainWindow, QStringLiteral("Escape"))) << xdo.Problem().toStdString();
    const QDeadlineTimer withinOneSecond(1000);
    // Taken at once only when the retrieval has ended: the next one asks for page 1 again.
    const int rings = bells.Rings();
    ASSERT_NO_FATAL_FAILURE(ClickMain(kGetFeedbackButton));
    EXPECT_TRUE(WaitUntil([&] { return ProgramTargets(*site).count(Page(1)) == 2; }, withinOneSecond))
        << "the retrieval did not end within 1 s of Esc";
    EXPECT_EQ(bells.Rings(), rings) << "the new retrieval was refused";

    ASSERT_TRUE(WaitForQuietSite(*site, deadline));
    EXPECT_EQ(ProgramTargets(*site), (QStringList{kSignIn, Page(1), Page(1), Page(2)}))
        << "the stopped retrieval asked for no further page, the next one for pages 1 and 2";
    EXPECT_EQ(BoxesShowing(), QStringList());
    EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(LongOperationInput, ExitDuringAPageThatHangsEndsTheProgramAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartAndSignIn({QStringLiteral("--fault"), QStringLiteral("hang:2")},
                                           QStringLiteral("requestTimeoutSeconds=30\n")));
    ASSERT_NO_FATAL_FAILURE(ClickMain(kGetFeedbackButton));
    ASSERT_NO_FATAL_FAILURE(ClickRefused(QDeadlineTimer(10000)));

    ASSERT_NO_FATAL_FAILURE(ClickMain(kExitButton));
    EXPECT_TRUE(program.waitForFinished(1000)) << "the program did not end within 1 s of Exit";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
