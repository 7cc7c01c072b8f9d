// The built program on a real X display (Xvfb), driven by real pointer and keyboard input against the
// site simulator: the four steps a user takes, checked by what the site recorded.
#include "ProgramOnDisplay.h"
#include "Simulator.h"
#include "Xdo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace program_on_display;

namespace {

const QString kComment = QStringLiteral("Smooth deal, many thanks!");

// Some page of transactions was fetched by the program.
bool FetchedAPage(const Simulator& site) {
    for (const auto& request : site.Requests())
        if (request.toObject().value(QStringLiteral("method")).toString() == QLatin1String("GET") &&
            !request.toObject().value(QStringLiteral("target")).toString().startsWith(QLatin1String("/_sim")))
            return true;
    return false;
}

// The site got one feedback per listed transaction, in the grid's order, with the typed comment: the
// transactions in page order up to the first that ended within the last 30 days.
void ExpectFeedbackUpToThirtyDaysAgo(const Simulator& site, const QJsonArray& listed,
                                     const QString& comment) {
    const QJsonArray feedback = site.Feedback();
    ASSERT_GT(feedback.size(), 0);
    ASSERT_LT(feedback.size(), listed.size()) << "the 30-day preset kept every transaction";
    EXPECT_EQ(site.Transactions().size(), listed.size() - feedback.size());
    for (qsizetype i = 0; i < feedback.size(); ++i) {
        const QJsonObject left = feedback[i].toObject();
        const QJsonObject transaction = listed[i].toObject();
        SCOPED_TRACE(i);
        EXPECT_EQ(left.value(QStringLiteral("userid")).toString(), QStringLiteral("demo"));
        EXPECT_EQ(left.value(QStringLiteral("item")), transaction.value(QStringLiteral("item")));
        EXPECT_EQ(left.value(QStringLiteral("partner")), transaction.value(QStringLiteral("partner")));
        EXPECT_EQ(left.value(QStringLiteral("transaction")),
                  transaction.value(QStringLiteral("transaction")));
        EXPECT_EQ(left.value(QStringLiteral("comment")).toString(), comment);
    }
}

class RealDisplay : public ::testing::Test {
protected:
    void TearDown() override {
        program.kill();
        program.waitForFinished(10000);
    }

    QProcess program;
    Xdo xdo;
};

TEST_F(RealDisplay, SignInGetTheTransactionsAndLeaveFeedbackForAllWithOneComment) {
    // Twelve transactions over the last 90 days on three pages; the "30 Days" preset keeps the older ones.
    Simulator site({QStringLiteral("--transactions"), QStringLiteral("12"), QStringLiteral("--per-page"),
                    QStringLiteral("5"), QStringLiteral("--seed"), QStringLiteral("11")});
    ASSERT_TRUE(site.Running()) << site.Problem().toStdString();
    QTemporaryDir folder;
    const QString laidOut = LayOutProgram(folder, site.HostAndPort());
    ASSERT_TRUE(laidOut.isEmpty()) << laidOut.toStdString();

    // The whole walk has one time limit; every wait below ends by it at the latest.
    const QDeadlineTimer deadline(120000);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(folder.filePath(QStringLiteral("tolvam")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString main = xdo.WaitForWindow(kMainTitle);
    ASSERT_FALSE(main.isEmpty()) << "no main window: " << xdo.Problem().toStdString();

    // 1. Sign in through the dialog, typing as a user does.
    ASSERT_TRUE(SignInThroughTheDialog(xdo, main)) << xdo.Problem().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return !site.Sessions().isEmpty(); }, deadline)) << "not signed in";
    ASSERT_TRUE(WaitForQuietSite(site, deadline));

    // 2. A date preset, then the transactions.
    ASSERT_TRUE(xdo.Click(main, kThirtyDaysOption.x(), kThirtyDaysOption.y()));
    ASSERT_TRUE(xdo.Click(main, kGetFeedbackButton.x(), kGetFeedbackButton.y()));
    ASSERT_TRUE(WaitUntil([&] { return FetchedAPage(site); }, deadline))
        << "no transactions page was fetched";
    ASSERT_TRUE(WaitForQuietSite(site, deadline));

    // What awaits feedback before any is left, in page order.
    const QJsonArray listed = site.Transactions();

    // 3. One fixed comment for every feedback.
    ASSERT_TRUE(xdo.Click(main, kSpecificOption.x(), kSpecificOption.y()));
    ASSERT_TRUE(xdo.Click(main, kCommentBox.x(), kCommentBox.y()));
    ASSERT_TRUE(xdo.Type(main, kComment));

