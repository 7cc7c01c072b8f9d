#pragma once

#include "core/Words.h"

#include <QString>
#include <QStringList>

namespace tolvam {

struct TransactionRow;

// A comment's placeholders: {partner}, {title} and {item} stand for the transaction's partner (user
// id), item title and item number; {{ and }} write one brace. Every other brace is wrong: a name in
// braces that is none of the three (names are exact: "{Partner}" is none), a "{" with no "}" after
// it, a "}" that closes nothing. A wrong comment is refused where it is typed, never posted as
// written: feedback cannot be taken back, and "Thanks {partner" is a typing slip, not a text.

// What is wrong with a comment's braces: the first wrong piece as typed ("{naem}", "{" or "}") and
// the words that say so; no piece when the comment is sound.
struct PlaceholderProblem {
    QString piece;
    Words words;

    bool IsEmpty() const { return piece.isEmpty(); }
};

PlaceholderProblem CheckPlaceholders(const QString& comment);

// The comment for one transaction: each placeholder replaced by the transaction's text exactly as
// listed, each doubled brace by one brace. A comment whose braces are wrong comes back as written.
QString FillComment(const QString& comment, const TransactionRow& transaction);

// The warning for the entries of a comment list (read from `path`) whose braces are wrong, which are
// never drawn: each entry with what is wrong with it. Empty when every entry is sound.
QString WrongListEntries(const QString& path, const QStringList& comments);

// A comment apart from its transactions: its text without the placeholders (doubled braces halved)
// and how often each placeholder stands in it, so that its length for many transactions is counted
// without filling it for each. A comment whose braces are wrong is all text.
struct CommentShape {
    QString text;
    int partners = 0;
    int titles = 0;
    int items = 0;
};
CommentShape ShapeOf(const QString& comment);

// Whether the comment holds a brace at all, that is, whether filling can change it.
bool HasBraces(const QString& comment);

} // namespace tolvam
