#pragma once

#include "core/TransactionRow.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace tolvam {

class TextArena;

// A TransactionRow's six texts in one block, for a list that holds thousands of them: the end of each
// text, then their characters one after another, a byte each when every character of the row is
// Latin-1 (as a site's texts mostly are), else UTF-16 as QString holds them. Six QStrings take an
// allocation each, with a header and room to spare; this takes a quarter of that from an arena, and
// reads its block for as long as the arena keeps it. Every text reads back exactly as packed.
class PackedRow {
public:
    PackedRow() = default; // six empty texts
    PackedRow(const TransactionRow& row, TextArena& arena);

    TransactionRow Unpacked() const;
    // The text of one column, by TransactionColumn; a column outside them reads as empty.
    QString Text(int column) const;
    // Whether a column's text is `text`, without unpacking it.
    bool TextIs(int column, QStringView text) const;
    // Where the row's block starts in the arena; none for six empty texts.
    const char* Block() const { return block_; }

private:
    struct Layout {
        std::uint32_t ends[kTransactionColumnCount]; // in characters, from the first
        bool wide;                                   // two bytes a character
    };
    struct Span {
        const char* first;
        qsizetype length; // in characters
        bool wide;
    };
    // Read from the block's start; no block is six empty texts.
    Layout LayoutOf() const;
    Span SpanOf(int column) const;

    const char* block_ = nullptr;
};

} // namespace tolvam
