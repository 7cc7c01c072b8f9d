#pragma once

#include "Simulator.h"
#include "Xdo.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The built program in a folder of its own on the test display, and what the tests wait for.
namespace program_on_display {

inline const QString kMainTitle = QStringLiteral("Tolvamere - by Quiverly Software");
inline const QString kLoginTitle = QStringLiteral("Login");
inline const QString kResultsTitle = QStringLiteral("Feedback Results");

// Points inside the controls, in pixels from the window's top-left corner, as the windows lay them out.
constexpr QPoint kLoginButton(68, 18);
constexpr QPoint kThirtyDaysOption(424, 19);
constexpr QPoint kGetFeedbackButton(172, 19);
constexpr QPoint kSpecificOption(33, 68); // Frame1 at (23, 34), the option at (4, 26) in it
constexpr QPoint kCommentBox(145, 68);    // the box at (22, 25) in Frame1
constexpr QPoint kLeaveForAllButton(368, 60);
constexpr QPoint kExitButton(753, 379);
constexpr QPoint kResultsOkButton(180, 307);

// Copies the program and its library into the folder and writes a "tolvam.ini" that points every host
// at the site, plus these lines of the [site] group; the problem, or empty when all went well.
QString LayOutProgram(const QTemporaryDir& folder, const QString& site, const QString& moreSiteLines = {});

// Clicks "Login" and answers the dialog as a user does: "demo", Tab, "demo", Return, each box emptied
// first. False when a
// step failed (xdo.Problem() says which).
bool SignInThroughTheDialog(Xdo& xdo, const QString& mainWindow);

// Serves the test's events until the condition holds; false when the deadline came first.
bool WaitUntil(const std::function<bool()>& condition, const QDeadlineTimer& deadline);

// The requests the program made, without the test's own questions to the simulator.
QJsonArray ProgramRequests(const Simulator& site);
// Their targets, in order.
QStringList ProgramTargets(const Simulator& site);

// The program has asked nothing new for a moment.
bool WaitForQuietSite(const Simulator& site, const QDeadlineTimer& deadline);
// The same for a count of the program's requests however found.
bool WaitForQuiet(const std::function<qsizetype()>& requests, const QDeadlineTimer& deadline);

// The built program started on a simulator of its own, for a test; ended when the test ends.
class ProgramFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // Starts the simulator with these arguments and the program on it (with these lines more in its
    // [site] group), and waits for the main window. Use inside ASSERT_NO_FATAL_FAILURE.
    void StartProgram(const QStringList& simulatorArguments, const QString& moreSiteLines = {});
    void ClickMain(const QPoint& at);
    // Signs in through the dialog, gets the list and chooses the fixed comment, typed over what the box
    // held. Use inside ASSERT_NO_FATAL_FAILURE.
    void SignInAndList(const QString& comment);

    // One time limit for each test; every wait ends by it at the latest.
    const QDeadlineTimer deadline{150000};
    std::unique_ptr<Simulator> site;
    QTemporaryDir folder;
    QProcess program;
    Xdo xdo;
    QString mainWindow;
};

} // namespace program_on_display
