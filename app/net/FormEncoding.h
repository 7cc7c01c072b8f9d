#pragma once

#include "core/CodePage.h"

#include <QByteArray>
#include <QString>

namespace tolvam {

// One value of an application/x-www-form-urlencoded body: the text's bytes in the site's character set
// (Windows-1252 unless the site declares another), space as "+", letters, digits and "*-._" as they
// are, every other byte as %XX.
QByteArray FormValue(const QString& text, const CodePage& codePage = CodePage());
// The same for bytes posted back exactly as the site sent them.
QByteArray FormValue(const QByteArray& bytes);

} // namespace tolvam
