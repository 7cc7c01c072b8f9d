#pragma once

#include "ScriptedDesktop.h"
#include "Simulator.h"
#include "core/Settings.h"
#include "window/frmMain.h"

#include <QJsonArray>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tolvam::testing {

// The real main window against the auction-site simulator on loopback, with the scripted desktop:
// the base of every end-to-end test of the program's operations.
class SiteFixture : public ::testing::Test {
protected:
    enum class DialogAnswer { Ok, Cancel, CloseBox };

    void SetUp() override;

    // Starts the simulator with these arguments (or leaves it off), writes a "tolvam.ini" that points
    // every host at it, and opens the main window on it. Use inside ASSERT_NO_FATAL_FAILURE.
    void Open(const QStringList& simulatorArguments = {}, int timeLimitSeconds = 60,
              bool simulatorRunning = true);
    // Closes the window and stops the simulator, for a table of cases in one test.
    void Close();

    // Clicks "Login" and answers the dialog as the user would; `during` runs once the wait has begun.
    void SignIn(const QString& user = QStringLiteral("demo"),
                const QString& password = QStringLiteral("demo"), DialogAnswer answer = DialogAnswer::Ok,
                bool savePassword = false, std::function<void()> during = {});

    // Opens the window shown on a simulator with these arguments, signs in and lists its transactions.
    // Use inside ASSERT_NO_FATAL_FAILURE.
    void Retrieve(const QStringList& simulatorArguments);

    // Clicks a button of the main window by its handler's name (e.g. "cmdGetFeedback_Click").
    void Click(const char* handler);
    void Click(const char* handler, int index);

    // What the site received, without the test's own questions to the simulator (/_sim/...).
    QJsonArray SiteRequests() const;
    // The targets of the site requests, in order.
    QStringList SiteTargets() const;
    QStringList BoxTitles() const;

    QTemporaryDir dir;
    // The keyring each window Open() makes gets; none: the saved password lives in the file alone.
    std::function<std::unique_ptr<PasswordStore>()> keyring;
    std::unique_ptr<Simulator> simulator;
    Settings settings;
    ScriptedDesktop desktop;
    std::unique_ptr<frmMain> main;
    // What the sign-in dialog showed when it opened, before the test typed into it.
    QString shownPassword, shownUserId;
    bool shownTick = false;
};

} // namespace tolvam::testing
