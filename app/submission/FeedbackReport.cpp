#include "submission/FeedbackReport.h"

#include "submission/SubmissionTexts.h"

namespace tolvam {

QString ReportBlock(const QString& userId, const QString& comment, bool left) {
    using namespace SubmissionTexts;
    return userId + (left ? kHasBeenLeft : kCouldNotBeLeft) + kReportLineEnd + comment + kReportLineEnd +
           kReportRule + kReportLineEnd;
}

} // namespace tolvam
