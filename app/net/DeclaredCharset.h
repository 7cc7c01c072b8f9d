#pragma once

#include "core/CodePage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace tolvam {

// The charset label of a Content-Type value ("text/html; charset=utf-8"); empty when it names none.
QByteArray CharsetOfContentType(QByteArrayView contentType);
// The charset label a <meta charset> or <meta http-equiv="Content-Type" content="...; charset=...">
// names within the page's first 1024 bytes, where browsers look for it; empty when there is none.
QByteArray CharsetOfMeta(QByteArrayView page);

// The character set of an answer as a browser takes it: the header's, then the page's meta tag's, then
// `fallback`; a label no converter knows counts as none.
CodePage DeclaredCodePage(QByteArrayView contentType, QByteArrayView page, const CodePage& fallback);
// The same without a fallback: nothing when the answer declares none.
std::optional<CodePage> DeclaredCodePage(QByteArrayView contentType, QByteArrayView page);

} // namespace tolvam
