#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace tolvam {

// The user's service manager, through `systemctl --user` (found on PATH), run with an argument list,
// never through a shell. Each call ends within its time limit.
class UserSystemd {
public:
    struct Result {
        bool started = false; // systemctl was found and ran
        int exitCode = -1;
        QString said; // its first line on stderr, to show as it is
        QString out;
        bool Ok() const { return started && exitCode == 0; }
    };
    Result Run(const QStringList& arguments) const;

    // When the timer fires next, as systemd reports it; nothing when it is not scheduled.
    std::optional<QDateTime> NextRun(const QString& timer) const;
    // When the service's last run started and ended, and its exit code; nothing before its first run.
    struct LastRun {
        QDateTime started;
        QDateTime ended;
        int exitCode = 0;
    };
    std::optional<LastRun> LastRunOf(const QString& service) const;

    int timeLimitMs = 10000;

private:
    // `systemctl --user show UNIT`: the properties' values by name, times as seconds since the epoch.
    QHash<QString, QString> Show(const QString& unit, const QStringList& properties) const;
};

} // namespace tolvam
