/*
 * Turns the results of a feedback run into text: one block per row, which LeaveFeedback appends to
 * its report, and a summary line made from the run's counts. The functions keep no state.
 */
#include "submission/FeedbackReport.h"

#include "core/OperationHost.h"
#include "core/OutcomeTexts.h"
#include "submission/SubmissionTexts.h"

namespace tolvam {

using namespace SubmissionTexts;

QString ReportBlock(const QString& userId, const QString& comment, BlockKind kind) {
    const QString& said = kind == BlockKind::Left      ? kHasBeenLeft
                          : kind == BlockKind::NotLeft ? kCouldNotBeLeft
                                                       : kAlreadyLeftBlock;
    return userId + said + kReportLineEnd + comment + kReportLineEnd + kReportRule + kReportLineEnd;
}

// The date fills only the fixed text, since arg binds before +, so a "%1" in a user id or comment
// stays as it is.
QString SkippedBlock(const QString& userId, const QString& date, const QString& earlierComment) {
    return userId + kSkippedLeftBefore.arg(date) + kReportLineEnd + earlierComment + kReportLineEnd +
           kReportRule + kReportLineEnd;
}

// The first two parts appear even at zero: an empty count gives "0 left, 0 could not be left."
QString SummaryLine(const FeedbackCounts& counts) {
    namespace words = OutcomeTexts;
    const auto part = [](int count, const QString& said) { return kSummaryPart.arg(count).arg(said); };
    QStringList parts = {part(counts.left, words::kLeft), part(counts.notLeft, words::kCouldNotBeLeft)};
    if (counts.alreadyLeft > 0)
        parts << part(counts.alreadyLeft, words::kRefusedAsAlreadyLeft);
    if (counts.skipped > 0)
        parts << part(counts.skipped, words::kSkippedLeftBefore);
    // Tests whether a number is set, not its size: a run refused at its last row still says "0 not
    // attempted".
    if (counts.notAttempted)
        parts << part(*counts.notAttempted, words::kNotAttempted);
    return parts.join(kSummarySeparator) + kSummaryEnd;
}

} // namespace tolvam
