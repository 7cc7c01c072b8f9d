#pragma once

#include <QByteArray>
#include <QString>

namespace tolvam {

// The program's whole configuration: "tolvam.ini" in the data directory, read once at start-up.
// Missing keys take their defaults; an unreadable file means all defaults.
struct Settings {
    QString scheme = QStringLiteral("https");
    QString signInHost = QStringLiteral("signin.ebay.com");
    QString accountHost = QStringLiteral("my.ebay.com");
    QString feedbackHost = QStringLiteral("feedback.ebay.com");
    QString itemViewHost = QStringLiteral("cgi.ebay.com");
    int requestTimeoutSeconds = 60;
    QString bannerCaption = QStringLiteral("www.tolvamere.example");
    QString homePage = QStringLiteral("https://www.tolvamere.example/");
    QString productPage = QStringLiteral("https://www.tolvamere.example/tolvamere/");
    QString supportAddress = QStringLiteral("support@tolvamere.example");
    // Bytes of the key that encrypts the saved password (Windows-1252 text in the file).
    QByteArray passwordFileKey = QByteArrayLiteral("#%z407&*Wq61958!k?x");

    // The folder of the program's files: "qlux.pwd", "fb.txt", "cache.htm" and "tolvam.ini".
    QString dataDirectory;

    // "scheme://host" for one of the hosts above.
    QString Origin(const QString& host) const { return scheme + QStringLiteral("://") + host; }
    QString FilePath(const QString& fileName) const;

    static Settings Load(const QString& dataDirectory);
};

// The executable's folder when it is writable and the program is not installed, otherwise the
// per-user application data folder.
QString DefaultDataDirectory();

} // namespace tolvam
