#include "core/Settings.h"

#include "core/CodePage.h"
#include "core/Desktop.h"
#include "core/Installation.h"
#include "core/UiText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>
#include <unistd.h>

namespace tolvam {
namespace {

constexpr UiText kEmptyPasswordFileKey =
    TOLVAM_TEXT("Settings", "The setting passwordFileKey in %1 is empty. An empty key would not protect the "
                            "saved password, so the default key is used.");
constexpr UiText kBadProxy =
    TOLVAM_TEXT("Settings", "The setting proxy in %1 is neither \"system\", \"none\" nor a proxy's address "
                            "such as http://proxy.example:3128, so the system's proxy settings are used.");
constexpr UiText kBadCharset =
    TOLVAM_TEXT("Settings", "The setting charset in %1 names no character set this system knows (\"%2\"), so "
                            "Windows-1252 is used.");
constexpr UiText kNoCaFile = TOLVAM_TEXT(
    "Settings", "The setting caCertificates in %1 names a file that cannot be read (%2): no further "
                "certificate authority is trusted.");
constexpr UiText kUnknownPasswordStore =
    TOLVAM_TEXT("Settings", "The setting passwordStore in %1 is \"%2\"; it can be keyring or file, so the "
                            "keyring is used.");
constexpr UiText kBadCommentLimit = TOLVAM_TEXT(
    "Settings", "The setting commentLimit in %1 is \"%2\"; it can be a whole number of characters from 1 "
                "to %3, or 0 for no limit, so %4 is used.");
// The same values refused, each said without what the window does instead: for the command line,
// which runs on none of them (it refuses to run).
constexpr UiText kEmptyPasswordFileKeyProblem =
    TOLVAM_TEXT("Settings", "The setting passwordFileKey in %1 is empty. An empty key would not protect the "
                            "saved password.");
constexpr UiText kBadProxyProblem =
    TOLVAM_TEXT("Settings", "The setting proxy in %1 is neither \"system\", \"none\" nor a proxy's address "
                            "such as http://proxy.example:3128.");
constexpr UiText kBadCharsetProblem =
    TOLVAM_TEXT("Settings", "The setting charset in %1 names no character set this system knows (\"%2\").");
constexpr UiText kNoCaFileProblem =
    TOLVAM_TEXT("Settings", "The setting caCertificates in %1 names a file that cannot be read (%2).");
constexpr UiText kUnknownPasswordStoreProblem =
    TOLVAM_TEXT("Settings", "The setting passwordStore in %1 is \"%2\"; it can be keyring or file.");
constexpr UiText kBadCommentLimitProblem =
    TOLVAM_TEXT("Settings", "The setting commentLimit in %1 is \"%2\"; it can be a whole number of "
                            "characters from 1 to %3, or 0 for no limit.");
constexpr int kLongestCommentLimit = 1000000;
constexpr const char* kLanguageKey = "ui/language";

QString IniPath(const QString& dataDirectory) {
    return QDir(dataDirectory).filePath(QStringLiteral("tolvam.ini"));
}

// "system" and "none" in any letter case, or an address of an HTTP or SOCKS5 proxy with a host.
bool IsProxySetting(const QString& value) {
    const QString lower = value.trimmed().toLower();
    if (lower.isEmpty() || lower == QLatin1String("system") || lower == QLatin1String("none"))
        return true;
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("socks5"));
}

QString ReadText(const QSettings& ini, const char* key, const QString& fallback) {
    const QVariant value = ini.value(QLatin1String(key));
    if (!value.isValid())
        return fallback;
    // The INI format reads an unquoted value with a "," as a list: joined again, it is the text the
    // user wrote (an address with "a=1,b=2" in its query, a key with a comma in it).
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Whoever may write into the folder could plant a "tolvam.ini" that sends the sign-in elsewhere, or
// read the files written there: only the user's own folder that nobody else can write will do.
bool IsPrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || info.ownerId() != ::geteuid())
        return false;
    return !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

bool IsWritableFolder(const QString& folder) {
    if (folder.isEmpty())
        return false;
    // Permission bits lie about read-only mounts and ACLs; creating a file does not.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tolvam-probe-XXXXXX")));
    return probe.open();
}

} // namespace

int TimeLimitSeconds(const QString& text, int fallback) {
    static const QRegularExpression kWholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString number = text.trimmed();
    if (!kWholeNumber.match(number).hasMatch())
        return fallback;
    bool ok = false;
    const qlonglong seconds = number.toLongLong(&ok);
    // Digits beyond a 64-bit number are far out of range on the side of their sign.
    if (!ok)
        return number.startsWith(QLatin1Char('-')) ? kShortestTimeLimitSeconds : kLongestTimeLimitSeconds;
    return static_cast<int>(
        std::clamp<qlonglong>(seconds, kShortestTimeLimitSeconds, kLongestTimeLimitSeconds));
}

QString Settings::FilePath(const QString& fileName) const {
    return QDir(dataDirectory).filePath(fileName);
}

