#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tolvam {

// What the program learns and keeps between runs that is no setting of the user's: the user id the
// window last signed in with, whose password "qlux.pwd" holds, and the charset each site declared.
// "remembered.ini" in the data folder, written by the program alone (tolvam.ini is the user's and is
// never written). Nothing here is secret; a file that cannot be read or written remembers nothing.
class Remembered {
public:
    explicit Remembered(QString dataDirectory);

    QString LastUserId() const;
    void SetLastUserId(const QString& userId);

    // Whose password the file holds; nothing for a file written before this was kept.
    std::optional<QString> PasswordFileUser() const;
    void SetPasswordFileUser(const QString& userId);

    // The charset label the site at `origin` ("http://host:port") last declared; empty when unknown.
    QByteArray SiteCharset(const QString& origin) const;
    void SetSiteCharset(const QString& origin, const QByteArray& label);

private:
    QString Path() const;
    QString Read(const QString& key) const;
    void Write(const QString& key, const QString& value);

    QString dataDirectory_;
};

} // namespace tolvam
