/*
 * Turns "tolvam.ini" into a Settings value and picks the folder where the program keeps its data.
 * Load starts from the defaults declared in the struct and overwrites them with what the file
 * supplies, so its early returns still hand back a complete configuration. DefaultDataDirectory
 * decides between the executable's folder and the per-user one partly by trying to create a file.
 */
#include "Settings.h"

#include "CodePage.h"
#include "Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tolvam {
namespace {

// Only an absent key gives the fallback; a key that is present with nothing after the equals sign
// gives an empty string.
QString ReadText(const QSettings& ini, const char* key, const QString& fallback) {
    const QVariant value = ini.value(QLatin1String(key));
    return value.isValid() ? value.toString() : fallback;
}

bool IsWritableFolder(const QString& folder) {
    if (folder.isEmpty())
        return false;
    // Permission bits lie about read-only mounts and ACLs; creating a file does not.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tolvam-probe-XXXXXX")));
    // The probe is deleted again when the QTemporaryFile goes out of scope, so a successful check
    // leaves no file behind.
    return probe.open();
}

} // namespace

QString Settings::FilePath(const QString& fileName) const {
    return QDir(dataDirectory).filePath(fileName);
}

Settings Settings::Load(const QString& dataDirectory) {
    Settings s;
    // Set before the early returns, so that FilePath works even when there is no file to read.
    s.dataDirectory = dataDirectory;
    const QString path = QDir(dataDirectory).filePath(QStringLiteral("tolvam.ini"));
    if (!QFileInfo(path).isReadable())
        return s;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return s;
    // Lower-casing comes before the comparison, so "HTTP" is accepted as "http", while "ftp" or an
    // empty value becomes "https".
    s.scheme = ReadText(ini, "site/scheme", s.scheme).toLower();
    if (s.scheme != QLatin1String("http") && s.scheme != QLatin1String("https"))
        s.scheme = QStringLiteral("https");
    s.signInHost = ReadText(ini, "site/signInHost", s.signInHost);
    s.accountHost = ReadText(ini, "site/accountHost", s.accountHost);
    s.feedbackHost = ReadText(ini, "site/feedbackHost", s.feedbackHost);
    s.itemViewHost = ReadText(ini, "site/itemViewHost", s.itemViewHost);
    bool ok = false;
    const int timeout = ini.value(QStringLiteral("site/requestTimeoutSeconds")).toInt(&ok);
    // A missing key or text such as "abc" clears ok, and 0 or a negative number fails the second
    // test; the default of 60 then stays.
    if (ok && timeout > 0)
        s.requestTimeoutSeconds = timeout;
    s.bannerCaption = ReadText(ini, "links/bannerCaption", s.bannerCaption);
    s.homePage = ReadText(ini, "links/homePage", s.homePage);
    s.productPage = ReadText(ini, "links/productPage", s.productPage);
    s.supportAddress = ReadText(ini, "links/supportAddress", s.supportAddress);
    const QVariant key = ini.value(QStringLiteral("security/passwordFileKey"));
    if (key.isValid())
        s.passwordFileKey = ToAnsi(key.toString());
    return s;
}

QString DefaultDataDirectory() {
    const QString exeFolder = QCoreApplication::applicationDirPath();
    // An installed program's folder belongs to the system's software, whoever may write it.
    if (InstalledSharedFolder(exeFolder).isEmpty() && IsWritableFolder(exeFolder))
        return exeFolder;
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // QStandardPaths only names the folder, which need not exist yet on a first run.
    QDir().mkpath(perUser);
    return perUser;
}

} // namespace tolvam
