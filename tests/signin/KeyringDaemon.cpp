/*
 * Runs gnome-keyring-daemon as a child process in a temporary home folder and reads and writes its
 * entries through secret-tool. The constructor prepares the folders and the environment once, and
 * a later Start uses them again, so a keyring made in one run is found in the next. Start and Stop
 * wait until the service's bus name has come or gone, because the process's own state says nothing
 * about the bus. Lookup and Store use nothing of the object: they reach whichever service holds
 * the name on the session bus.
 */
#include "KeyringDaemon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace tolvam::testing {
namespace {

const QString kSecretService = QStringLiteral("org.freedesktop.secrets");
// QtKeychain's attributes for service "Tolvamere", the user id as the key.
QStringList Entry(const QString& userId) {
    return {QStringLiteral("server"), QStringLiteral("Tolvamere"), QStringLiteral("user"), userId};
}

bool Registered() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(kSecretService).value();
}

// The state is tested before the deadline, so a change seen by the last poll still counts. False
// means 20 seconds passed without it.
bool WaitFor(bool registered) {
    const QDeadlineTimer deadline(20000);
    while (Registered() != registered) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace

KeyringDaemon::KeyringDaemon() {
    for (const char* folder : {"data", "config", "cache", "runtime"})
        QDir(home_.path()).mkpath(QString::fromLatin1(folder));
    // The XDG base directory specification wants the runtime folder open to its owner alone, mode
    // 0700.
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
    // The daemon inherits the rest of the environment, the session bus address included, but no X
    // display.
    env.remove(QStringLiteral("DISPLAY"));
    daemon_.setProcessEnvironment(env);
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

KeyringDaemon::~KeyringDaemon() {
    Stop();
}

bool KeyringDaemon::Start(const std::optional<QByteArray>& loginPassword) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        problem_ = QStringLiteral("no session bus: run the test under dbus-run-session");
        return false;
    }
    QStringList arguments = {QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
    if (loginPassword)
        arguments << QStringLiteral("--unlock");
    daemon_.start(QStringLiteral("gnome-keyring-daemon"), arguments);
    if (!daemon_.waitForStarted(10000)) {
        problem_ = daemon_.errorString();
        return false;
    }
    // The password on standard input, to its end.
    if (loginPassword) {
        daemon_.write(*loginPassword);
        daemon_.waitForBytesWritten(10000);
    }
    // End of file ends the password. Without one the channel is closed too, so the daemon finds
    // nothing to read.
    daemon_.closeWriteChannel();
    if (!WaitFor(true)) {
        problem_ = QStringLiteral("gnome-keyring-daemon did not appear on the session bus");
        return false;
    }
    return true;
}

void KeyringDaemon::Stop() {
    // Lets the destructor follow a test's own Stop.
    if (daemon_.state() == QProcess::NotRunning)
        return;
    daemon_.terminate();
    if (!daemon_.waitForFinished(10000)) {
        daemon_.kill();
        daemon_.waitForFinished(10000);
    }
    // A Start that came while the old name was still registered would take it for the new daemon's
    // and return too early.
    WaitFor(false);
}

QString KeyringDaemon::Lookup(const QString& userId) {
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), QStringList{QStringLiteral("lookup")} + Entry(userId));
    tool.closeWriteChannel();
    if (!tool.waitForFinished(20000))
        tool.kill();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

bool KeyringDaemon::Store(const QByteArray& password, const QString& userId) {
    QProcess tool;
    // The extra "type" attribute does not hide the entry from Lookup: a search matches items that
    // have at least the attributes it names.
    tool.start(QStringLiteral("secret-tool"),
               QStringList{QStringLiteral("store"), QStringLiteral("--label=Tolvamere")} + Entry(userId) +
                   QStringList{QStringLiteral("type"), QStringLiteral("plaintext")});
    tool.write(password);
    tool.waitForBytesWritten(10000);
    tool.closeWriteChannel();
    return tool.waitForFinished(20000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace tolvam::testing
