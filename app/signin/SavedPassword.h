#pragma once

#include <QByteArray>
#include <QString>

namespace tolvam {
struct Settings;
}

namespace tolvam::SavedPassword {

// The saved-password file: the password's ciphertext (Windows-1252 bytes encrypted under the key),
// then CR LF. The ciphertext may itself hold CR and LF; only the last pair is the line end.
QByteArray FileContent(const QString& password, const QByteArray& key);
QString PasswordFrom(QByteArray content, const QByteArray& key);

// Replaces the file whole, readable and writable by its owner only. False with a message on failure.
bool Save(const QString& path, const QString& password, const QByteArray& key, QString* error);
// Deletes the file if it exists. False with a message when it exists and cannot be deleted.
bool Forget(const QString& path, QString* error);
// A saved-password file larger than this holds no password of ours; it is left alone, unread.
constexpr qint64 kLargestFile = 4096;

// The saved password, or empty when there is none, it cannot be read or the file is over 4 KiB. A file
// written under another key gives meaningless text, never an error.
QString Load(const QString& path, const QByteArray& key);

// "qlux.pwd" in the data directory, and the password saved there under the configured key.
QString FilePath(const Settings& settings);
QString LoadSaved(const Settings& settings);

} // namespace tolvam::SavedPassword
