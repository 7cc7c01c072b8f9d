/*
 * Stores one password as Blowfish ciphertext in a private file and reads it back. FileContent and
 * PasswordFrom convert between the text and the file's bytes, and must agree on key, code page and
 * line end. Save and Load add the file handling around them, while LoadSaved takes the path and
 * the key from the settings.
 */
#include "signin/SavedPassword.h"

#include "clsBlowfish.h"
#include "core/CodePage.h"
#include "core/PrivateFile.h"
#include "core/Settings.h"
#include "signin/SignInTexts.h"

#include <QFile>
#include <QSaveFile>
#include <string>
#include <string_view>

namespace tolvam::SavedPassword {
namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// Borrows the bytes without copying them, so the array must outlive the view; a temporary lasts
// until the end of the full expression.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

} // namespace

QByteArray FileContent(const QString& password, const QByteArray& key) {
    clsBlowfish cipher;
    const std::string ciphertext = cipher.EncryptString(View(ToAnsi(password)), View(key), false);
    return QByteArray(ciphertext.data(), static_cast<qsizetype>(ciphertext.size())) + kLineEnd;
}

QString PasswordFrom(QByteArray content, const QByteArray& key) {
    // Only one pair is cut, so ciphertext that itself ends in CR LF survives: "x" CR LF CR LF
    // leaves "x" CR LF.
    if (content.endsWith(kLineEnd))
        content.chop(kLineEnd.size());
    if (content.isEmpty())
        return {};
    clsBlowfish cipher;
    const std::string plain = cipher.DecryptString(View(content), View(key), false);
    return FromAnsi(QByteArray(plain.data(), static_cast<qsizetype>(plain.size())));
}

bool Save(const QString& path, const QString& password, const QByteArray& key, QString* error) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // before that leaves the previous password file as it was.
    if (OpenPrivate(file) && file.write(FileContent(password, key)) >= 0 && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool Forget(const QString& path, QString* error) {
    QFile file(path);
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

QString Load(const QString& path, const QByteArray& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One byte more than allowed is enough to know that the file is not ours.
    const QByteArray content = file.read(kLargestFile + 1);
    if (content.size() > kLargestFile)
        return {};
    return PasswordFrom(content, key);
}

QString FilePath(const Settings& settings) {
    return settings.FilePath(SignInTexts::kPasswordFile);
}

QString LoadSaved(const Settings& settings) {
    return Load(FilePath(settings), settings.passwordFileKey);
}

} // namespace tolvam::SavedPassword
