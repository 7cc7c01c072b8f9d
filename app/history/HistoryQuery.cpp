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
    const auto index = static_cast<std::size_t>(column);
    return QLatin1String(index < kColumnNames.size() ? kColumnNames[index] : kColumnNames[0]);
}

QString ColumnList() {
    QStringList names;
    for (const char* name : kColumnNames)
        names << QLatin1String(name);
    return names.join(QStringLiteral(", "));
}

// The trigram index answers a search of three characters or more; a shorter one is read from the rows.
constexpr int kIndexedSearchLength = 3;

// How a statement uses the rows the search index finds: a listing walks the rows in its own order and
// keeps those found (the first rows come at once, whether the search finds few rows or many); a count
// looks the found rows up.
enum class IndexUse { Filter, Drive };

// " WHERE ..." for the filter's conditions, their values appended to values.
QString WhereClause(const HistoryFilter& filter, IndexUse use, QVariantList& values) {
    QStringList conditions;
    if (filter.since.isValid()) {
        conditions << QStringLiteral("time >= ?");
        values << HistoryTimeText(filter.since);
    }
    if (filter.search.toUcs4().size() >= kIndexedSearchLength) {
        // The unary + keeps the planner from driving a listing by the found rows.
        conditions << (use == IndexUse::Filter ? QStringLiteral("+id") : QStringLiteral("id")) +
                          QStringLiteral(
                              " IN (SELECT rowid FROM attempts_search WHERE attempts_search MATCH ?)");
        values << SearchPhrase(filter.search);
    } else if (!filter.search.isEmpty()) {
        QStringList matches;
        const QString pattern = ContainsPattern(filter.search);
        for (HistoryColumn column : {HistoryColumn::Partner, HistoryColumn::ItemNumber, HistoryColumn::Title,
                                     HistoryColumn::Comment}) {
            matches << ColumnName(column) + QStringLiteral(" LIKE ? ESCAPE '\\'");
            values << pattern;
        }
        conditions << QLatin1Char('(') + matches.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    return conditions.isEmpty() ? QString()
                                : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

} // namespace

QString SearchPhrase(const QString& text) {
    QString phrase = text;
    phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + phrase + QLatin1Char('"');
}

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

BoundStatement SelectAttempts(const HistoryFilter& filter) {
    BoundStatement statement;
    const QString direction =
        filter.order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    statement.sql = QStringLiteral("SELECT ") + ColumnList() + QStringLiteral(" FROM attempts") +
                    WhereClause(filter, IndexUse::Filter, statement.values) + QStringLiteral(" ORDER BY ") +
                    ColumnName(filter.sortColumn) + direction + QStringLiteral(", id") + direction;
    if (filter.limit >= 0) {
        statement.sql += QStringLiteral(" LIMIT ?");
        statement.values << filter.limit;
    }
    return statement;
}

BoundStatement CountAttempts(const HistoryFilter& filter) {
    BoundStatement statement;
    statement.sql = QStringLiteral("SELECT count(*) FROM attempts") +
                    WhereClause(filter, IndexUse::Drive, statement.values);
    return statement;
}

BoundStatement SelectLatestLeft(const QString& userId, const QString& itemNumber,
                                const QString& transactionId) {
    return {QStringLiteral("SELECT time, comment FROM attempts WHERE user_id = ? AND item_number = ? AND "
                           "transaction_id = ? AND outcome = ? ORDER BY time DESC, id DESC LIMIT 1"),
            {userId, itemNumber, transactionId, OutcomeText(FeedbackOutcome::Left)}};
}

QString InsertAttemptSql() {
    return QStringLiteral("INSERT INTO attempts (") + ColumnList() +
           QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

} // namespace tolvam
