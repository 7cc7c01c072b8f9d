#pragma once

#include <QByteArray>
#include <QString>

namespace tolvam {

// The text as the site's code page has it: Windows-1252, one byte per character. A character the
// code page cannot carry becomes byte 0x1A; when `unencodable` is given it receives the first such
// character (a character outside the basic plane whole), or an empty text when every one fits.
QByteArray ToAnsi(const QString& text, QString* unencodable = nullptr);
QString FromAnsi(const QByteArray& bytes);

// The first character of the text that Windows-1252 cannot carry; empty when there is none.
QString FirstUnencodable(const QString& text);

} // namespace tolvam
