/*
 * Builds the text of the two units and finds the paths they need. DailyRunArguments turns the
 * choice into options, FilledService quotes the program and those options word by word into one
 * ExecStart line, and FilledTimer sets the time. Both edit a template from the built-in resources
 * line by line, so its other settings pass through unchanged, and put the note on who wrote the
 * unit on top.
 */
#include "daily/DailyRunUnits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tolvam {
namespace {

const QString kPackageProgram = QStringLiteral("/usr/bin/tolvam-cli");
const QString kWrittenBy = QStringLiteral(
    "# Written by Tolvamere's \"Daily run...\" dialog, from the package's unit; the dialog writes it\n"
    "# anew each time it is confirmed with OK.\n");

QString Resource(const QString& name) {
    QFile file(QStringLiteral(":/units/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The template's lines after its leading comment, with the line setting `key` replaced by
// `replacement` (none: dropped).
QStringList Lines(const QString& unit) {
    // Only comment lines at the very top go; from the first other line on, even a blank one,
    // everything stays.
    QStringList lines = unit.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.first().startsWith(QLatin1Char('#')))
        lines.removeFirst();
    return lines;
}

void Replace(QStringList& lines, const QString& key, const QString& replacement) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The "=" is part of the match, so a longer key with the same beginning is left alone. A
        // key the unit does not set is not added.
        if (!lines.at(i).startsWith(key + QLatin1Char('=')))
            continue;
        // Null, not merely empty, means drop. Stepping back lets the loop look at the line that
        // moves into the gap.
        if (replacement.isNull())
            lines.removeAt(i--);
        else
            lines[i] = replacement;
    }
}

} // namespace

// For example, 5% of $9 becomes "5%% of $$9", and a line feed becomes \x0a. An empty word becomes
// a pair of quotes, which still counts as an argument.
QString ExecStartWord(const QString& word) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : word) {
        switch (c.unicode()) {
        case '\\':
            quoted += QStringLiteral("\\\\");
            break;
        case '"':
            quoted += QStringLiteral("\\\"");
            break;
        case '%': // a specifier otherwise
            quoted += QStringLiteral("%%");
            break;
        case '$': // a variable otherwise
            quoted += QStringLiteral("$$");
            break;
        default:
            // A line break or any other control character would end or bend the line.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

QStringList DailyRunArguments(const DailyRunChoice& choice, const QString& dataDirectory) {
    // Each value joined to its option, so that none can be taken for an option of its own.
    QStringList arguments{QStringLiteral("leave"), QStringLiteral("--data-dir=") + dataDirectory,
                          QStringLiteral("--user=") + choice.userId,
                          QStringLiteral("--older-than=%1").arg(choice.olderThanDays)};
    // With --random the stored fixed comment is not passed on.
    arguments << (choice.random ? QStringLiteral("--random") : QStringLiteral("--comment=") + choice.comment);
    if (choice.notify)
        arguments << QStringLiteral("--notify");
    return arguments;
}

QString FilledService(const QString& serviceTemplate, const QString& program, const QStringList& arguments) {
    QStringList words{ExecStartWord(program)};
    for (const QString& argument : arguments)
        words << ExecStartWord(argument);
    QStringList lines = Lines(serviceTemplate);
    Replace(lines, QStringLiteral("ExecStart"), QStringLiteral("ExecStart=") + words.join(QLatin1Char(' ')));
    return kWrittenBy + lines.join(QLatin1Char('\n'));
}

QString FilledTimer(const QString& timerTemplate, const QTime& time) {
    QStringList lines = Lines(timerTemplate);
    // 03:05 gives "OnCalendar=*-*-* 03:05:00", which fires every day at that minute.
    Replace(lines, QStringLiteral("OnCalendar"),
            QStringLiteral("OnCalendar=*-*-* %1:00").arg(time.toString(QStringLiteral("HH:mm"))));
    // The user chose the time: no random delay after it.
    Replace(lines, QStringLiteral("RandomizedDelaySec"), QString());
    return kWrittenBy + lines.join(QLatin1Char('\n'));
}

QString ServiceTemplate() {
    return Resource(kDailyService);
}

QString TimerTemplate() {
    return Resource(kDailyTimer);
}

QString UserUnitFolder() {
    // A relative XDG_CONFIG_HOME is treated as unset, as the XDG base directory specification
    // asks.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(config).filePath(QStringLiteral("systemd/user"));
}

QString CliProgram() {
    // Looked for first, so a program run from its own folder writes units that run that folder's
    // tolvam-cli.
    const QFileInfo beside(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tolvam-cli")));
    if (beside.isExecutable())
        return beside.absoluteFilePath();
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("tolvam-cli"));
    // The package's path is returned without a check that it exists, so the result is never empty.
    return onPath.isEmpty() ? kPackageProgram : onPath;
}

} // namespace tolvam
