// The statements the history runs: outside text only ever as bound values.
#include "history/HistoryQuery.h"

#include <gtest/gtest.h>

namespace tolvam {
namespace {

// Checks the SQL text and bound values that the statement builders produce, without opening a
// database. Search text becomes either a LIKE pattern (ContainsPattern) or a quoted MATCH phrase
// (SearchPhrase), chosen by its length, and travels in a BoundStatement whose values fill the
// question marks of its sql. The checks compare fragments and endings of the SQL, so the aliases a
// and s are part of what is expected.
TEST(HistoryQuery, ContainsPatternTakesWildcardsLiterally) {
    // The outer % signs allow a match anywhere; inside, %, _ and the backslash itself each get a
    // backslash. So 100% becomes %100\%%, where only the first and last % are wildcards.
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"alice", "%alice%"}, {"100%", "%100\\%%"}, {"a_b", "%a\\_b%"}, {"c:\\x", "%c:\\\\x%"}, {"", "%%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContainsPattern(QLatin1String(c.text)), QLatin1String(c.pattern)) << c.text;
}

TEST(HistoryQuery, SearchPhraseQuotesTheWholeText) {
    EXPECT_EQ(SearchPhrase(QStringLiteral("blue vase")), QStringLiteral("\"blue vase\""));
    // Inside a quoted phrase OR and * lose their meaning as operators. A quote in the text is
    // doubled so that it does not end the phrase early.
    EXPECT_EQ(SearchPhrase(QStringLiteral("say \"hi\" OR x*")), QStringLiteral("\"say \"\"hi\"\" OR x*\""));
}

TEST(HistoryQuery, ShortSearchesReadTheRowsLongerOnesTheIndex) {
    HistoryFilter filter;
    // "%_" counts as two characters: the length is that of the text, not of its longer escaped
    // pattern.
    for (const char* text : {"a", "ab", "%_"}) {
        filter.search = QLatin1String(text);
        EXPECT_TRUE(SelectAttempts(filter).sql.contains(QStringLiteral("LIKE"))) << text;
        EXPECT_FALSE(SelectAttempts(filter).sql.contains(QStringLiteral("MATCH"))) << text;
    }
    // Three characters, counted as characters: two of them outside the BMP.
    for (const QString& text : {QStringLiteral("abc"), QStringLiteral("a\U0001F600\U0001F600")}) {
        filter.search = text;
        EXPECT_TRUE(SelectAttempts(filter).sql.contains(QStringLiteral("MATCH"))) << text.toStdString();
        EXPECT_FALSE(SelectAttempts(filter).sql.contains(QStringLiteral("LIKE"))) << text.toStdString();
    }
    // Two characters but four UTF-16 units, so a decision by QString::size() would wrongly choose
    // the index.
    filter.search = QStringLiteral("\U0001F600\U0001F600");
    EXPECT_TRUE(SelectAttempts(filter).sql.contains(QStringLiteral("LIKE")));
}

TEST(HistoryQuery, OutsideTextTravelsAsBoundValuesOnly) {
    HistoryFilter filter;
    filter.search = QStringLiteral("x' OR 1=1 --");
    filter.since = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    filter.limit = 100;
    for (const BoundStatement& statement : {SelectAttempts(filter), CountAttempts(filter)}) {
        EXPECT_FALSE(statement.sql.contains(QStringLiteral("OR 1=1"))) << statement.sql.toStdString();
        EXPECT_FALSE(statement.sql.contains(QStringLiteral("2024"))) << statement.sql.toStdString();
        // A placeholder without a value, or a value without a placeholder, would make the
        // statement fail when run.
        EXPECT_EQ(statement.sql.count(QLatin1Char('?')), statement.values.size())
            << statement.sql.toStdString();
        EXPECT_TRUE(statement.values.contains(QStringLiteral("2024-05-01T00:00:00.000Z")));
        EXPECT_TRUE(statement.values.contains(QStringLiteral("\"x' OR 1=1 --\"")));
    }
    const BoundStatement latest =
        SelectLatestLeft(QStringLiteral("u'"), QStringLiteral("i'"), QStringLiteral("t'"));
    EXPECT_FALSE(latest.sql.contains(QLatin1Char('\'') + QStringLiteral("u")));
    // The order of the values must follow the placeholders: user, item, transaction, then the
    // outcome, which is bound too.
    EXPECT_EQ(latest.values, (QVariantList{QStringLiteral("u'"), QStringLiteral("i'"), QStringLiteral("t'"),
                                           QStringLiteral("left")}));
    // One placeholder per history column, so a new column has to be added to the insert as well.
    EXPECT_EQ(InsertAttemptSql().count(QLatin1Char('?')), kHistoryColumnCount);
}

TEST(HistoryQuery, OrdersByTheChosenColumnThenByOrderOfWriting) {
    HistoryFilter filter;
    EXPECT_TRUE(SelectAttempts(filter).sql.endsWith(QStringLiteral("ORDER BY a.id DESC")));
    filter.search = QStringLiteral("abc");
    EXPECT_TRUE(SelectAttempts(filter).sql.endsWith(QStringLiteral("ORDER BY s.rowid DESC")));
    // Passing false keeps the search off the index even for three characters, so the order falls
    // back to the row's own id.
    EXPECT_TRUE(SelectAttempts(filter, false).sql.endsWith(QStringLiteral("ORDER BY a.id DESC")));
    filter.sortColumn = HistoryColumn::Comment;
    filter.order = Qt::AscendingOrder;
    // The tie-breaker follows the chosen direction, so equal comments are also listed oldest
    // first.
    EXPECT_TRUE(SelectAttempts(filter).sql.endsWith(QStringLiteral("ORDER BY a.comment ASC, s.rowid ASC")));
    // A column number from outside that names no column sorts by time rather than reaching the SQL.
    filter.search.clear();
    filter.sortColumn = static_cast<HistoryColumn>(42);
    // ASC remains from the ascending order set above; only the column falls back.
    EXPECT_TRUE(SelectAttempts(filter).sql.endsWith(QStringLiteral("ORDER BY a.time ASC, a.id ASC")));
}

} // namespace
} // namespace tolvam
