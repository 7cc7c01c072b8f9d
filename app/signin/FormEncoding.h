#pragma once

#include <QByteArray>
#include <QString>

namespace tolvam {

// The text as the site's code page has it: Windows-1252, one byte per character.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);

// One value of an application/x-www-form-urlencoded body: the text's Windows-1252 bytes, space as "+",
// letters, digits and "*-._" as they are, every other byte as %XX.
QByteArray FormValue(const QString& text);

} // namespace tolvam
