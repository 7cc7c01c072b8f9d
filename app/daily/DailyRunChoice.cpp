/*
 * Reads and writes the choice as the "daily" group of an ini file in the data folder. Load starts
 * from the struct's defaults and replaces them with what the file holds, so a missing file or key
 * leaves the default. Save writes every field under the same keys.
 */
#include "daily/DailyRunChoice.h"

#include <QDir>
#include <QSettings>

namespace tolvam {
namespace {

const QString kFile = QStringLiteral("daily-run.ini");
const QString kTimeFormat = QStringLiteral("HH:mm");

} // namespace

DailyRunChoice DailyRunChoice::Load(const QString& dataDirectory) {
    const QSettings file(QDir(dataDirectory).filePath(kFile), QSettings::IniFormat);
    DailyRunChoice choice;
    choice.on = file.value(QStringLiteral("daily/on"), choice.on).toBool();
    choice.userId = file.value(QStringLiteral("daily/userId")).toString();
    // A time that does not parse, such as "25:00", leaves 03:00 in place.
    const QTime time = QTime::fromString(file.value(QStringLiteral("daily/time")).toString(), kTimeFormat);
    if (time.isValid())
        choice.time = time;
    bool number = false;
    // Zero days is accepted; a negative or non-numeric value leaves the default of 3.
    const int days = file.value(QStringLiteral("daily/olderThanDays")).toInt(&number);
    if (number && days >= 0)
        choice.olderThanDays = days;
    choice.random = file.value(QStringLiteral("daily/random"), choice.random).toBool();
    choice.comment = file.value(QStringLiteral("daily/comment")).toString();
    choice.notify = file.value(QStringLiteral("daily/notify"), choice.notify).toBool();
    return choice;
}

void DailyRunChoice::Save(const QString& dataDirectory) const {
    // QSettings writes its changes out at the latest when it is destroyed, at the end of Save.
    QSettings file(QDir(dataDirectory).filePath(kFile), QSettings::IniFormat);
    file.setValue(QStringLiteral("daily/on"), on);
    file.setValue(QStringLiteral("daily/userId"), userId);
    file.setValue(QStringLiteral("daily/time"), time.toString(kTimeFormat));
    file.setValue(QStringLiteral("daily/olderThanDays"), olderThanDays);
    file.setValue(QStringLiteral("daily/random"), random);
    file.setValue(QStringLiteral("daily/comment"), comment);
    file.setValue(QStringLiteral("daily/notify"), notify);
}

} // namespace tolvam
