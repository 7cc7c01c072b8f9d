#include "net/DeclaredCharset.h"

#include <algorithm>
#include <optional>

namespace tolvam {
namespace {

constexpr qsizetype kMetaScanBytes = 1024;

// The value after "charset=" in `text` (case-insensitive), without quotes; empty when there is none.
QByteArray CharsetValue(QByteArrayView text) {
    const QByteArray lower = text.toByteArray().toLower();
    const qsizetype at = lower.indexOf("charset");
    if (at < 0)
        return {};
    // Skips the seven letters of "charset". In `text/html; charset="UTF-8"` the word is at 11, the
    // equals sign at 18 and the value starts at 20, after the quote; the closing quote at 25 ends
    // it, giving utf-8.
    qsizetype i = at + 7;
    while (i < lower.size() && (lower[i] == ' ' || lower[i] == '\t'))
        ++i;
    if (i >= lower.size() || lower[i] != '=')
        return {};
    ++i;
    while (i < lower.size() && (lower[i] == ' ' || lower[i] == '\t' || lower[i] == '"' || lower[i] == '\''))
        ++i;
    const qsizetype start = i;
    while (i < lower.size() && !QByteArrayView(" \t;\"'>/,").contains(lower[i]))
        ++i;
    return lower.mid(start, i - start);
}

} // namespace

QByteArray CharsetOfContentType(QByteArrayView contentType) {
    return CharsetValue(contentType);
}

QByteArray CharsetOfMeta(QByteArrayView page) {
    const QByteArray head = page.first(std::min(page.size(), kMetaScanBytes)).toByteArray().toLower();
    for (qsizetype at = head.indexOf("<meta"); at >= 0; at = head.indexOf("<meta", at + 5)) {
        const qsizetype end = head.indexOf('>', at);
        // A tag cut off by the scan limit has no closing bracket and is read to the end of the
        // head.
        QByteArray label = CharsetValue(QByteArrayView(head).sliced(at, (end < 0 ? head.size() : end) - at));
        if (!label.isEmpty())
            return label;
    }
    return {};
}

std::optional<CodePage> DeclaredCodePage(QByteArrayView contentType, QByteArrayView page) {
    for (const QByteArray& label : {CharsetOfContentType(contentType), CharsetOfMeta(page)}) {
        if (label.isEmpty())
            continue;
        // A label no converter knows counts as none, as in a browser.
        if (const std::optional<CodePage> named = CodePage::Named(label))
            return *named;
    }
    return std::nullopt;
}

CodePage DeclaredCodePage(QByteArrayView contentType, QByteArrayView page, const CodePage& fallback) {
    return DeclaredCodePage(contentType, page).value_or(fallback);
}

} // namespace tolvam
