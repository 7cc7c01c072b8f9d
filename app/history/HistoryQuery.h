#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <optional>

namespace tolvam {

struct FeedbackAttempt;

// The columns of a history row, in the order every query returns them.
enum class HistoryColumn {
    Time,
    UserId,
    Partner,
    ItemNumber,
    TransactionId,
    Title,
    Comment,
    Outcome,
    FailureText
};
inline constexpr int kHistoryColumnCount = 9;

// Which rows, in which order: the command line's "since DATE", the window's search box and its sort.
struct HistoryFilter {
    QDateTime since; // invalid: from the first row
    QString search;  // rows whose partner, item number, title or comment contain it, letters in
                     // either case (from three characters on in every script, below that ASCII
                     // letters only); empty: every row
    // None: the order the rows were written in, which is the order the posts ended (newest first
    // when descending). It is also the order the search index gives, so that the first rows of a
    // search come at once however many rows it finds; a column sorts every row found.
    std::optional<HistoryColumn> sortColumn;
    Qt::SortOrder order = Qt::DescendingOrder;
    int limit = -1; // negative: no limit
};

// A statement whose every outside value travels as a bound parameter, in order.
struct BoundStatement {
    QString sql;
    QVariantList values;
};

// Whether the filter's search goes through the search index (three characters or more); a shorter
// one reads the rows.
bool UsesSearchIndex(const HistoryFilter& filter);

// The rows a filter selects, columns in HistoryColumn order. Equal keys keep the order of writing.
// Without searchIndex, a search reads every row (when the index could not be brought up to date).
BoundStatement SelectAttempts(const HistoryFilter& filter, bool searchIndex = true);
// How many rows the filter selects (its sort and limit aside).
BoundStatement CountAttempts(const HistoryFilter& filter, bool searchIndex = true);

// The search index takes in rows when a search needs them: whether rows are missing from it (one
// row, one column, 1 or 0), and the statements, run in one write transaction, that add them.
QString SearchIndexBehindSql();
QStringList CatchUpSearchIndexSql();
// The latest "left" row of one user, item and transaction: its time and comment.
// Whether the history holds this very attempt already: the same time, user, item, transaction and
// outcome (rows kept aside and written in later may have been committed once already).
BoundStatement SelectSameAttempt(const FeedbackAttempt& attempt);
BoundStatement SelectLatestLeft(const QString& userId, const QString& itemNumber,
                                const QString& transactionId);
// One new row; values in HistoryColumn order.
QString InsertAttemptSql();

// The search text as a search-index phrase: the text itself, quotes doubled; with the trigram index
// it finds every row holding the text anywhere in one of the searched columns.
QString SearchPhrase(const QString& text);
// The search text as a LIKE pattern that matches it anywhere, its wildcards taken literally
// (escape character '\').
QString ContainsPattern(const QString& text);

} // namespace tolvam
