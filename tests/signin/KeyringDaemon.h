#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace tolvam::testing {

// GNOME Keyring's Secret Service on the test's own session bus (the test runs under dbus-run-session,
// option SESSION_BUS), its keyrings in a home folder of its own that a restart keeps.
class KeyringDaemon {
public:
    KeyringDaemon();
    ~KeyringDaemon();

    // Starts the daemon and waits until it answers on the bus. With a password, the login keyring is
    // unlocked with it (made at the first start); without, the keyring made before stays locked.
    bool Start(const std::optional<QByteArray>& loginPassword);
    void Stop();
    QString Problem() const { return problem_; }
    qint64 ProcessId() const { return daemon_.processId(); }

    // The password under the program's entry, as secret-tool finds it with QtKeychain's attributes;
    // empty when there is none (or the keyring is locked).
    static QString Lookup(const QString& userId = QStringLiteral("demo"));
    // Puts a password under the program's entry, as the window would.
    static bool Store(const QByteArray& password, const QString& userId = QStringLiteral("demo"));

private:
    QTemporaryDir home_;
    QProcess daemon_;
    QString problem_;
};

} // namespace tolvam::testing
