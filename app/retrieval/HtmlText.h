#pragma once

#include <QString>

namespace tolvam {

// The text with its HTML character references replaced by the characters they stand for: named ones
// ("&amp;", "&quot;", "&eacute;", ...) and numeric ones ("&#39;", "&#8217;", "&#x2019;"). Numbers 128
// to 159 are read as Windows-1252 bytes, as browsers do. A reference that names nothing, or a number
// that is no character, stays as written. Only for showing a title: cuts that are posted back keep
// their references.
QString DecodeCharacterReferences(const QString& text);

} // namespace tolvam