    // 4. Feedback for all listed; the results window reports the run and is closed by its button.
    ASSERT_TRUE(xdo.Click(main, kLeaveForAllButton.x(), kLeaveForAllButton.y()));
    const QString results = xdo.WaitForWindow(kResultsTitle, int(deadline.remainingTime()));
    ASSERT_FALSE(results.isEmpty()) << "no results window: " << xdo.Problem().toStdString();
    ASSERT_TRUE(xdo.Click(results, kResultsOkButton.x(), kResultsOkButton.y()));
    EXPECT_TRUE(WaitUntil([&] { return !xdo.Showing(kResultsTitle); }, deadline))
        << "the results window stayed";
    EXPECT_EQ(program.state(), QProcess::Running) << "the program ended";

    ExpectFeedbackUpToThirtyDaysAgo(site, listed, kComment);
}

// The same walk with the keyboard alone: shortcuts, Tab, the arrows, typing, Enter.
TEST_F(RealDisplay, TheWholeRunFromTheKeyboardAlone) {
    Simulator site({QStringLiteral("--transactions"), QStringLiteral("12"), QStringLiteral("--per-page"),
                    QStringLiteral("5"), QStringLiteral("--seed"), QStringLiteral("11")});
    ASSERT_TRUE(site.Running()) << site.Problem().toStdString();
    QTemporaryDir folder;
    const QString laidOut = LayOutProgram(folder, site.HostAndPort());
    ASSERT_TRUE(laidOut.isEmpty()) << laidOut.toStdString();

    const QDeadlineTimer deadline(120000);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(folder.filePath(QStringLiteral("tolvam")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString main = xdo.WaitForWindow(kMainTitle);
    ASSERT_FALSE(main.isEmpty()) << "no main window: " << xdo.Problem().toStdString();
    const auto keys = [&](const QString& window, const QStringList& sequence) {
        for (const QString& key : sequence)
            if (!xdo.Key(window, key))
                return false;
        return true;
    };

    // 1. Alt+L; the dialog starts in the user id box, Enter confirms.
    ASSERT_TRUE(xdo.Key(main, QStringLiteral("alt+l"))) << xdo.Problem().toStdString();
    const QString login = xdo.WaitForWindow(kLoginTitle);
    ASSERT_FALSE(login.isEmpty()) << "no sign-in dialog: " << xdo.Problem().toStdString();
    ASSERT_TRUE(xdo.Type(login, QStringLiteral("demo")));
    ASSERT_TRUE(xdo.Key(login, QStringLiteral("Tab")));
    ASSERT_TRUE(xdo.Type(login, QStringLiteral("demo")));
    ASSERT_TRUE(xdo.Key(login, QStringLiteral("Return")));
    ASSERT_TRUE(WaitUntil([&] { return !site.Sessions().isEmpty(); }, deadline)) << "not signed in";
    ASSERT_TRUE(WaitForQuietSite(site, deadline));
    ASSERT_TRUE(WaitUntil([&] { return !xdo.Showing(kLoginTitle); }, deadline));

    // 2. From "Login": Get Feedback, the date box, the presets ("60 Days"), the arrow on to "30 Days"
    //    and Space to choose it; then Alt+G.
    ASSERT_TRUE(keys(main, {"Tab", "Tab", "Tab", "Right", "space"})) << xdo.Problem().toStdString();
    ASSERT_TRUE(xdo.Key(main, QStringLiteral("alt+g")));
    ASSERT_TRUE(WaitUntil([&] { return FetchedAPage(site); }, deadline))
        << "no transactions page was fetched";
    ASSERT_TRUE(WaitForQuietSite(site, deadline));
    const QJsonArray listed = site.Transactions();

    // 3. On to the comment options, the arrow to the fixed comment, Tab into its box, and the text.
    ASSERT_TRUE(keys(main, {"Tab", "Down", "Tab"}));
    ASSERT_TRUE(xdo.Type(main, kComment));

    // 4. Alt+A; Enter closes the results window.
    ASSERT_TRUE(xdo.Key(main, QStringLiteral("alt+a")));
    const QString results = xdo.WaitForWindow(kResultsTitle, int(deadline.remainingTime()));
    ASSERT_FALSE(results.isEmpty()) << "no results window: " << xdo.Problem().toStdString();
    ASSERT_TRUE(xdo.Key(results, QStringLiteral("Return")));
    EXPECT_TRUE(WaitUntil([&] { return !xdo.Showing(kResultsTitle); }, deadline))
        << "the results window stayed";
    EXPECT_EQ(program.state(), QProcess::Running) << "the program ended";

    ExpectFeedbackUpToThirtyDaysAgo(site, listed, kComment);
}

} // namespace
