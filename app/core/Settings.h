#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace tolvam {

class Desktop;

// The program's whole configuration: "tolvam.ini" in the data directory, read once at start-up.
// Missing keys take their defaults; an unreadable file means all defaults. Every text value is taken
// as written, commas included (to keep a ";", or spaces at the ends, the value is put in double quotes).
struct Settings {
    QString scheme = QStringLiteral("https");
    QString signInHost = QStringLiteral("signin.ebay.com");
    QString accountHost = QStringLiteral("my.ebay.com");
    QString feedbackHost = QStringLiteral("feedback.ebay.com");
    QString itemViewHost = QStringLiteral("cgi.ebay.com");
    int requestTimeoutSeconds = 60;
    // The proxy of every request: "system" (the desktop's, or http_proxy, https_proxy and no_proxy as
    // curl reads them), "none", or an address such as "http://user:secret@proxy.example:3128".
    QString proxy = QStringLiteral("system");
    // A PEM file of certificate authorities trusted besides the system's; empty for none.
    QString caCertificates;
    // The character set of the site's texts where it declares none (and of the sign-in); empty for
    // Windows-1252.
    QByteArray charset;
    // The most characters the site takes in a comment (code points of the comment as posted, its
    // placeholders filled); 0 for no limit. A longer comment is not posted.
    int commentLimit = 80;
    QString bannerCaption = QStringLiteral("www.tolvamere.example");
    QString homePage = QStringLiteral("https://www.tolvamere.example/");
    QString productPage = QStringLiteral("https://www.tolvamere.example/tolvamere/");
    QString supportAddress = QStringLiteral("support@tolvamere.example");
    // Bytes of the key that encrypts the saved password (Windows-1252 text in the file).
    QByteArray passwordFileKey = QByteArrayLiteral("#%z407&*Wq61958!k?x");
    // Where "Save Password" keeps the password: the desktop keyring, "qlux.pwd" only where no keyring
    // answers; or the file alone, for machines where the keyring is not wanted.
    enum class PasswordPlace { Keyring, File };
    PasswordPlace passwordStore = PasswordPlace::Keyring;
    // ui/language: empty for the system's language, or "en", "de", "fr" (Language::Choose).
    QString language;

    // Values refused while reading (the default kept instead), one warning text each.
    QStringList warnings;
    // The same, in the same order, each saying what is wrong alone: for a face that runs on none of
    // them rather than on the defaults.
    QStringList problems;

    // The folder of the program's files: "qlux.pwd", "fb.txt", "cache.htm" and "tolvam.ini".
    QString dataDirectory;

    // "scheme://host" for one of the hosts above.
    QString Origin(const QString& host) const { return scheme + QStringLiteral("://") + host; }
    QString FilePath(const QString& fileName) const;

    static Settings Load(const QString& dataDirectory);
    // ui/language alone: the language is installed before anything is read that could warn.
    static QString LanguageIn(const QString& dataDirectory);
};

// One warning box for each value the settings refused, at start-up.
void WarnAboutSettings(const Settings& settings, Desktop& desktop, QWidget* owner);

// The time limit of a request in whole seconds: 1 to 3600, a number outside taking the nearest bound
// (a longer one would overflow the timer and mean no limit at all), anything else the fallback.
constexpr int kShortestTimeLimitSeconds = 1;
constexpr int kLongestTimeLimitSeconds = 3600;
int TimeLimitSeconds(const QString& text, int fallback);

// The data directory: the executable's folder when the program is not installed there and the current
// user owns it, may write into it, and neither group nor others may; otherwise the per-user folder
// (created when missing).
QString DataDirectoryFor(const QString& exeFolder, const QString& perUserFolder);
// The same for this program: its executable's folder, or the per-user application data folder.
QString DefaultDataDirectory();

} // namespace tolvam
