/*
 * Measures comments in characters once their placeholders are filled from a transaction, and
 * builds the remark shown while one is typed. The limit check, the shortest length and the counter
 * all count through CommentLength, so they agree on what one character is. CommentRemark looks for
 * placeholder problems first and only then has FilledLength count.
 */
#include "submission/CommentLimit.h"

#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "submission/CommentPlaceholders.h"
#include "submission/CommentTexts.h"

#include <algorithm>
#include <limits>

namespace tolvam {

using namespace CommentTexts;

int CommentLength(const QString& comment) {
    int length = 0;
    // A surrogate pair counts once, at its high half: a letter and an emoji have size 3 but length
    // 2. A lone half still counts as one.
    for (qsizetype i = 0; i < comment.size(); ++i)
        if (!(comment[i].isLowSurrogate() && i > 0 && comment[i - 1].isHighSurrogate()))
            ++length;
    return length;
}

bool FitsLimit(const QString& comment, const TransactionRow& transaction, int limit) {
    return !PastLimit(CommentLength(FillComment(comment, transaction)), limit);
}

int ShortestFilledLength(const QStringList& comments, const TransactionRow& transaction) {
    // An empty list gives 0; otherwise the maximum would come back as a length.
    int shortest = comments.isEmpty() ? 0 : std::numeric_limits<int>::max();
    for (const QString& comment : comments)
        shortest = std::min(shortest, CommentLength(FillComment(comment, transaction)));
    return shortest;
}

Words TooLongWords(int length, int limit) {
    return Words(kTooLong, {Words::Number(length), Words::Number(limit)});
}

int FilledLength(const QString& comment, const TransactionList* list, int row) {
    if (!list || list->Count() == 0 || !HasBraces(comment))
        return CommentLength(comment);
    if (list->IsRow(row))
        return CommentLength(FillComment(comment, list->Row(row)));
    // Counted from the shape, not filled for each row: the counter is kept while rows come in.
    const CommentShape shape = ShapeOf(comment);
    const int text = CommentLength(shape.text);
    // Stays the result when every row is skipped.
    int longest = text;
    for (int each = 0; each < list->Count(); ++each) {
        if (list->RowNeverListed(each)) // a run over the list never posts for them
            continue;
        const auto filled = [&](int count, int column) {
            return count == 0 ? 0 : count * CommentLength(list->RowText(each, column));
        };
        // With 10 characters of text and two partner placeholders, a row whose user id has 6 gives
        // 10 + 2 * 6 = 22.
        const int length = text + filled(shape.partners, kColumnUserId) + filled(shape.titles, kColumnTitle) +
                           filled(shape.items, kColumnItem);
        longest = std::max(longest, length);
    }
    return longest;
}

PromptRemark CommentRemark(const QString& comment, int limit, const TransactionList* list, int row) {
    const PlaceholderProblem problem = CheckPlaceholders(comment);
    if (!problem.IsEmpty())
        return {problem.piece + kPieceMark, true, problem.words.Text()};
    if (limit <= 0 || comment.isEmpty()) // nothing typed: nothing to count yet
        return {};
    const int length = FilledLength(comment, list, row);
    // Past the limit the number left goes negative: 85 characters against 80 show -5.
    return {kCharactersLeft.arg(limit - length), PastLimit(length, limit),
            kCounterTip.arg(length).arg(limit)};
}

} // namespace tolvam
