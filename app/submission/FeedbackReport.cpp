#include "submission/FeedbackReport.h"

#include "submission/SubmissionTexts.h"

namespace tolvam {

QString ReportBlock(const QString& userId, const QString& comment, bool left) {
    using namespace SubmissionTexts;
    return userId + (left ? kHasBeenLeft : kCouldNotBeLeft) + kReportLineEnd + comment + kReportLineEnd +
           kReportRule + kReportLineEnd;
}

QString SummaryLine(int left, int notLeft, std::optional<int> notAttempted) {
    using namespace SubmissionTexts;
    return notAttempted ? kSummaryStopped.arg(left).arg(notLeft).arg(*notAttempted)
                        : kSummary.arg(left).arg(notLeft);
}

QString SkippedBlock(const QString& userId, const QString& date, const QString& earlierComment) {
    using namespace SubmissionTexts;
    return userId + kSkippedLeftBefore.arg(date) + kReportLineEnd + earlierComment + kReportLineEnd +
           kReportRule + kReportLineEnd;
}

} // namespace tolvam
