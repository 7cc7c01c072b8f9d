#include "core/PackedRow.h"

#include "core/TextArena.h"

#include <QLatin1StringView>
#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace tolvam {
namespace {

bool AllLatin1(const TransactionRow& row) {
    for (int column = 0; column < kTransactionColumnCount; ++column) {
        const QString& text = row.Column(column);
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; }))
            return false;
    }
    return true;
}

} // namespace

PackedRow::PackedRow(const TransactionRow& row, TextArena& arena) {
    Layout layout{};
    qsizetype characters = 0;
    for (int column = 0; column < kTransactionColumnCount; ++column) {
        characters += row.Column(column).size();
        // Never so: a page is 32 MiB at most.
        if (characters > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("a transaction's texts are too long to list");
        layout.ends[column] = static_cast<std::uint32_t>(characters);
    }
    if (characters == 0)
        return;
    layout.wide = !AllLatin1(row);
    const std::size_t size = static_cast<std::size_t>(characters) * (layout.wide ? sizeof(char16_t) : 1);
    char* block = arena.Allocate(sizeof(Layout) + size);
    std::memcpy(block, &layout, sizeof(Layout));
    block_ = block;
    char* next = block + sizeof(Layout);
    for (int column = 0; column < kTransactionColumnCount; ++column) {
        const QString& text = row.Column(column);
        if (layout.wide) {
            std::memcpy(next, text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
            next += text.size() * qsizetype(sizeof(char16_t));
        } else {
            for (const QChar c : text)
                *next++ = static_cast<char>(c.unicode());
        }
    }
}

PackedRow::Layout PackedRow::LayoutOf() const {
    Layout layout{};
    if (block_)
        std::memcpy(&layout, block_, sizeof(Layout));
    return layout;
}

PackedRow::Span PackedRow::SpanOf(int column) const {
    if (column < 0 || column >= kTransactionColumnCount || !block_)
        return {nullptr, 0, false};
    const Layout layout = LayoutOf();
    const std::uint32_t start = column == 0 ? 0 : layout.ends[column - 1];
    const std::size_t unit = layout.wide ? sizeof(char16_t) : 1;
    return {block_ + sizeof(Layout) + start * unit, qsizetype(layout.ends[column] - start), layout.wide};
}

QString PackedRow::Text(int column) const {
    const Span span = SpanOf(column);
    if (!span.wide)
        return QLatin1StringView(span.first, span.length);
    QString text(span.length, Qt::Uninitialized);
    std::memcpy(text.data(), span.first, static_cast<std::size_t>(span.length) * sizeof(char16_t));
    return text;
}

bool PackedRow::TextIs(int column, QStringView text) const {
    const Span span = SpanOf(column);
    if (span.length != text.size())
        return false;
    if (span.length == 0)
        return true;
    if (!span.wide)
        return text.compare(QLatin1StringView(span.first, span.length)) == 0;
    return std::memcmp(span.first, text.utf16(), static_cast<std::size_t>(span.length) * sizeof(char16_t)) ==
           0;
}

TransactionRow PackedRow::Unpacked() const {
    TransactionRow row;
    for (int column = 0; column < kTransactionColumnCount; ++column)
        row.Column(column) = Text(column);
    return row;
}

} // namespace tolvam
