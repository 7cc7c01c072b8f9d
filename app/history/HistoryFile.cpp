#include "history/HistoryFile.h"

#include "history/HistoryTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tolvam::HistoryFile {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool AnyExists(const QString& databasePath) {
    if (QFileInfo::exists(databasePath))
        return true;
    for (const QString& companion : CompanionFiles(databasePath))
        if (QFileInfo::exists(companion))
            return true;
    return false;
}

} // namespace

QStringList CompanionFiles(const QString& databasePath) {
    return {databasePath + QStringLiteral("-wal"), databasePath + QStringLiteral("-shm"),
            databasePath + QStringLiteral("-journal")};
}

bool MayBeDatabase(const QString& databasePath) {
    static const QByteArray kHeader("SQLite format 3", 16); // with its final NUL
    QFile file(databasePath);
    if (!file.exists() || file.size() == 0)
        return true;
    // A file that cannot be read says nothing about itself; SQLite will say why.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return file.read(kHeader.size()) == kHeader;
}

Words PreparePrivate(const QString& databasePath) {
    const QString folder = QFileInfo(databasePath).absolutePath();
    if (!QDir().mkpath(folder))
        return Words(HistoryTexts::kNoFolder, {Words::Plain(QDir::toNativeSeparators(folder))});
    QFile file(databasePath);
    if (!file.exists()) {
        // Created with its final mode, so that no other user can open it between creation and chmod.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append, kOwnerOnly))
            return Words::Plain(file.errorString());
        file.close();
    } else {
        // Fails on a file of another owner; SQLite then decides whether it can be used.
        file.setPermissions(kOwnerOnly);
    }
    for (const QString& companion : CompanionFiles(databasePath))
        if (QFileInfo::exists(companion))
            QFile::setPermissions(companion, kOwnerOnly);
    return {};
}

QString SetAside(const QString& databasePath, const QDateTime& now) {
    const QString stamp = now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString target = databasePath + QStringLiteral(".broken-") + stamp;
    for (int n = 2; AnyExists(target); ++n)
        target = databasePath + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(databasePath, target))
        return QString();
    const QStringList from = CompanionFiles(databasePath);
    const QStringList to = CompanionFiles(target);
    for (int i = 0; i < from.size(); ++i)
        // A journal left beside the new database would be replayed into it, so one that cannot go
        // with the broken file goes altogether.
        if (QFileInfo::exists(from[i]) && !QFile::rename(from[i], to[i]))
            QFile::remove(from[i]);
    return target;
}

} // namespace tolvam::HistoryFile
