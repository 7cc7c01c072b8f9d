#include "core/Remembered.h"

#include "core/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace tolvam {
namespace {

const QString kLastUserId = QStringLiteral("signIn/lastUserId");
const QString kPasswordFileUser = QStringLiteral("signIn/passwordFileUser");
// The charsets, one entry per site: its origin and the label it declared, both values as they are.
const QString kSites = QStringLiteral("sites");
const QString kOrigin = QStringLiteral("origin");
const QString kCharset = QStringLiteral("charset");

// Where files written before kept a site's charset: its origin percent-encoded as a key (which the
// settings format encoded a second time), read for as long as the site declares nothing new.
QString OldCharsetKey(const QString& origin) {
    return QStringLiteral("charsets/") + QString::fromLatin1(QUrl::toPercentEncoding(origin));
}

// The file's sites, origin to label, in the order written.
QList<std::pair<QString, QString>> Sites(QSettings& file) {
    QList<std::pair<QString, QString>> sites;
    const int count = file.beginReadArray(kSites);
    for (int i = 0; i < count; ++i) {
        file.setArrayIndex(i);
        sites.append({file.value(kOrigin).toString(), file.value(kCharset).toString()});
    }
    file.endArray();
    return sites;
}

// The user id last signed in with is nobody else's business: the file is the owner's alone, as the
// program's other private files are, before the settings format writes it (it keeps the mode).
bool MakePrivate(const QString& path) {
    if (QFileInfo::exists(path))
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QSaveFile file(path);
    return OpenPrivate(file) && file.commit();
}

} // namespace

Remembered::Remembered(QString dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

QString Remembered::Path() const {
    return QDir(dataDirectory_).filePath(QStringLiteral("remembered.ini"));
}

QString Remembered::Read(const QString& key) const {
    if (dataDirectory_.isEmpty())
        return {};
    const QSettings file(Path(), QSettings::IniFormat);
    return file.value(key).toString();
}

void Remembered::Write(const QString& key, const QString& value) {
    if (dataDirectory_.isEmpty() || Read(key) == value || !MakePrivate(Path()))
        return;
    QSettings file(Path(), QSettings::IniFormat);
    file.setValue(key, value);
    file.sync();
}

QString Remembered::LastUserId() const {
    return Read(kLastUserId);
}

void Remembered::SetLastUserId(const QString& userId) {
    Write(kLastUserId, userId);
}

std::optional<QString> Remembered::PasswordFileUser() const {
    if (dataDirectory_.isEmpty())
        return std::nullopt;
    const QSettings file(Path(), QSettings::IniFormat);
    const QVariant user = file.value(kPasswordFileUser);
    if (!user.isValid())
        return std::nullopt;
    return user.toString();
}

void Remembered::SetPasswordFileUser(const QString& userId) {
    Write(kPasswordFileUser, userId);
}

QByteArray Remembered::SiteCharset(const QString& origin) const {
    if (dataDirectory_.isEmpty())
        return {};
    QSettings file(Path(), QSettings::IniFormat);
    const QString site = origin.toLower();
    for (const auto& [known, label] : Sites(file))
        if (known == site)
            return label.toLatin1();
    return file.value(OldCharsetKey(site)).toString().toLatin1();
}

void Remembered::SetSiteCharset(const QString& origin, const QByteArray& label) {
    if (dataDirectory_.isEmpty() || SiteCharset(origin) == label || !MakePrivate(Path()))
        return;
    QSettings file(Path(), QSettings::IniFormat);
    const QString site = origin.toLower();
    QList<std::pair<QString, QString>> sites = Sites(file);
    const auto known =
        std::find_if(sites.begin(), sites.end(), [&site](const auto& s) { return s.first == site; });
    if (known != sites.end())
        known->second = QString::fromLatin1(label);
    else
        sites.append({site, QString::fromLatin1(label)});
    file.remove(OldCharsetKey(site));
    file.beginWriteArray(kSites, static_cast<int>(sites.size()));
    for (int i = 0; i < sites.size(); ++i) {
        file.setArrayIndex(i);
        file.setValue(kOrigin, sites[i].first);
        file.setValue(kCharset, sites[i].second);
    }
    file.endArray();
    file.sync();
}

} // namespace tolvam
