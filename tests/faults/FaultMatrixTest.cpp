// The fault matrix: each long operation (sign-in, retrieval, submission) against each way the site can
// fail, through the real main window and the simulator. Every case must end (no hang), report the
// failure for the right procedure at the right status point, go on when resumed, and leave the user's
// files exactly as they were.
#include "ResultsWatcher.h"
#include "SiteFixture.h"
#include "TestHelpers.h"
#include "net/Transport.h"
#include "signin/SavedPassword.h"
#include "window/TransactionGrid.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

// Readable texts in failure messages.

using namespace tolvam;
using namespace tolvam::testing;

namespace {

enum class Operation { SignIn, Retrieval, Submission };
enum class Fault { SiteDown, Http500, ResetMidBody, NoAnswer, HugeBody, RepeatingPages };

const char* Name(Operation operation) {
    switch (operation) {
    case Operation::SignIn:
        return "sign-in";
    case Operation::Retrieval:
        return "retrieval";
    case Operation::Submission:
        return "submission";
    }
    return "";
}

const char* Name(Fault fault) {
    switch (fault) {
    case Fault::SiteDown:
        return "site down";
    case Fault::Http500:
        return "HTTP 500";
    case Fault::ResetMidBody:
        return "reset mid-body";
    case Fault::NoAnswer:
        return "no answer";
    case Fault::HugeBody:
        return "50 MiB body";
    case Fault::RepeatingPages:
        return "repeating pages";
    }
    return "";
}

// The request each operation's fault hits: the sign-in is request 1, the first transactions page
// request 2 (two transactions fit on it, page 3 is the empty page after them), the first feedback post
// request 4.
int FaultedRequest(Operation operation) {
    switch (operation) {
    case Operation::SignIn:
        return 1;
    case Operation::Retrieval:
        return 2;
    case Operation::Submission:
        return 4;
    }
    return 0;
}

QStringList SimulatorArguments(Operation operation, Fault fault) {
    QStringList arguments = {QStringLiteral("--transactions"), QStringLiteral("2")};
    const QString n = QString::number(FaultedRequest(operation));
    switch (fault) {
    case Fault::SiteDown:
        break;
    case Fault::Http500:
        arguments << QStringLiteral("--fault") << QStringLiteral("status500:") + n;
        break;
    case Fault::ResetMidBody:
        arguments << QStringLiteral("--fault") << QStringLiteral("reset:") + n;
        break;
    case Fault::NoAnswer:
        arguments << QStringLiteral("--fault") << QStringLiteral("hang:") + n;
        break;
    case Fault::HugeBody:
        arguments << QStringLiteral("--fault") << QStringLiteral("huge:") + n;
        break;
    case Fault::RepeatingPages:
        arguments << QStringLiteral("--fault") << QStringLiteral("repeat-pages");
        break;
    }
    return arguments;
}

struct Case {
    Operation operation;
    Fault fault;
    // The status point of each error report, in order (the busy dots added while waiting aside).
    QStringList statusPoints;
    // Where the operation ends after every report was answered "resume".
    QString finalStatus;
    int rowsListed; // data rows in the grid at the end
    // The results window's summary line; empty when no results window is expected.
    QString results;
    // The site never answers again: the second report is answered No, which ends the program.
    bool endsProgram = false;
};

// The first line of an error report of the operation.
QString ProcedureLine(Operation operation) {
    const char* procedure = operation == Operation::SignIn      ? "cmdLogin"
                            : operation == Operation::Retrieval ? "cmdGetFeedback"
                                                                : "cmdLeaveFeedback";
    return QStringLiteral("Procedure: %1\r\nError: ").arg(QLatin1String(procedure));
}

const QByteArray kCommentFile = QByteArrayLiteral("Thank you!~Great trader.\r\n");
constexpr int kNoAnswerLimitSeconds = 2;

class FaultMatrix : public SiteFixture {
protected:
    QByteArray Bytes(const QString& fileName) const {
        QFile file(dir.filePath(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
    }

    // Every error report shown (the first of the three boxes each failure shows).
    QStringList Reports() const {
        QStringList reports;
        for (const auto& box : desktop.boxes)
            if (box.text.startsWith(QLatin1String("Procedure: ")))
                reports << box.text;
        return reports;
    }

    void RunCase(const Case& c);
};

void FaultMatrix::RunCase(const Case& c) {
    Close();
    desktop.boxes.clear();
    QFile::remove(dir.filePath(QStringLiteral("qlux.pwd")));
    {
        QFile list(dir.filePath(QStringLiteral("fb.txt")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(kCommentFile);
    }
    const bool siteUp = !(c.fault == Fault::SiteDown && c.operation == Operation::SignIn);
    const int limit = c.fault == Fault::NoAnswer ? kNoAnswerLimitSeconds : 20;
    ASSERT_NO_FATAL_FAILURE(Open(SimulatorArguments(c.operation, c.fault), limit, siteUp));
    main->show();
    ResultsWatcher results;

    // The steps before the faulted operation succeed; the password is saved by the sign-in.
    if (c.operation != Operation::SignIn) {
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"), DialogAnswer::Ok, true);
        ASSERT_TRUE(Reports().isEmpty()) << Reports().join(QLatin1Char('\n')).toStdString();
    }
    if (c.operation == Operation::Submission) {
        Click("cmdGetFeedback_Click");
        ASSERT_TRUE(Reports().isEmpty()) << Reports().join(QLatin1Char('\n')).toStdString();
        main->optSpecific->setChecked(true);
        main->txtFB->setText(QStringLiteral("Fine trade"));
    }
    if (c.fault == Fault::SiteDown && c.operation != Operation::SignIn)
        simulator.reset(); // nothing listens on its port any more: connections are refused

    const QByteArray passwordBefore = Bytes(QStringLiteral("qlux.pwd"));
    using Answer = Desktop::Answer;
    if (c.endsProgram)
        desktop.answers = {Answer::Ok, Answer::Ok, Answer::Yes, Answer::Ok, Answer::Ok, Answer::No};
    QElapsedTimer took;
    took.start();
    bool ended = false;
    try {
        switch (c.operation) {
        case Operation::SignIn:
            SignIn(QStringLiteral("demo"), QStringLiteral("demo"), DialogAnswer::Ok, true);
            break;
        case Operation::Retrieval:
            Click("cmdGetFeedback_Click");
            break;
        case Operation::Submission:
            Click("cmdLeaveFeedback_Click", 0);
            break;
        }
    } catch (const ProgramEnded&) {
        ended = true;
    }
    EXPECT_EQ(ended, c.endsProgram);
    // No hang: a case ends within its time limit (and the suite's own limit stops a real hang).
    EXPECT_LT(took.elapsed(), (limit + 10) * 1000);

    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), c.statusPoints.size()) << reports.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < reports.size(); ++i) {
        EXPECT_TRUE(reports[i].startsWith(ProcedureLine(c.operation))) << reports[i].toStdString();
        const QRegularExpression point(QStringLiteral("Status Point:") +
                                       QRegularExpression::escape(c.statusPoints[i]) +
                                       QStringLiteral("\\.*$"));
        EXPECT_TRUE(point.match(reports[i]).hasMatch()) << reports[i].toStdString();
    }
    EXPECT_EQ(main->StatusText(), c.finalStatus);
    EXPECT_EQ(main->transactions->Count(), c.rowsListed);
    if (c.results.isEmpty()) {
        EXPECT_TRUE(results.shown.empty());
    } else {
        ASSERT_EQ(results.shown.size(), 1u);
        EXPECT_EQ(results.shown[0].summary, c.results);
    }
    if (!c.endsProgram) { // an ended program has no state to look at but its files
        EXPECT_FALSE(main->IsBusy());
    }
    EXPECT_FALSE(main->Inet1->StillExecuting());
    // The user's files keep their bytes whatever the site did.
    EXPECT_EQ(Bytes(QStringLiteral("fb.txt")), kCommentFile);
    EXPECT_EQ(Bytes(QStringLiteral("qlux.pwd")), passwordBefore);
}

TEST_F(FaultMatrix, EveryOperationAgainstEveryFault) {
    const QString signingIn = QStringLiteral("Logging in to auction site...");
    const QString notSignedIn = QStringLiteral("Login failed.");
    const QString page1 = QStringLiteral("Opening feedback page 1...");
    const QString retrieved = QStringLiteral("Feedback retrieval complete.");
    const QString leaving = QStringLiteral("Leaving feed feedback for bluecollector.");
    const QString leavingSecond = QStringLiteral("Leaving feed feedback for blue_books.");
    const QString submitted = QStringLiteral("Feedback operation complete.");
    const QString oneOfTwo = QStringLiteral("1 left, 1 could not be left.");
    const Case cases[] = {
        // A failed sign-in is reported; resuming goes on to its end, which says that it failed.
        {Operation::SignIn, Fault::SiteDown, {signingIn}, notSignedIn, 0, {}},
        {Operation::SignIn, Fault::Http500, {signingIn}, notSignedIn, 0, {}},
        {Operation::SignIn, Fault::ResetMidBody, {signingIn}, notSignedIn, 0, {}},
        {Operation::SignIn, Fault::NoAnswer, {signingIn}, notSignedIn, 0, {}},
        {Operation::SignIn, Fault::HugeBody, {signingIn}, notSignedIn, 0, {}},
        // A page that did not arrive is reported; resuming fetches it again, and the retrieval ends
        // complete. A site that stays down is reported again, until the user answers No.
        {Operation::Retrieval, Fault::SiteDown, {page1, page1}, page1, 0, {}, true},
        {Operation::Retrieval, Fault::Http500, {page1}, retrieved, 2, {}},
        {Operation::Retrieval, Fault::ResetMidBody, {page1}, retrieved, 2, {}},
        {Operation::Retrieval, Fault::NoAnswer, {page1}, retrieved, 2, {}},
        {Operation::Retrieval, Fault::HugeBody, {page1}, retrieved, 2, {}},
        // The same page again ends the retrieval with what was read, without a report.
        {Operation::Retrieval,
         Fault::RepeatingPages,
         {},
         QStringLiteral("Stopped: the site repeated page 1."),
         2,
         {}},
        // Each failed post is reported and counted as not left; the run goes on with the next row.
        {Operation::Submission,
         Fault::SiteDown,
         {leaving, leavingSecond},
         submitted,
         2,
         QStringLiteral("0 left, 2 could not be left.")},
        {Operation::Submission, Fault::Http500, {leaving}, submitted, 2, oneOfTwo},
        {Operation::Submission, Fault::ResetMidBody, {leaving}, submitted, 2, oneOfTwo},
        {Operation::Submission, Fault::NoAnswer, {leaving}, submitted, 2, oneOfTwo},
        {Operation::Submission, Fault::HugeBody, {leaving}, submitted, 2, oneOfTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.operation)) + ", " + Name(c.fault));
        RunCase(c);
    }
}

} // namespace
