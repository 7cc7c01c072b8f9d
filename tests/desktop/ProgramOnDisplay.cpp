/*
 * Lays out a runnable copy of the program against a simulated site, drives its windows with X
 * input, and waits on what the site recorded. In a fixture test, StartProgram must come first,
 * since it starts the site, the program and fills in mainWindow; SignInAndList then brings the
 * program to a filled list with a comment typed. The waits poll and share WaitUntil, while the
 * fixture's steps report failure through fatal assertions, which return only from the function
 * they stand in, so callers wrap them in ASSERT_NO_FATAL_FAILURE.
 */
#include "ProgramOnDisplay.h"

#include "Simulator.h"
#include "Xdo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

namespace program_on_display {

// Returns an empty string on success, otherwise what failed. The folder must not hold the two
// files yet, because QFile::copy does not overwrite. moreSiteLines lands at the end of the [site]
// section, so each setting in it needs its own newline.
QString LayOutProgram(const QTemporaryDir& folder, const QString& site, const QString& moreSiteLines) {
    const QDir bin(qEnvironmentVariable("TOLVAM_BIN_DIR"));
    for (const char* file : {"tolvam", "libquivctl.so"}) {
        const QString name = QString::fromLatin1(file);
        if (!QFile::copy(bin.filePath(name), folder.filePath(name)))
            return QStringLiteral("cannot copy ") + bin.filePath(name);
    }
    QFile ini(folder.filePath(QStringLiteral("tolvam.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write tolvam.ini");
    // The saved password stays in the file: the X display would otherwise let D-Bus start a session
    // bus, and a keyring on it, in the user's own home.
    ini.write(QStringLiteral(
                  "[security]\npasswordStore=file\n"
                  "[site]\nscheme=http\nsignInHost=%1\naccountHost=%1\nfeedbackHost=%1\nitemViewHost=%1\n%2")
                  .arg(site, moreSiteLines)
                  .toLatin1());
    return QString();
}

bool SignInThroughTheDialog(Xdo& xdo, const QString& mainWindow) {
    if (!xdo.Click(mainWindow, kLoginButton.x(), kLoginButton.y()))
        return false;
    const QString login = xdo.WaitForWindow(kLoginTitle);
    // Each box emptied first: after a restart the dialog offers the user id last signed in with.
    const auto typeAfresh = [&](const QString& text) {
        return xdo.Key(login, QStringLiteral("ctrl+a")) && xdo.Key(login, QStringLiteral("BackSpace")) &&
               xdo.Type(login, text);
    };
    // The empty check comes first, so nothing is typed when the dialog never appeared.
    return !login.isEmpty() && typeAfresh(QStringLiteral("demo")) && xdo.Key(login, QStringLiteral("Tab")) &&
           typeAfresh(QStringLiteral("demo")) && xdo.Key(login, QStringLiteral("Return"));
}

// The condition is tested before the deadline, so even an expired deadline allows one check.
bool WaitUntil(const std::function<bool()>& condition, const QDeadlineTimer& deadline) {
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
        QCoreApplication::processEvents();
    }
    return true;
}

// The test's own questions must be left out: polling the site would otherwise raise the count at
// each look, and WaitForQuiet would never see it settle.
QJsonArray ProgramRequests(const Simulator& site) {
    QJsonArray requests;
    for (const auto& request : site.Requests())
        if (!request.toObject()
                 .value(QStringLiteral("target"))
                 .toString()
                 .startsWith(QLatin1String("/_sim/")))
            requests.append(request);
    return requests;
}

QStringList ProgramTargets(const Simulator& site) {
    QStringList targets;
    for (const auto& request : ProgramRequests(site))
        targets << request.toObject().value(QStringLiteral("target")).toString();
    return targets;
}

bool WaitForQuietSite(const Simulator& site, const QDeadlineTimer& deadline) {
    return WaitForQuiet([&site] { return ProgramRequests(site).size(); }, deadline);
}

// Quiet means 16 repeats of the same count, at least 0.8 s at 50 ms a check. With a steady count
// of 3, the first check differs from -1 and the next 16 match; a new request starts the counting
// over.
bool WaitForQuiet(const std::function<qsizetype()>& requests, const QDeadlineTimer& deadline) {
    qsizetype seen = -1;
    int quietChecks = 0;
    return WaitUntil(
        [&] {
            const qsizetype now = requests();
            quietChecks = now == seen ? quietChecks + 1 : 0;
            seen = now;
            return quietChecks >= 16;
        },
        deadline);
}

void ProgramFixture::TearDown() {
    program.kill();
    program.waitForFinished(10000);
}

void ProgramFixture::StartProgram(const QStringList& simulatorArguments, const QString& moreSiteLines) {
    site = std::make_unique<Simulator>(simulatorArguments);
    ASSERT_TRUE(site->Running()) << site->Problem().toStdString();
    // The site has to be running by now, as its address goes into the ini the program starts with.
    const QString laidOut = LayOutProgram(folder, site->HostAndPort(), moreSiteLines);
    ASSERT_TRUE(laidOut.isEmpty()) << laidOut.toStdString();
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(folder.filePath(QStringLiteral("tolvam")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    mainWindow = xdo.WaitForWindow(kMainTitle);
    ASSERT_FALSE(mainWindow.isEmpty()) << "no main window: " << xdo.Problem().toStdString();
}

void ProgramFixture::ClickMain(const QPoint& at) {
    ASSERT_TRUE(xdo.Click(mainWindow, at.x(), at.y())) << xdo.Problem().toStdString();
}

void ProgramFixture::SignInAndList(const QString& comment) {
    ASSERT_TRUE(SignInThroughTheDialog(xdo, mainWindow)) << xdo.Problem().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return !site->Sessions().isEmpty() && !xdo.Showing(kLoginTitle); }, deadline))
        << "not signed in";
    // A click during a running operation is refused with a beep, so each step waits for the
    // requests to stop.
    ASSERT_TRUE(WaitForQuietSite(*site, deadline));
    ASSERT_NO_FATAL_FAILURE(ClickMain(kGetFeedbackButton));
    ASSERT_TRUE(WaitForQuietSite(*site, deadline));
    ASSERT_NO_FATAL_FAILURE(ClickMain(kSpecificOption));
    ASSERT_NO_FATAL_FAILURE(ClickMain(kCommentBox));
    ASSERT_TRUE(xdo.Key(mainWindow, QStringLiteral("ctrl+a")));
    ASSERT_TRUE(xdo.Type(mainWindow, comment));
}

} // namespace program_on_display
