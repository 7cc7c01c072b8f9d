#pragma once

#include "daily/DailyRunChoice.h"

#include <QString>
#include <QStringList>

namespace tolvam {

// The systemd user units of the daily run: the package's units, filled in.
inline const QString kDailyService = QStringLiteral("tolvam-cli-leave.service");
inline const QString kDailyTimer = QStringLiteral("tolvam-cli-leave.timer");

// One word of an ExecStart= line, quoted so that systemd hands the program exactly this text: no
// word splitting, no %-specifier, no $-variable, no escape of ours, whatever the text holds.
QString ExecStartWord(const QString& word);

// The command line of the run: tolvam-cli's options (after the program) for the choice.
QStringList DailyRunArguments(const DailyRunChoice& choice, const QString& dataDirectory);

// The package's units as templates: the service with its ExecStart= line replaced by `program` and
// `arguments`, the timer firing daily at the choice's time. The template's leading comment (how to
// fill it in by hand) gives way to one saying who wrote the unit.
QString FilledService(const QString& serviceTemplate, const QString& program, const QStringList& arguments);
QString FilledTimer(const QString& timerTemplate, const QTime& time);

// The shipped templates, built into the program.
QString ServiceTemplate();
QString TimerTemplate();

// The user's systemd folder: $XDG_CONFIG_HOME/systemd/user (~/.config/systemd/user).
QString UserUnitFolder();

// tolvam-cli beside the running program, else the one on PATH, else the package's.
QString CliProgram();

} // namespace tolvam
