/*
 * Puts the daily run in place or takes it away, through unit files and systemctl. TurnOn writes
 * the files before telling systemd of them; TurnOff has systemd disable the timer while its file
 * is still there, and then removes the files. A file problem ends either one at once, while a
 * systemctl failure is reported together with commands to run by hand.
 */
#include "daily/DailyRunSetup.h"

#include "daily/DailyRunUnits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolvam {
namespace {

const QString kReload = QStringLiteral("daemon-reload");
const QString kHand = QStringLiteral("systemctl --user ");

bool WriteUnit(const QString& path, const QString& text, QString* problem) {
    // QSaveFile replaces the old unit only at commit, so a failed write leaves that unit as it
    // was. The chain stops at the first step that fails.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    *problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

bool RemoveUnit(const QString& path, QString* problem) {
    QFile file(path);
    // exists() follows links and is false for one whose target is gone, so links are tested for
    // separately. A file already absent counts as removed.
    if (!QFileInfo(path).isSymLink() && !file.exists())
        return true;
    if (file.remove())
        return true;
    *problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

DailyRunApplied TurnOn(const DailyRunChoice& choice, const DailyRunPlaces& places,
                       const UserSystemd& systemd) {
    DailyRunApplied applied;
    const QDir folder(places.unitFolder);
    if (!QDir().mkpath(places.unitFolder)) {
        applied.fileProblem = QDir::toNativeSeparators(places.unitFolder);
        return applied;
    }
    const QString service =
        FilledService(ServiceTemplate(), places.program, DailyRunArguments(choice, places.dataDirectory));
    if (!WriteUnit(folder.filePath(kDailyService), service, &applied.fileProblem) ||
        !WriteUnit(folder.filePath(kDailyTimer), FilledTimer(TimerTemplate(), choice.time),
                   &applied.fileProblem))
        return applied;
    // systemd must reread the folder before it can enable what was just written. If that fails,
    // enabling is not tried and both commands are handed to the user.
    UserSystemd::Result result = systemd.Run({kReload});
    if (result.Ok())
        result = systemd.Run({QStringLiteral("enable"), QStringLiteral("--now"), kDailyTimer});
    if (!result.Ok()) {
        applied.systemdAnswered = false;
        applied.systemdSaid = result.said;
        applied.handCommands =
            QStringList{kHand + kReload, kHand + QStringLiteral("enable --now ") + kDailyTimer};
    }
    return applied;
}

DailyRunApplied TurnOff(const DailyRunPlaces& places, const UserSystemd& systemd) {
    DailyRunApplied applied;
    const QDir folder(places.unitFolder);
    UserSystemd::Result result =
        systemd.Run({QStringLiteral("disable"), QStringLiteral("--now"), kDailyTimer});
    // Without systemd to disable it, the timer's link goes with the units.
    if (!result.Ok() && !RemoveUnit(folder.filePath(QStringLiteral("timers.target.wants/") + kDailyTimer),
                                    &applied.fileProblem))
        return applied;
    if (!RemoveUnit(folder.filePath(kDailyTimer), &applied.fileProblem) ||
        !RemoveUnit(folder.filePath(kDailyService), &applied.fileProblem))
        return applied;
    // After a failed disable no reload is tried, so result still holds what the disable said.
    if (result.Ok())
        result = systemd.Run({kReload});
    if (!result.Ok()) {
        applied.systemdAnswered = false;
        applied.systemdSaid = result.said;
        // The timer's link is gone by now, so stopping is enough for a timer that is still loaded.
        applied.handCommands = QStringList{kHand + QStringLiteral("stop ") + kDailyTimer, kHand + kReload};
    }
    return applied;
}

} // namespace

DailyRunApplied ApplyDailyRun(const DailyRunChoice& choice, const DailyRunPlaces& places,
                              const UserSystemd& systemd) {
    return choice.on ? TurnOn(choice, places, systemd) : TurnOff(places, systemd);
}

} // namespace tolvam
