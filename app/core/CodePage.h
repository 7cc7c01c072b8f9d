#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace tolvam {

// The text as the site's code page has it: Windows-1252, one byte per character. A character the
// code page cannot carry becomes byte 0x1A; when `unencodable` is given it receives the first such
// character (a character outside the basic plane whole), or an empty text when every one fits.
// The program's own files (the comment list, the error report, the saved password) are always in it.
QByteArray ToAnsi(const QString& text, QString* unencodable = nullptr);
QString FromAnsi(const QByteArray& bytes);

// The first character of the text that Windows-1252 cannot carry; empty when there is none.
QString FirstUnencodable(const QString& text);

// The character set of the site's texts: Windows-1252 when the site declares none (as above, byte for
// byte), or the one it declares, such as UTF-8. Labels are read as browsers read them: "iso-8859-1",
// "latin1" and "us-ascii" all mean Windows-1252.
class CodePage {
public:
    CodePage() = default; // Windows-1252
    // The character set of a label; nothing when the system knows no converter for it.
    static std::optional<CodePage> Named(QByteArrayView label);

    // The canonical name: "windows-1252", "utf-8", ...
    QByteArray Name() const;
    bool IsWindows1252() const { return name_.isEmpty(); }

    QString Decode(QByteArrayView bytes) const;
    // The text's bytes; a character the set cannot carry is replaced, so check FirstUnencodable first.
    QByteArray Encode(const QString& text) const;
    // The first character of the text this set cannot carry (a surrogate pair whole); empty when none.
    QString FirstUnencodable(const QString& text) const;

    friend bool operator==(const CodePage& a, const CodePage& b) { return a.name_ == b.name_; }
    friend bool operator!=(const CodePage& a, const CodePage& b) { return !(a == b); }

private:
    explicit CodePage(QByteArray name) : name_(std::move(name)) {}
    bool Encodes(const QString& text, QByteArray* bytes) const;

    QByteArray name_; // empty: Windows-1252
};

} // namespace tolvam
