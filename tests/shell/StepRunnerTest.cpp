/*
 * Runs the steps of an operation against a scripted desktop, which records message boxes, beeps
 * and clipboard text for the tests to read. A test hands the runner lambdas that succeed, throw or
 * return a failure, then checks what was reported and which later steps still ran. A failure shows
 * three boxes when the operation resumes, so two failures give six. The runner fetches the status
 * line through a callback, so a test sets the status before or inside the step whose report should
 * carry it. The gate that admits one operation at a time is tested with the same desktop.
 */
#include "core/StepRunner.h"
#include "ScriptedDesktop.h"
#include "TestHelpers.h"
#include "core/ErrorReport.h"
#include "core/Failure.h"
#include "core/OperationGate.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

using namespace tolvam;
using tolvam::testing::ProgramEnded;
using tolvam::testing::ReadFile;
using tolvam::testing::ScriptedDesktop;

namespace {

// Masks off the file type, so the result compares directly with 0600. When stat fails the result
// is 0, so a missing file fails such a comparison instead of passing it.
unsigned PosixMode(const QString& path) {
    // The struct keyword is required because stat also names the function called on the next line.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// An operation's runner over a scripted desktop, with a status line the test controls.
class StepRunning : public ::testing::Test {
protected:
    // The callback captures the fixture and reads status at each call, so text set after the
    // runner is built still reaches its reports. The runner must not outlive the fixture.
    StepRunner Runner(const QString& procedure = QStringLiteral("cmdGetFeedback")) {
        return StepRunner(desktop, nullptr, QStringLiteral("help@example.org"), procedure,
                          [this] { return status; });
    }

    // Tests that script no answers see the operation resume after a failure.
    ScriptedDesktop desktop;
    // Reports end with this text unless a test sets another status first.
    QString status = QStringLiteral("--");
    // Labels of the steps that got as far as adding one, in order. A gap shows which step failed
    // or was skipped.
    QStringList ran;
};

} // namespace

// Nothing separates the error text from "Status Point:", and the only line break is a CR LF pair
// after the procedure name. The comparison is exact, so an added space or line break fails it.
TEST(ErrorReportText, IsProcedureLineThenErrorAndStatusPointRunTogether) {
    EXPECT_EQ(
        BuildErrorReport(QStringLiteral("cmdLogin"), QStringLiteral("Connection refused"),
                         QStringLiteral("Logging in to auction site......")),
        QStringLiteral(
            "Procedure: cmdLogin\r\nError: Connection refusedStatus Point:Logging in to auction site......"));
}

TEST_F(StepRunning, AFailedStepShowsTheThreeBoxesInOrderAndResumesWithTheNextStep) {
    StepRunner run = Runner(QStringLiteral("cmdLogin"));
    status = QStringLiteral("Logging in to auction site...");
    EXPECT_TRUE(run.Step([&] { ran << QStringLiteral("1"); }));
    // The status grows inside the step, just before the throw: three dots become five, and the
    // report below has five. This shows that the status is read after the failure and not when the
    // step starts.
    EXPECT_FALSE(run.Step([&] {
        status += QStringLiteral("..");
        throw Failure(QStringLiteral("Connection refused"));
    }));
    EXPECT_TRUE(run.Step([&] { ran << QStringLiteral("3"); }));

    EXPECT_EQ(ran, QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    const QString report = QStringLiteral(
        "Procedure: cmdLogin\r\nError: Connection refusedStatus Point:Logging in to auction site.....");
    // The clipboard gets the same text as the first box, which the second box then asks the user
    // to email.
    EXPECT_EQ(desktop.clipboard, report);
    ASSERT_EQ(desktop.boxes.size(), 3u);
    EXPECT_EQ(desktop.boxes[0].text, report);
    EXPECT_EQ(desktop.boxes[0].title, QString());
    EXPECT_EQ(desktop.boxes[0].icon, Desktop::Icon::None);
    EXPECT_EQ(desktop.boxes[0].buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(
        desktop.boxes[1].text,
        QStringLiteral("This error has been pasted to your clipboard.  Please email it to help@example.org"));
    EXPECT_EQ(desktop.boxes[1].title, QStringLiteral("Application Error"));
    EXPECT_EQ(desktop.boxes[1].icon, Desktop::Icon::Critical);
    EXPECT_EQ(desktop.boxes[1].buttons, Desktop::Buttons::Ok);
    // Of the three boxes only this one offers a choice, and its answer decides whether the next
    // step runs.
    EXPECT_EQ(desktop.boxes[2].text, QStringLiteral("Attempt to resume?"));
    EXPECT_EQ(desktop.boxes[2].title, QStringLiteral("Attempt to resume application"));
    EXPECT_EQ(desktop.boxes[2].icon, Desktop::Icon::None);
    EXPECT_EQ(desktop.boxes[2].buttons, Desktop::Buttons::YesNo);
}

TEST_F(StepRunning, NoEndsTheProgramAndLeavesTheReportOnTheClipboard) {
    StepRunner run = Runner(QStringLiteral("cmdLeaveFeedback"));
    // Answers are used in the order the boxes appear: two for the Ok boxes, then No for the
    // question about resuming.
    desktop.answers = {Desktop::Answer::Ok, Desktop::Answer::Ok, Desktop::Answer::No};
    // A standard exception is reported with its what() text, just like a Failure. ProgramEnded
    // must pass out through Step, which may not report it as another failed step.
    EXPECT_THROW(run.Step([] { throw std::runtime_error("disk full"); }), ProgramEnded);
    EXPECT_EQ(desktop.clipboard,
              QStringLiteral("Procedure: cmdLeaveFeedback\r\nError: disk fullStatus Point:--"));
    EXPECT_EQ(desktop.boxes.size(), 3u);
}

TEST_F(StepRunning, EveryFailureGetsItsOwnReportWithTheStatusOfThatMoment) {
    StepRunner run = Runner();
    status = QStringLiteral("Opening feedback page 1...");
    run.Step([] { throw Failure(QStringLiteral("first")); });
    status = QStringLiteral("Opening feedback page 2...");
    run.Step([] { throw Failure(QStringLiteral("second")); });
    // Three boxes for each of two failures, so index 3 is the first box of the second one.
    ASSERT_EQ(desktop.boxes.size(), 6u);
    EXPECT_EQ(
        desktop.boxes[3].text,
        QStringLiteral("Procedure: cmdGetFeedback\r\nError: secondStatus Point:Opening feedback page 2..."));
    EXPECT_EQ(desktop.clipboard, desktop.boxes[3].text);
}

TEST_F(StepRunning, AStepThatReturnsItsFailureIsReportedAsIfItHadThrownIt) {
    // The same failure, thrown by one runner's step and returned by another's, and a returned step that
    // throws after all: the same boxes, the same report, the same last failure, and the next step runs.
    const QString message = QStringLiteral("No '>' before the record at position 7.");
    // The thrown failure gets its own desktop, so its boxes and clipboard can be compared with
    // those of the returned one.
    ScriptedDesktop throwing;
    StepRunner thrown(throwing, nullptr, QStringLiteral("help@example.org"), QStringLiteral("cmdGetFeedback"),
                      [this] { return status; });
    EXPECT_FALSE(thrown.Step([&] { throw Failure(message); }));

    StepRunner run = Runner();
    // Hides the fixture's list of the same name. It counts how often the steps given to Check are
    // called.
    int ran = 0;
    // A returned text means failure, and std::nullopt, used further down, means success.
    EXPECT_FALSE(run.Check([&]() -> StepFailure {
        ++ran;
        return message;
    }));
    // Holds the bare message, without the procedure or status that the report adds.
    EXPECT_EQ(run.LastFailure(), message);
    EXPECT_EQ(desktop.clipboard, throwing.clipboard);
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(desktop.boxes.size(), throwing.boxes.size());
    for (std::size_t i = 0; i < desktop.boxes.size(); ++i) {
        EXPECT_EQ(desktop.boxes[i].text, throwing.boxes[i].text);
        EXPECT_EQ(desktop.boxes[i].title, throwing.boxes[i].title);
        EXPECT_EQ(desktop.boxes[i].buttons, throwing.boxes[i].buttons);
    }

    EXPECT_TRUE(run.Check([&]() -> StepFailure {
        ++ran;
        return std::nullopt;
    }));
    EXPECT_EQ(desktop.boxes.size(), 3u) << "a step that returns no failure shows nothing";
    // This step throws without counting itself, so ran stays at 2 while the boxes go from 3 to 6.
    EXPECT_FALSE(run.Check([]() -> StepFailure { throw Failure(QStringLiteral("thrown after all")); }));
    EXPECT_EQ(run.LastFailure(), QStringLiteral("thrown after all"));
    EXPECT_EQ(desktop.boxes.size(), 6u);
    EXPECT_EQ(ran, 2);
}

TEST_F(StepRunning, AFailedStepLeavesTheValueItWouldHaveSet) {
    StepRunner run = Runner();
    QString page = QStringLiteral("previous page");
    // The target changes only when the function returns a value, so after a failure the following
    // steps work with the old page.
    run.Assign(page, []() -> QString { throw Failure(QStringLiteral("time-out")); });
    EXPECT_EQ(page, QStringLiteral("previous page"));
    run.Assign(page, [] { return QStringLiteral("next page"); });
    EXPECT_EQ(page, QStringLiteral("next page"));
}

TEST_F(StepRunning, AFailedConditionCountsAsPassed) {
    StepRunner run = Runner();
    // Resuming after a failed condition goes on with the statement it governs, so Test gives true
    // when the condition throws. A condition that returns false is still obeyed.
    if (run.Test([]() -> bool { throw Failure(QStringLiteral("bad test")); }))
        ran << QStringLiteral("governed step");
    if (run.Test([] { return false; }))
        ran << QStringLiteral("skipped step");
    EXPECT_EQ(ran, QStringList({QStringLiteral("governed step")}));
}

TEST_F(StepRunning, LoopsResumeWithTheStepAfterTheFailedOneInTheSameRound) {
    // A loop over rows with three numbered steps inside; the second step of row 2 fails once, and
    // the loop test fails once at the end, which runs one more round as if it had passed.
    StepRunner run = Runner(QStringLiteral("cmdLeaveFeedback"));
    int row = 1;
    // Lets the loop test fail once only. At row 4 it throws and the body runs again; at row 5 it
    // returns false and the loop ends. Without the flag, row 4 would also end the loop normally.
    bool testFailed = false;
    while (run.Test([&] {
        if (row == 4 && !testFailed) {
            testFailed = true;
            throw Failure(QStringLiteral("loop test"));
        }
        return row <= 3;
    })) {
        run.Step([&] { ran << QStringLiteral("%1.a").arg(row); });
        run.Step([&] {
            if (row == 2)
                throw Failure(QStringLiteral("post failed"));
            ran << QStringLiteral("%1.b").arg(row);
        });
        // The row advances in the third step, which runs even when the second has failed, so row 2
        // is not repeated.
        run.Step([&] { ran << QStringLiteral("%1.c").arg(row++); });
    }
    // 2.b is missing because that step threw before adding its label. Row 4 is the extra round
    // given by the failed loop test.
    EXPECT_EQ(ran.join(QLatin1Char(' ')), QStringLiteral("1.a 1.b 1.c 2.a 2.c 3.a 3.b 3.c 4.a 4.b 4.c"));
    EXPECT_EQ(desktop.boxes.size(), 6u);
}

TEST(OperationGate, RefusesASecondOperationWithABeepUntilTheFirstEnds) {
    ScriptedDesktop desktop;
    OperationGate gate;
    {
        // The entry holds the gate until it is destroyed at the end of this block, so it has to be
        // a named variable.
        auto first = gate.TryEnter(desktop);
        ASSERT_TRUE(first);
        EXPECT_TRUE(gate.Running());
        EXPECT_FALSE(gate.TryEnter(desktop));
        EXPECT_EQ(desktop.beeps, 1);
    }
    EXPECT_FALSE(gate.Running());
    // An exception that leaves the block destroys the entry too, so the gate opens again even when
    // an operation is cut short.
    try {
        auto entry = gate.TryEnter(desktop);
        throw ProgramEnded(0);
    } catch (const ProgramEnded&) {
    }
    // Getting in makes no sound, so the count stays at the one beep from the refusal.
    EXPECT_TRUE(gate.TryEnter(desktop));
    EXPECT_EQ(desktop.beeps, 1);
}

TEST_F(StepRunning, EveryReportIsAlsoSavedWholeInAPrivateFileThatTheMailRequestNames) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("error-report.txt"));
    // Built directly because Runner() passes no report file, which is the last argument here.
    StepRunner run(
        desktop, nullptr, QStringLiteral("help@example.org"), QStringLiteral("cmdGetFeedback"),
        [this] { return status; }, file);

    // The é becomes the single byte E9 in the file. UTF-8 would have written the two bytes C3 A9.
    status = QString::fromUtf16(u"Retrieving 3 byte. caf\u00e9");
    run.Step([] { throw Failure(QStringLiteral("a long first failure message")); });
    EXPECT_EQ(ReadFile(file), QByteArray("Procedure: cmdGetFeedback\r\nError: a long first failure message"
                                         "Status Point:Retrieving 3 byte. caf\xe9"));
    // Readable and writable by the owner alone, since a report can quote what the operation was
    // doing.
    EXPECT_EQ(PosixMode(file), 0600u);
    ASSERT_EQ(desktop.boxes.size(), 3u);
    EXPECT_EQ(
        desktop.boxes[1].text,
        QStringLiteral("This error has been pasted to your clipboard.  Please email it to help@example.org"
                       "\n\nThe report has also been saved in ") +
            file);

    // The next report replaces the file whole: no tail of the longer one remains.
    status = QStringLiteral("--");
    run.Step([] { throw Failure(QStringLiteral("short")); });
    EXPECT_EQ(ReadFile(file), QByteArray("Procedure: cmdGetFeedback\r\nError: shortStatus Point:--"));
    // Checked again because replacing a file can also change its permissions.
    EXPECT_EQ(PosixMode(file), 0600u);
}

TEST_F(StepRunning, AReportFileThatCannotBeWrittenLeavesTheMailRequestAsItWas) {
    QTemporaryDir dir;
    // The folder does not exist, so the file cannot be created. The user still gets three boxes
    // and the clipboard text, and the second box names no file.
    StepRunner run(
        desktop, nullptr, QStringLiteral("help@example.org"), QStringLiteral("cmdLogin"),
        [this] { return status; }, dir.filePath(QStringLiteral("no-such-folder/error-report.txt")));
    run.Step([] { throw Failure(QStringLiteral("refused")); });
    ASSERT_EQ(desktop.boxes.size(), 3u);
    EXPECT_EQ(
        desktop.boxes[1].text,
        QStringLiteral("This error has been pasted to your clipboard.  Please email it to help@example.org"));
    EXPECT_EQ(desktop.clipboard, desktop.boxes[0].text);
}