Settings Settings::Load(const QString& dataDirectory) {
    Settings s;
    s.dataDirectory = dataDirectory;
    const QString path = IniPath(dataDirectory);
    if (!QFileInfo(path).isReadable())
        return s;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return s;
    const auto refuse = [&s](const QString& warning, const QString& problem) {
        s.warnings << warning;
        s.problems << problem;
    };
    s.scheme = ReadText(ini, "site/scheme", s.scheme).toLower();
    if (s.scheme != QLatin1String("http") && s.scheme != QLatin1String("https"))
        s.scheme = QStringLiteral("https");
    s.signInHost = ReadText(ini, "site/signInHost", s.signInHost);
    s.accountHost = ReadText(ini, "site/accountHost", s.accountHost);
    s.feedbackHost = ReadText(ini, "site/feedbackHost", s.feedbackHost);
    s.itemViewHost = ReadText(ini, "site/itemViewHost", s.itemViewHost);
    s.requestTimeoutSeconds =
        TimeLimitSeconds(ReadText(ini, "site/requestTimeoutSeconds", QString()), s.requestTimeoutSeconds);
    const QString proxy = ReadText(ini, "site/proxy", s.proxy);
    if (IsProxySetting(proxy))
        s.proxy = proxy.trimmed();
    else
        refuse(kBadProxy.arg(path), kBadProxyProblem.arg(path)); // not quoted: it may hold a password
    const QString charset = ReadText(ini, "site/charset", QString()).trimmed();
    if (charset.isEmpty() || CodePage::Named(charset.toLatin1()))
        s.charset = charset.toLatin1();
    else
        refuse(kBadCharset.arg(path, charset), kBadCharsetProblem.arg(path, charset));
    const QString limit = ReadText(ini, "site/commentLimit", QString()).trimmed();
    if (!limit.isEmpty()) {
        bool number = false;
        const int characters = limit.toInt(&number);
        if (number && characters >= 0 && characters <= kLongestCommentLimit)
            s.commentLimit = characters;
        else
            refuse(kBadCommentLimit.arg(path, limit, QString::number(kLongestCommentLimit),
                                        QString::number(s.commentLimit)),
                   kBadCommentLimitProblem.arg(path, limit, QString::number(kLongestCommentLimit)));
    }
    // A relative path is taken from the data directory, where tolvam.ini lies.
    s.caCertificates = ReadText(ini, "security/caCertificates", QString());
    if (!s.caCertificates.isEmpty())
        s.caCertificates = QDir(dataDirectory).filePath(s.caCertificates);
    // A folder is no file of authorities, however readable.
    if (!s.caCertificates.isEmpty() &&
        !(QFileInfo(s.caCertificates).isFile() && QFileInfo(s.caCertificates).isReadable()))
        refuse(kNoCaFile.arg(path, s.caCertificates), kNoCaFileProblem.arg(path, s.caCertificates));
    s.bannerCaption = ReadText(ini, "links/bannerCaption", s.bannerCaption);
    s.homePage = ReadText(ini, "links/homePage", s.homePage);
    s.productPage = ReadText(ini, "links/productPage", s.productPage);
    s.supportAddress = ReadText(ini, "links/supportAddress", s.supportAddress);
    s.language = ReadText(ini, kLanguageKey, s.language);
    const QByteArray key = ToAnsi(ReadText(ini, "security/passwordFileKey", FromAnsi(s.passwordFileKey)));
    // An empty key would leave the saved password encrypted with the cipher's bare tables.
    if (key.isEmpty())
        refuse(kEmptyPasswordFileKey.arg(path), kEmptyPasswordFileKeyProblem.arg(path));
    else
        s.passwordFileKey = key;
    const QString store = ReadText(ini, "security/passwordStore", QString()).trimmed();
    if (store.compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        s.passwordStore = Settings::PasswordPlace::File;
    else if (!store.isEmpty() && store.compare(QLatin1String("keyring"), Qt::CaseInsensitive) != 0)
        refuse(kUnknownPasswordStore.arg(path, store), kUnknownPasswordStoreProblem.arg(path, store));
    return s;
}

QString Settings::LanguageIn(const QString& dataDirectory) {
    const QString path = IniPath(dataDirectory);
    if (!QFileInfo(path).isReadable())
        return QString();
    const QSettings ini(path, QSettings::IniFormat);
    return ReadText(ini, kLanguageKey, QString());
}

void WarnAboutSettings(const Settings& settings, Desktop& desktop, QWidget* owner) {
    for (const QString& warning : settings.warnings)
        desktop.MessageBox(owner, warning, QString(), Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
}

QString DataDirectoryFor(const QString& exeFolder, const QString& perUserFolder) {
    // An installed program's folder belongs to the system's software, whoever may write it.
    if (InstalledSharedFolder(exeFolder).isEmpty() && IsPrivateFolder(exeFolder) &&
        IsWritableFolder(exeFolder))
        return exeFolder;
    QDir().mkpath(perUserFolder);
    return perUserFolder;
}

QString DefaultDataDirectory() {
    return DataDirectoryFor(QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace tolvam
