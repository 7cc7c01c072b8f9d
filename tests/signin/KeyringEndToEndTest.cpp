// The saved password in a real Secret Service (gnome-keyring-daemon on the test's own session bus),
// saved by the window's sign-in against the auction-site simulator and read by tolvam-cli.
#include "CommandLineRun.h"
#include "Eventually.h"
#include "KeyringDaemon.h"
#include "SiteFixture.h"
#include "signin/KeyringPasswordStore.h"
#include "signin/PasswordKeeper.h"
#include "signin/SavedPassword.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

using namespace tolvam;
using tolvam::testing::KeyringDaemon;
using tolvam::testing::RunCommandLine;

namespace {

const QString kLoginComplete = QStringLiteral("Login complete.");
const QString kSavedInFile = QStringLiteral("Password saved in a file, since no keyring answered.");
const QByteArray kLoginPassword = QByteArrayLiteral("unlocks the login keyring");
// An upper limit for polling; the checks go on as soon as the expected value shows.
constexpr int kKeyringAnswersMs = 10000;

// Puts the real keyring store in place of the fixture's choice, which must happen before Open. The
// daemon is not started here, because each test decides whether its keyring is unlocked or locked.
class KeyringEndToEnd : public tolvam::testing::SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        keyring = [] { return std::make_unique<KeyringPasswordStore>(); };
    }

    QString PasswordFile() const { return SavedPassword::FilePath(settings); }
    // The sign-in posts the site received with this password.
    int SignInsWith(const QString& password) const {
        // The password is the last field of the body, so the end of the body is enough to compare.
        // It is compared unencoded, so it must consist of characters that form encoding leaves
        // alone, as the letters and digit of "keptInTheKeyring7" are.
        int count = 0;
        for (const QJsonValue& request : SiteRequests())
            if (request[QStringLiteral("body")].toString().endsWith(QStringLiteral("&pass=") + password))
                ++count;
        return count;
    }

    KeyringDaemon daemon;
};

} // namespace

