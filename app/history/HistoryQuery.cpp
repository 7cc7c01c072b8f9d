/*
 * Builds the SQL of the history's statements together with the values for their placeholders; it
 * runs nothing itself. Callers bind by position, so values are appended in the order in which
 * their question marks appear in the text. A search goes either through the trigram index or
 * through LIKE on the rows. Before asking for the index, the caller has to bring it up to date
 * with SearchIndexBehindSql and CatchUpSearchIndexSql, or newer rows would be missed.
 */
#include "history/HistoryQuery.h"

#include "history/FeedbackAttempt.h"

#include <QStringList>
#include <array>

namespace tolvam {
namespace {

// The column names, in HistoryColumn order; the only names a statement is built from.
constexpr std::array<const char*, kHistoryColumnCount> kColumnNames = {
    "time",  "user_id", "partner", "item_number", "transaction_id",
    "title", "comment", "outcome", "failure_text"};

QString ColumnName(HistoryColumn column) {
    // An out-of-range value falls back to "time", so the array is not overrun and the SQL still
    // names a real column.
    const auto index = static_cast<std::size_t>(column);
    return QLatin1String(index < kColumnNames.size() ? kColumnNames[index] : kColumnNames[0]);
}

// The columns in HistoryColumn order, each after the prefix ("a." for the table named "a").
QString ColumnList(const QString& prefix) {
    // ReadAttempt picks values by column number, so this order has to stay that of HistoryColumn.
    // An empty prefix gives the bare names that INSERT needs.
    QStringList names;
    for (const char* name : kColumnNames)
        names << prefix + QLatin1String(name);
    return names.join(QStringLiteral(", "));
}

// The trigram index answers a search of three characters or more; a shorter one is read from the rows.
constexpr int kIndexedSearchLength = 3;

// " FROM ... WHERE ..." for the filter, its values appended to values. The table is "a"; with the
// search index, its matches ("s") drive the statement in the order of their row ids.
QString FromWhere(const HistoryFilter& filter, bool searchIndex, QVariantList& values) {
    QString from = QStringLiteral(" FROM attempts a");
    QStringList conditions;
    if (searchIndex && UsesSearchIndex(filter)) {
        from = QStringLiteral(" FROM attempts_search s JOIN attempts a ON a.id = s.rowid");
        conditions << QStringLiteral("attempts_search MATCH ?");
        values << SearchPhrase(filter.search);
    } else if (!filter.search.isEmpty()) {
        QStringList matches;
        const QString pattern = ContainsPattern(filter.search);
        // The same four columns that CatchUpSearchIndexSql copies into the index, so both ways
        // search the same fields. The pattern is bound once for each of them.
        for (HistoryColumn column : {HistoryColumn::Partner, HistoryColumn::ItemNumber, HistoryColumn::Title,
                                     HistoryColumn::Comment}) {
            matches << QStringLiteral("a.") + ColumnName(column) + QStringLiteral(" LIKE ? ESCAPE '\\'");
            values << pattern;
        }
        conditions << QLatin1Char('(') + matches.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    // Comparing text works because stored times are UTC and of fixed width; the bound itself is
    // included. This value follows the search values, as its placeholder does.
    if (filter.since.isValid()) {
        conditions << QStringLiteral("a.time >= ?");
        values << HistoryTimeText(filter.since);
    }
    return conditions.isEmpty() ? from
                                : from + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

} // namespace

// Quoting makes the search one literal phrase, so words such as OR or a star lose their meaning as
// operators. Inner quotes are doubled: say "hi" becomes "say ""hi""".
QString SearchPhrase(const QString& text) {
    QString phrase = text;
    phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + phrase + QLatin1Char('"');
}

// Wildcards typed by the user are escaped to match themselves: 50%_a becomes %50\%\_a%. The
// backslash works only with the ESCAPE clause in FromWhere.
QString ContainsPattern(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('%');
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    escaped += QLatin1Char('%');
    return escaped;
}

bool UsesSearchIndex(const HistoryFilter& filter) {
    // Counts code points, not UTF-16 units: two emoji take four QChars but are two characters, too
    // short for a trigram.
    return filter.search.toUcs4().size() >= kIndexedSearchLength;
}

BoundStatement SelectAttempts(const HistoryFilter& filter, bool searchIndex) {
    BoundStatement statement;
    const QString direction =
        filter.order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    // Has to be the same test as in FromWhere, since the name "s" exists in the statement only
    // when the index drives it.
    const bool indexed = searchIndex && UsesSearchIndex(filter);
    statement.sql = QStringLiteral("SELECT ") + ColumnList(QStringLiteral("a.")) +
                    FromWhere(filter, searchIndex, statement.values) + QStringLiteral(" ORDER BY ");
    // Rows with equal values in the sort column are then ordered by row id in the same direction,
    // which keeps their order definite.
    if (filter.sortColumn)
        statement.sql +=
            QStringLiteral("a.") + ColumnName(*filter.sortColumn) + direction + QStringLiteral(", ");
    // The same order by either name; the index's name lets it hand its matches over in that order.
    statement.sql += (indexed ? QStringLiteral("s.rowid") : QStringLiteral("a.id")) + direction;
    // A negative limit means no limit, while 0 selects nothing. Its value comes last, after those
    // FromWhere appended.
    if (filter.limit >= 0) {
        statement.sql += QStringLiteral(" LIMIT ?");
        statement.values << filter.limit;
    }
    return statement;
}

BoundStatement CountAttempts(const HistoryFilter& filter, bool searchIndex) {
    BoundStatement statement;
    // The index holds no times, so a filter with a start time needs the join from FromWhere.
    if (searchIndex && UsesSearchIndex(filter) && !filter.since.isValid()) {
        // The index alone knows how many rows hold the text.
        statement.sql = QStringLiteral("SELECT count(*) FROM attempts_search WHERE attempts_search MATCH ?");
        statement.values << SearchPhrase(filter.search);
        return statement;
    }
    statement.sql = QStringLiteral("SELECT count(*)") + FromWhere(filter, searchIndex, statement.values);
    return statement;
}

// Partner, title, comment and failure are not compared, so a row differing only in those counts as
// the same attempt.
BoundStatement SelectSameAttempt(const FeedbackAttempt& attempt) {
    return {
        QStringLiteral("SELECT 1 FROM attempts WHERE user_id = ? AND item_number = ? AND transaction_id = ? "
                       "AND outcome = ? AND time = ? LIMIT 1"),
        {attempt.userId, attempt.itemNumber, attempt.transactionId, OutcomeText(attempt.outcome),
         HistoryTimeText(attempt.time)}};
}

BoundStatement SelectLatestLeft(const QString& userId, const QString& itemNumber,
                                const QString& transactionId) {
    // LeftBefore prepares this text once with empty arguments and later binds only the values, so
    // the SQL must not vary with them. Of two rows with the same time, the higher id wins.
    return {QStringLiteral("SELECT time, comment FROM attempts WHERE user_id = ? AND item_number = ? AND "
                           "transaction_id = ? AND outcome = ? ORDER BY time DESC, id DESC LIMIT 1"),
            {userId, itemNumber, transactionId, OutcomeText(FeedbackOutcome::Left)}};
}

QString SearchIndexBehindSql() {
    // With a highest id of 10 and indexed_through at 7 this yields true. An empty table counts as
    // 0 instead of NULL.
    return QStringLiteral("SELECT (SELECT coalesce(max(id), 0) FROM attempts) > "
                          "(SELECT indexed_through FROM search_progress)");
}

QStringList CatchUpSearchIndexSql() {
    // The order matters: with indexed_through at 7 and ids up to 10, the INSERT takes rows 8 to
    // 10, and only then does the mark move to 10. Moved first, it would leave nothing to copy.
    // SearchIndexReady runs both in one transaction, so a failure undoes them together.
    return {QStringLiteral("INSERT INTO attempts_search (rowid, partner, item_number, title, comment) "
                           "SELECT id, partner, item_number, title, comment FROM attempts "
                           "WHERE id > (SELECT indexed_through FROM search_progress)"),
            QStringLiteral(
                "UPDATE search_progress SET indexed_through = (SELECT coalesce(max(id), 0) FROM attempts)")};
}

QString InsertAttemptSql() {
    // One placeholder for each of the nine names in kColumnNames; Write binds its values in that
    // order, so a new column has to be added in all three places.
    return QStringLiteral("INSERT INTO attempts (") + ColumnList(QString()) +
           QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

} // namespace tolvam
