// The saved password where no session bus is: the window's sign-in keeps it in "qlux.pwd" as it always
// did, and tolvam-cli finds it there.
#include "CommandLineRun.h"
#include "Eventually.h"
#include "SiteFixture.h"
#include "signin/KeyringPasswordStore.h"
#include "signin/SavedPassword.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvam;
using tolvam::testing::RunCommandLine;

namespace {

const QString kSavedInFile = QStringLiteral("Password saved in a file, since no keyring answered.");

class NoSessionBus : public tolvam::testing::SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        // Nowhere to find a bus: not named, no per-user bus socket, no X display to start one on.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        keyring = [] { return std::make_unique<KeyringPasswordStore>(); };
    }

    QTemporaryDir runtime;
};

} // namespace

TEST_F(NoSessionBus, TheSavedPasswordGoesToTheFileWithItsOwnBytesAndTheStatusLineSaysSo) {
    const QString password = QStringLiteral("abcdefgh");
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--password"), password}));
    SignIn(QStringLiteral("demo"), password, DialogAnswer::Ok, true);
    ASSERT_EVENTUALLY_EQ(main->StatusText(), kSavedInFile);
    // An 8-character password: the 24-byte ciphertext and CR LF.
    EXPECT_EQ(QFile(SavedPassword::FilePath(settings)).size(), 26);
    EXPECT_EQ(SavedPassword::LoadSaved(settings), password);
    EXPECT_TRUE(desktop.boxes.empty());

    Close();
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--password"), password}));
    ASSERT_EVENTUALLY_EQ(main->session.userPassword, password);
    const auto run = RunCommandLine(
        dir.path(), {QStringLiteral("list"), QStringLiteral("--user"), QStringLiteral("demo")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

TEST_F(NoSessionBus, TheCommandLineSaysSoWithExitCodeTwoWhenTheFileHoldsNoPasswordForItsUser) {
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--password"), QStringLiteral("abcdefgh")}));
    SignIn(QStringLiteral("demo"), QStringLiteral("abcdefgh"), DialogAnswer::Ok, true);
    ASSERT_EVENTUALLY_EQ(main->StatusText(), kSavedInFile);
    // The file is demo's: another user id finds no password, and nothing is sent.
    const int before = int(SiteRequests().size());
    qputenv("DISPLAY", ":987"); // no bus is launched on a display either
    const auto run = RunCommandLine(
        dir.path(), {QStringLiteral("list"), QStringLiteral("--user"), QStringLiteral("other")});
    qunsetenv("DISPLAY");
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("no session bus"))) << run.err.toStdString();
    EXPECT_EQ(int(SiteRequests().size()), before);
}
