/*
 * Asks the user's systemd by running systemctl and waiting for its answer. Run collects the exit
 * and the output, Show turns the output into a table of properties by name, and NextRun and
 * LastRunOf pick their times from that table. A failed call gives an empty table and a missing
 * value is no time, so callers of those two cannot tell a failure from a time that is not set.
 */
#include "daily/UserSystemd.h"

#include <QProcess>

namespace tolvam {
namespace {

// A time as `--timestamp=unix` writes it: "@1766113200"; anything else (empty, "n/a") is none.
std::optional<QDateTime> UnixTime(const QString& value) {
    if (!value.startsWith(QLatin1Char('@')))
        return std::nullopt;
    bool number = false;
    const qint64 seconds = value.mid(1).toLongLong(&number);
    // "@0" counts as no time as well.
    if (!number || seconds <= 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds);
}

} // namespace

UserSystemd::Result UserSystemd::Run(const QStringList& arguments) const {
    QProcess systemctl;
    systemctl.start(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    Result result;
    // The limit applies to each wait by itself, so a call can block its caller for about twice
    // timeLimitMs, and up to a second more after a kill.
    if (!systemctl.waitForStarted(timeLimitMs)) {
        result.said = systemctl.errorString();
        return result;
    }
    if (!systemctl.waitForFinished(timeLimitMs)) {
        systemctl.kill();
        systemctl.waitForFinished(1000);
        result.said = systemctl.errorString();
        return result;
    }
    // This tells of a normal end, not just of a start: it is false when systemctl crashed.
    result.started = systemctl.exitStatus() == QProcess::NormalExit;
    result.exitCode = systemctl.exitCode();
    result.said = QString::fromLocal8Bit(systemctl.readAllStandardError()).section(QLatin1Char('\n'), 0, 0);
    result.out = QString::fromLocal8Bit(systemctl.readAllStandardOutput());
    return result;
}

QHash<QString, QString> UserSystemd::Show(const QString& unit, const QStringList& properties) const {
    const Result result = Run({QStringLiteral("show"), unit, QStringLiteral("--timestamp=unix"),
                               QStringLiteral("--property=") + properties.join(QLatin1Char(','))});
    QHash<QString, QString> values;
    if (!result.Ok())
        return values;
    // "Name=value" a line.
    for (const QString& line : result.out.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Split at the first "=", so a value may hold more of them. The empty text after the last
        // line break has none and is passed over.
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

std::optional<QDateTime> UserSystemd::NextRun(const QString& timer) const {
    return UnixTime(Show(timer, {QStringLiteral("NextElapseUSecRealtime")})
                        .value(QStringLiteral("NextElapseUSecRealtime")));
}

std::optional<UserSystemd::LastRun> UserSystemd::LastRunOf(const QString& service) const {
    const QString start = QStringLiteral("ExecMainStartTimestamp");
    const QString exit = QStringLiteral("ExecMainExitTimestamp");
    const QString status = QStringLiteral("ExecMainStatus");
    const QHash<QString, QString> values = Show(service, {start, exit, status});
    const std::optional<QDateTime> started = UnixTime(values.value(start));
    const std::optional<QDateTime> ended = UnixTime(values.value(exit));
    // Both times are needed, so a service that never ran or whose run has no end yet gives
    // nothing.
    if (!started || !ended)
        return std::nullopt;
    return LastRun{*started, *ended, values.value(status).toInt()};
}

} // namespace tolvam
