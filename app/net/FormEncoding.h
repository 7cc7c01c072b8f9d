#pragma once

#include "core/CodePage.h"

#include <QByteArray>
#include <QString>

namespace tolvam {

// One value of an application/x-www-form-urlencoded body: the text's Windows-1252 bytes, space as "+",
// letters, digits and "*-._" as they are, every other byte as %XX.
QByteArray FormValue(const QString& text);

} // namespace tolvam
