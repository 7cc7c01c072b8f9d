#include "submission/CommentPlaceholders.h"

#include "core/TransactionRow.h"
#include "submission/CommentTexts.h"

namespace tolvam {
namespace {

using namespace CommentTexts;

constexpr QChar kOpen = QLatin1Char('{');
constexpr QChar kClose = QLatin1Char('}');

bool IsName(const QString& name) {
    return name == kPartner || name == kTitle || name == kItem;
}

// Reads the comment once: the text between placeholders goes to `text` with each doubled brace halved,
// each placeholder's name to `name`. Returns the first wrong piece, or none.
template <typename Text, typename Name>
PlaceholderProblem Read(const QString& comment, Text text, Name name) {
    const qsizetype size = comment.size();
    qsizetype i = 0;
    while (i < size) {
        qsizetype brace = i;
        while (brace < size && comment[brace] != kOpen && comment[brace] != kClose)
            ++brace;
        text(QStringView(comment).mid(i, brace - i));
        if (brace == size)
            break;
        const QChar found = comment[brace];
        if (brace + 1 < size && comment[brace + 1] == found) { // "{{" or "}}"
            text(QStringView(comment).mid(brace, 1));
            i = brace + 2;
            continue;
        }
        if (found == kClose)
            return {QString(kClose), Words(kLoneClosing)};
        const qsizetype close = comment.indexOf(kClose, brace + 1);
        const qsizetype reopened = comment.indexOf(kOpen, brace + 1);
        if (close < 0 || (reopened >= 0 && reopened < close))
            return {QString(kOpen), Words(kLoneOpening)};
        const QString key = comment.mid(brace + 1, close - brace - 1);
        if (!IsName(key)) {
            const QString piece = comment.mid(brace, close - brace + 1);
            return {piece, Words(kUnknownPlaceholder, {Words::Plain(piece)})};
        }
        name(key);
        i = close + 1;
    }
    return {};
}

const QString& ValueOf(const QString& name, const TransactionRow& transaction) {
    return name == kPartner ? transaction.userId
           : name == kTitle ? transaction.title
                            : transaction.itemNumber;
}

} // namespace

PlaceholderProblem CheckPlaceholders(const QString& comment) {
    if (!HasBraces(comment))
        return {};
    return Read(
        comment, [](QStringView) {}, [](const QString&) {});
}

QString FillComment(const QString& comment, const TransactionRow& transaction) {
    if (!HasBraces(comment))
        return comment;
    QString filled;
    filled.reserve(comment.size());
    const PlaceholderProblem problem = Read(
        comment, [&](QStringView text) { filled += text; },
        [&](const QString& name) { filled += ValueOf(name, transaction); });
    return problem.IsEmpty() ? filled : comment;
}

CommentShape ShapeOf(const QString& comment) {
    CommentShape shape;
    QString text;
    const PlaceholderProblem problem = Read(
        comment, [&](QStringView piece) { text += piece; },
        [&](const QString& name) {
            ++(name == kPartner ? shape.partners : name == kTitle ? shape.titles : shape.items);
        });
    if (!problem.IsEmpty())
        return {comment, 0, 0, 0};
    shape.text = text;
    return shape;
}

QString WrongListEntries(const QString& path, const QStringList& comments) {
    QStringList lines;
    for (const QString& comment : comments)
        if (const PlaceholderProblem braces = CheckPlaceholders(comment); !braces.IsEmpty())
            lines << kListEntryLine.arg(comment, braces.words.Text());
    if (lines.isEmpty())
        return QString();
    return kListEntriesNotDrawn.arg(path, lines.join(QLatin1Char('\n')));
}

bool HasBraces(const QString& comment) {
    return comment.contains(kOpen) || comment.contains(kClose);
}

} // namespace tolvam
