#pragma once

#include "core/Desktop.h"
#include "core/Words.h"

#include <QString>
#include <QStringList>

namespace tolvam {

class TransactionList;
struct TransactionRow;

// The site's limit on a comment's length (site/commentLimit; 0 for none), counted as the site counts:
// the characters (Unicode code points) of the comment as posted, placeholders filled, so that "é" is
// one character whatever the charset makes of it, and a character beyond the 16-bit range is one too.

// The characters of a comment as the site counts them.
int CommentLength(const QString& comment);

// Whether `length` characters are past `limit`.
constexpr bool PastLimit(int length, int limit) {
    return limit > 0 && length > limit;
}

// Whether `comment`, filled for `transaction`, is within `limit`.
bool FitsLimit(const QString& comment, const TransactionRow& transaction, int limit);

// The fewest characters any of `comments` has filled for `transaction` (0 for no comments): a random
// draw, made among the entries that fit (DrawCommentFor), is past the limit only when this is.
int ShortestFilledLength(const QStringList& comments, const TransactionRow& transaction);

// "too long for this transaction: 93 of 80 characters".
Words TooLongWords(int length, int limit);

// The characters `comment` has filled for the transaction at `row`; with no such row, the most it has
// filled for any listed transaction a run over the list would post it for (partners on the never list
// left out); as written when none is listed or its braces are wrong.
int FilledLength(const QString& comment, const TransactionList* list, int row);

// The counter beside a comment being typed: "62 left", marked past the limit, with a tip saying what
// was counted; for wrong braces the wrong piece and "?", the words as tip. No text while nothing is
// typed, nor when there is no limit and the braces are sound.
PromptRemark CommentRemark(const QString& comment, int limit, const TransactionList* list = nullptr,
                           int row = -1);

} // namespace tolvam
