#include "submission/FeedbackReport.h"

#include "core/OperationHost.h"
#include "submission/CommentTexts.h"
#include "submission/SubmissionTexts.h"

namespace tolvam {

using namespace SubmissionTexts;

QString ReportBlock(const QString& userId, const QString& comment, BlockKind kind,
                    const QString& notSentBecause) {
    const UiText& said = kind == BlockKind::Left      ? kHasBeenLeft
                         : kind == BlockKind::NotLeft ? kCouldNotBeLeft
                                                      : kAlreadyLeftBlock;
    const QString first = kind == BlockKind::NotLeft && !notSentBecause.isEmpty()
                              ? CommentTexts::kNotSentBlock.arg(notSentBecause)
                              : said.Text();
    return userId + first + kReportLineEnd + comment + kReportLineEnd + kReportRule + kReportLineEnd;
}

// The date fills only the fixed text, since arg binds before +, so a "%1" in a user id or comment
// stays as it is.
QString SkippedBlock(const QString& userId, const QString& date, const QString& earlierComment) {
    return userId + kSkippedLeftBefore.arg(date) + kReportLineEnd + earlierComment + kReportLineEnd +
           kReportRule + kReportLineEnd;
}

QString NeverListedBlock(const QString& userId) {
    return userId + kSkippedNeverListed.Text() + kReportLineEnd + kReportRule + kReportLineEnd;
}

QString SummaryLine(const FeedbackCounts& counts) {
    QStringList parts = {kSummaryLeft.arg(counts.left), kSummaryNotLeft.arg(counts.notLeft)};
    if (counts.alreadyLeft > 0)
        parts << kSummaryAlreadyLeft.arg(counts.alreadyLeft);
    if (counts.skipped > 0)
        parts << kSummarySkipped.arg(counts.skipped);
    if (counts.neverListed > 0)
        parts << kSummaryNeverListed.arg(counts.neverListed);
    if (counts.notAttempted)
        parts << kSummaryNotAttempted.arg(*counts.notAttempted);
    if (counts.beyondLimit > 0)
        parts << kSummaryBeyondLimit.arg(counts.beyondLimit);
    return parts.join(kSummarySeparator) + kSummaryEnd;
}

} // namespace tolvam
