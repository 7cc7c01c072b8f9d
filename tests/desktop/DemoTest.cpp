// `./run demo` twice on a real X display (Xvfb), the programs taken as built: each demo lays its folder
// out anew, so the second one's "For All Listed" posts every row without asking about rows left
// before; a comment typed into the box, without touching the options, goes with every post; the
// user's own data folder is never touched.
#include "ProgramOnDisplay.h"
#include "Simulator.h"
#include "Xdo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace program_on_display;

namespace {

const QString kComment = QStringLiteral("Typed, not chosen - thanks!");
const QString kQuestionTitle = QStringLiteral("Leave Feedback");
constexpr QPoint kCommentBoxOnly(145, 68); // the box at (22, 25) in Frame1; its option is not clicked

// The demo's site, found by the port its script wrote: what a test hook (/_sim/...) answers.
QJsonArray Hook(const QString& portFile, const QString& path) {
    QFile file(portFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return SimulatorHook(QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(file.readAll()).trimmed(),
                         path);
}

// The program's requests, without the test's own questions (/_sim/...).
qsizetype ProgramRequests(const QString& portFile) {
    qsizetype count = 0;
    for (const QJsonValue& request : Hook(portFile, QStringLiteral("/_sim/requests")))
        if (!request[QLatin1String("target")].toString().startsWith(QLatin1String("/_sim/")))
            ++count;
    return count;
}

bool Quiet(const QString& portFile, const QDeadlineTimer& deadline) {
    return WaitForQuiet([&portFile] { return ProgramRequests(portFile); }, deadline);
}

TEST(Demo, EveryDemoStartsAfreshAndTheTypedCommentGoesWithEveryPost) {
    QTemporaryDir demo;
    QTemporaryDir home; // the user's own data folder would be under it
    ASSERT_TRUE(demo.isValid() && home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOLVAM_DEMO_BIN"), qEnvironmentVariable("TOLVAM_BIN_DIR"));
    environment.insert(QStringLiteral("TOLVAM_DEMO_DIR"), demo.path());
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
    const QString portFile = demo.filePath(QStringLiteral("sim.port"));
    Xdo xdo;

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const QDeadlineTimer deadline(100000);
        QProcess run;
        // A group of its own, so that a failed round ends the script, the program and the site together.
        run.setChildProcessModifier([] { ::setsid(); });
        const auto endAll = qScopeGuard([&run] {
            if (run.state() != QProcess::NotRunning) {
                ::kill(-pid_t(run.processId()), SIGTERM);
                run.waitForFinished(10000);
            }
        });
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        QFile::remove(portFile);
        run.start(QDir(qEnvironmentVariable("TOLVAM_SOURCE_DIR")).filePath(QStringLiteral("run")),
                  {QStringLiteral("demo")});
        ASSERT_TRUE(run.waitForStarted(10000));
        const QString main = xdo.WaitForWindow(kMainTitle, 30000);
        ASSERT_FALSE(main.isEmpty()) << "no main window: " << xdo.Problem().toStdString()
                                     << run.readAll().toStdString();
        EXPECT_TRUE(QFile::exists(demo.filePath(QStringLiteral("tolvam-cli"))))
            << "the command line beside it";

        ASSERT_TRUE(SignInThroughTheDialog(xdo, main)) << xdo.Problem().toStdString();
        ASSERT_TRUE(
            WaitUntil([&] { return !Hook(portFile, QStringLiteral("/_sim/sessions")).isEmpty(); }, deadline));
        ASSERT_TRUE(Quiet(portFile, deadline));
        ASSERT_TRUE(xdo.Click(main, kGetFeedbackButton.x(), kGetFeedbackButton.y()));
        ASSERT_TRUE(WaitUntil([&] { return ProgramRequests(portFile) >= 5; }, deadline));
        ASSERT_TRUE(Quiet(portFile, deadline));
        ASSERT_EQ(Hook(portFile, QStringLiteral("/_sim/transactions")).size(), 80);

        // The comment typed into its box, the options left as they were.
        ASSERT_TRUE(xdo.Click(main, kCommentBoxOnly.x(), kCommentBoxOnly.y()));
        ASSERT_TRUE(xdo.Type(main, kComment));
        ASSERT_TRUE(xdo.Click(main, kLeaveForAllButton.x(), kLeaveForAllButton.y()));
        ASSERT_TRUE(
            WaitUntil([&] { return xdo.Showing(kResultsTitle) || xdo.Showing(kQuestionTitle); }, deadline))
            << "no results window";
        ASSERT_FALSE(xdo.Showing(kQuestionTitle)) << "asked about rows left before";
        const QString results = xdo.WaitForWindow(kResultsTitle);
        ASSERT_TRUE(xdo.Click(results, kResultsOkButton.x(), kResultsOkButton.y()));

        const QJsonArray feedback = Hook(portFile, QStringLiteral("/_sim/feedback"));
        EXPECT_EQ(feedback.size(), 80);
        for (const QJsonValue& left : feedback)
            EXPECT_EQ(left[QLatin1String("comment")].toString(), kComment);

        // The test's own way of ending it: Exit, and the script stops its site.
        ASSERT_TRUE(WaitUntil([&] { return !xdo.Showing(kResultsTitle); }, deadline));
        ASSERT_TRUE(xdo.Click(main, kExitButton.x(), kExitButton.y()));
        ASSERT_TRUE(run.waitForFinished(20000)) << "the demo did not end";
        EXPECT_TRUE(QFile::exists(demo.filePath(QStringLiteral("history.sqlite"))));
    }
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("share/Tolvamere"))).exists())
        << "the user's own data folder was touched";
}

} // namespace
