#include "core/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolvam {
namespace {

constexpr const char* kSharedFolder = "../share/tolvamere";

} // namespace

QString InstalledSharedFolder(const QString& exeFolder) {
    if (exeFolder.isEmpty())
        return QString();
    const QFileInfo shared(QDir(exeFolder).filePath(QLatin1String(kSharedFolder)));
    return shared.isDir() ? shared.canonicalFilePath() : QString();
}

bool SeedDataFile(const QString& sharedFolder, const QString& dataFolder, const QString& fileName) {
    const QString target = QDir(dataFolder).filePath(fileName);
    if (QFileInfo::exists(target))
        return true;
    if (sharedFolder.isEmpty())
        return false;
    QFile source(QDir(sharedFolder).filePath(fileName));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    // Written whole under a temporary name, so that a failure leaves no half file to be read later.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return false;
    // Between the check above and now another start may have seeded it: that copy stays.
    if (QFileInfo::exists(target))
        return true;
    return copy.commit();
}

} // namespace tolvam
