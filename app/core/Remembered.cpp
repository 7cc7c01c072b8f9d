#include "core/Remembered.h"

#include <QDir>
#include <QSettings>
#include <QUrl>

namespace tolvam {
namespace {

const QString kLastUserId = QStringLiteral("signIn/lastUserId");
const QString kPasswordFileUser = QStringLiteral("signIn/passwordFileUser");
const QString kCharsets = QStringLiteral("charsets/");

// An origin holds "/" and ":", which the settings format reads as groups: it is stored encoded.
QString CharsetKey(const QString& origin) {
    return kCharsets + QString::fromLatin1(QUrl::toPercentEncoding(origin.toLower()));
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
    if (dataDirectory_.isEmpty() || Read(key) == value)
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
    return Read(CharsetKey(origin)).toLatin1();
}

void Remembered::SetSiteCharset(const QString& origin, const QByteArray& label) {
    Write(CharsetKey(origin), QString::fromLatin1(label));
}

} // namespace tolvam