TEST_F(KeyringEndToEnd, ASavedPasswordLivesInTheKeyringForTheWindowAndTheCommandLine) {
    const QString password = QStringLiteral("keptInTheKeyring7");
    ASSERT_TRUE(daemon.Start(kLoginPassword)) << daemon.Problem().toStdString();
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--password"), password}));
    SignIn(QStringLiteral("demo"), password, DialogAnswer::Ok, true);
    ASSERT_EVENTUALLY_EQ_WITH_TIMEOUT(KeyringDaemon::Lookup(), password, kKeyringAnswersMs);
    // Past the keyring's wait: the keyring answered, so no file follows.
    QTest::qWait(int(kKeyringWait.count()) + 1000);
    EXPECT_FALSE(QFile::exists(PasswordFile()));
    EXPECT_EQ(main->StatusText(), kLoginComplete);
    EXPECT_EQ(KeyringDaemon::Lookup(), password);

    // tolvam-cli signs in with it, asked for no password.
    const auto run = RunCommandLine(
        dir.path(), {QStringLiteral("list"), QStringLiteral("--user"), QStringLiteral("demo")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(SignInsWith(password), 2);
    // Another user id has no saved password: it is not signed in with this one.
    const auto other = RunCommandLine(
        dir.path(), {QStringLiteral("list"), QStringLiteral("--user"), QStringLiteral("other")});
    EXPECT_NE(other.exitCode, 0);
    EXPECT_EQ(SignInsWith(password), 2);

    // The next start shows it in the sign-in dialog; unticked there, it goes from the keyring.
    Close();
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--password"), password}));
    ASSERT_EVENTUALLY_EQ(main->session.userPassword, password);
    SignIn(QStringLiteral("demo"), password, DialogAnswer::Ok, false);
    EXPECT_EQ(shownPassword, password);
    EXPECT_TRUE(shownTick);
    ASSERT_EVENTUALLY_EQ_WITH_TIMEOUT(KeyringDaemon::Lookup(), QString(), kKeyringAnswersMs);
    EXPECT_FALSE(QFile::exists(PasswordFile()));
}

TEST_F(KeyringEndToEnd, AnOldPasswordFileMovesIntoTheKeyringAtTheNextSave) {
    ASSERT_TRUE(daemon.Start(kLoginPassword)) << daemon.Problem().toStdString();
    ASSERT_NO_FATAL_FAILURE(Open({}));
    ASSERT_TRUE(
        SavedPassword::Save(PasswordFile(), QStringLiteral("demo"), settings.passwordFileKey, nullptr));
    Close();
    ASSERT_NO_FATAL_FAILURE(Open({}));
    ASSERT_EVENTUALLY_EQ(main->session.userPassword,
                         QStringLiteral("demo")); // from the file: the keyring has none

    SignIn(QStringLiteral("demo"), QStringLiteral("demo"), DialogAnswer::Ok, true);
    ASSERT_EVENTUALLY_EQ_WITH_TIMEOUT(KeyringDaemon::Lookup(), QStringLiteral("demo"), kKeyringAnswersMs);
    ASSERT_EVENTUALLY(!QFile::exists(PasswordFile()));
    EXPECT_EQ(main->StatusText(), kLoginComplete);
}

// A keyring is there: the password never goes to the file, not even when the keyring stays locked
// because no unlock prompt can be shown. It keeps nothing, the user is told so once, and the file from
// before stays as it was.
TEST_F(KeyringEndToEnd, ALockedKeyringThatCannotPromptKeepsNothingAndSaysSo) {
    // The login keyring exists but stays locked, and no prompt can be shown to unlock it.
    ASSERT_TRUE(daemon.Start(kLoginPassword)) << daemon.Problem().toStdString();
    daemon.Stop();
    ASSERT_TRUE(daemon.Start(std::nullopt)) << daemon.Problem().toStdString();
    ASSERT_NO_FATAL_FAILURE(Open({}));
    ASSERT_TRUE(
        SavedPassword::Save(PasswordFile(), QStringLiteral("old"), settings.passwordFileKey, nullptr));

    SignIn(QStringLiteral("demo"), QStringLiteral("demo"), DialogAnswer::Ok, true);
    // Past the keyring's wait, twice: a keyring that answers is waited for.
    QTest::qWait(2 * int(kKeyringWait.count()) + 1000);
    EXPECT_EQ(SavedPassword::LoadSaved(settings), QStringLiteral("old"));
    EXPECT_EQ(main->StatusText(), kLoginComplete);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(
        desktop.boxes[0].text.startsWith(QStringLiteral("The password could not be saved in the keyring")))
        << desktop.boxes[0].text.toStdString();
}

TEST_F(KeyringEndToEnd, ALockedOrSilentKeyringEndsTheCommandLineWithinSixSeconds) {
    ASSERT_TRUE(daemon.Start(kLoginPassword)) << daemon.Problem().toStdString();
    // Stored while the keyring is still unlocked; after the restart the entry exists but cannot be
    // read.
    ASSERT_TRUE(KeyringDaemon::Store("demo"));
    daemon.Stop();
    ASSERT_TRUE(daemon.Start(std::nullopt)) << daemon.Problem().toStdString();
    ASSERT_NO_FATAL_FAILURE(Open({}));
    // A file from before must not stand in for the keyring's newer password.
    ASSERT_TRUE(
        SavedPassword::Save(PasswordFile(), QStringLiteral("demo"), settings.passwordFileKey, nullptr));

    // The locked case comes first, while the daemon still answers. The silent case then freezes
    // the same daemon: its name stays on the bus, but calls to it get no reply.
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "locked");
        if (silent) {
            ASSERT_EQ(::kill(static_cast<pid_t>(daemon.ProcessId()), SIGSTOP), 0);
        }
        const auto run = RunCommandLine(
            dir.path(), {QStringLiteral("list"), QStringLiteral("--user"), QStringLiteral("demo")});
        // Resumed before the checks, because a stopped process does not act on the terminate
        // signal that Stop sends until it continues.
        if (silent)
            ::kill(static_cast<pid_t>(daemon.ProcessId()), SIGCONT);
        // RunCommandLine gives -1 for a crash or a timeout, so 2 means that the program ended by
        // itself with a refusal.
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_LT(run.elapsedMs, 6000);
        // One line break means the whole message is a single line.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(silent ? QStringLiteral("did not answer") : QStringLiteral("locked")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--password-stdin")));
        EXPECT_TRUE(run.err.contains(QStringLiteral("security/passwordStore=file")));
        // The refusal comes before any contact with the site, although the file holds a password
        // that could have been tried.
        EXPECT_TRUE(SiteRequests().isEmpty());
    }
}

TEST_F(KeyringEndToEnd, TheWindowShowsAtOnceAndTheSavedPasswordComesWhenASilentKeyringAnswers) {
    ASSERT_TRUE(daemon.Start(kLoginPassword)) << daemon.Problem().toStdString();
    // The window saves it, and remembers demo as the user id last signed in with.
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--password"), QStringLiteral("fromTheKeyring")}));
    SignIn(QStringLiteral("demo"), QStringLiteral("fromTheKeyring"), DialogAnswer::Ok, true);
    ASSERT_EVENTUALLY_EQ_WITH_TIMEOUT(KeyringDaemon::Lookup(), QStringLiteral("fromTheKeyring"),
                                      kKeyringAnswersMs);
    Close();

    ASSERT_EQ(::kill(static_cast<pid_t>(daemon.ProcessId()), SIGSTOP), 0);
    QElapsedTimer started;
    started.start();
    ASSERT_NO_FATAL_FAILURE(Open({}));
    EXPECT_LT(started.elapsed(), 2000);
    QTest::qWait(int(kKeyringWait.count()) + 500);
    EXPECT_TRUE(main->session.userPassword.isEmpty());
    ::kill(static_cast<pid_t>(daemon.ProcessId()), SIGCONT);
    ASSERT_EVENTUALLY_EQ_WITH_TIMEOUT(main->session.userPassword, QStringLiteral("fromTheKeyring"),
                                      kKeyringAnswersMs);
}
