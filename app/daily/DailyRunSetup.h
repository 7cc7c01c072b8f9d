#pragma once

#include "daily/DailyRunChoice.h"
#include "daily/UserSystemd.h"

#include <QString>
#include <QStringList>

namespace tolvam {

// Where the daily run's units go and what they run.
struct DailyRunPlaces {
    QString unitFolder;    // the user's systemd folder
    QString program;       // tolvam-cli
    QString dataDirectory; // the window's, passed to the run
};

// How putting the choice in place went.
struct DailyRunApplied {
    QString fileProblem;         // the units could not be written or removed (nothing else done)
    bool systemdAnswered = true; // false: no user systemd took the change
    QString systemdSaid;         // what systemctl said when it did not
    QStringList handCommands;    // then: what to run by hand, where a user systemd runs
};

// On: writes the service and the timer into the folder, reloads the user's systemd and enables and
// starts the timer. Off: disables and stops the timer, removes both units and reloads.
DailyRunApplied ApplyDailyRun(const DailyRunChoice& choice, const DailyRunPlaces& places,
                              const UserSystemd& systemd);

} // namespace tolvam
