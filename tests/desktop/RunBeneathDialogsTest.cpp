// A feedback run and what the user opens or clicks while it waits, through the real display: Help
// opened during the run does not pause it, and Exit during a run whose history another program holds
// ends the program within 3 s with the rows not written listed.
#include "HeldHistory.h"
#include "ProgramOnDisplay.h"
#include "Simulator.h"
#include "Xdo.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace program_on_display;

namespace {

constexpr QPoint kHelpButton(752, 29);
constexpr QPoint kHelpCloseButton(250, 428); // below the keys paragraph

class RunBeneathDialogs : public ProgramFixture {
protected:
    // The program on the simulator, signed in, the transactions listed and one comment typed.
    void StartListed(const QStringList& simulatorArguments) {
        ASSERT_NO_FATAL_FAILURE(StartProgram(simulatorArguments));
        ASSERT_NO_FATAL_FAILURE(SignInAndList(QStringLiteral("Thanks")));
    }

    qsizetype Left() const { return site->Feedback().size(); }
};

TEST_F(RunBeneathDialogs, HelpOpenedAfterTheThirdPostLeavesTheRunGoingAndTheResultsComeOnceItCloses) {
    // 20 posts of 200 ms each.
    ASSERT_NO_FATAL_FAILURE(
        StartListed({QStringLiteral("--transactions"), QStringLiteral("20"), QStringLiteral("--per-page"),
                     QStringLiteral("25"), QStringLiteral("--latency-ms"), QStringLiteral("200")}));
    ASSERT_NO_FATAL_FAILURE(ClickMain(kLeaveForAllButton));
    ASSERT_TRUE(WaitUntil([&] { return Left() >= 3; }, deadline));
    ASSERT_NO_FATAL_FAILURE(ClickMain(kHelpButton));
    // Help has the main window's title: it is the other window of that title.
    ASSERT_TRUE(WaitUntil([&] { return xdo.Windows(kMainTitle).size() == 2; }, deadline)) << "no Help";
    QStringList windows = xdo.Windows(kMainTitle);
    windows.removeAll(mainWindow);
    ASSERT_EQ(windows.size(), 1);
    const QString help = windows[0];
    EXPECT_LT(Left(), 20) << "Help opened after the run had ended";

    EXPECT_TRUE(WaitUntil([&] { return Left() == 20; }, deadline)) << "the run stood still beneath Help";
    EXPECT_EQ(xdo.Windows(kMainTitle).size(), 2) << "Help was closed";
    EXPECT_FALSE(xdo.Showing(kResultsTitle)) << "the results came over Help";

    ASSERT_TRUE(xdo.Click(help, kHelpCloseButton.x(), kHelpCloseButton.y())) << xdo.Problem().toStdString();
    const QString results = xdo.WaitForWindow(kResultsTitle, int(deadline.remainingTime()));
    ASSERT_FALSE(results.isEmpty()) << "no results window: " << xdo.Problem().toStdString();
    ASSERT_TRUE(xdo.Click(results, kResultsOkButton.x(), kResultsOkButton.y()));
    EXPECT_TRUE(WaitUntil([&] { return !xdo.Showing(kResultsTitle); }, deadline));
    EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(RunBeneathDialogs, ExitDuringARunWhoseHistoryIsHeldEndsWithinThreeSecondsAndKeepsItsRows) {
    ASSERT_NO_FATAL_FAILURE(
        StartListed({QStringLiteral("--transactions"), QStringLiteral("20"), QStringLiteral("--per-page"),
                     QStringLiteral("25"), QStringLiteral("--latency-ms"), QStringLiteral("100")}));
    tolvam::testing::HeldHistory held(folder.filePath(QStringLiteral("history.sqlite")));
    ASSERT_TRUE(held.Holding());
    ASSERT_NO_FATAL_FAILURE(ClickMain(kLeaveForAllButton));
    ASSERT_TRUE(WaitUntil([&] { return Left() >= 5; }, deadline));

    ASSERT_NO_FATAL_FAILURE(ClickMain(kExitButton));
    EXPECT_TRUE(program.waitForFinished(3000)) << "the program did not end within 3 s of Exit";
    EXPECT_EQ(program.exitCode(), 0);

    // Every post that ended is kept; the one in flight at Exit, if any, ended with the program.
    const QJsonArray left = site->Feedback();
    const QList<QJsonObject> rows = tolvam::testing::KeptRows(folder.path());
    EXPECT_GE(rows.size(), left.size() - 1);
    EXPECT_LE(rows.size(), left.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i][QStringLiteral("partner")], left[i][QStringLiteral("partner")]) << i;
}

} // namespace
