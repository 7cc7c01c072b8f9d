/*
 * Turns a finished run's RunEnd into the notification's summary, body and urgency. SummaryOf picks
 * the headline, and NoticeOf adds a body line for each field that has something to tell.
 */
#include "cli/RunNotice.h"

#include "cli/NotifyTexts.h"
#include "core/AppInfo.h"

namespace tolvam::cli {

using namespace NotifyTexts;

namespace {

// Exit code 130 without ranToEnd reads as stopped, 4 as failed. With ranToEnd set the counts are
// told even when the exit code is not 0, as when some posts failed.
QString SummaryOf(const RunEnd& end) {
    // A run that ended early with nothing wrong (nothing to post, a dry run) tells its counts.
    if (!end.ranToEnd && end.exitCode != 0)
        return end.exitCode > 128 ? kStoppedSummary.arg(end.exitCode) : kFailedSummary.arg(end.exitCode);
    if (end.kind == RunEnd::Kind::List)
        return kListedSummary.arg(end.listed);
    const int notLeft = end.counts.notLeft;
    return notLeft > 0 ? kLeftAndNotLeftSummary.arg(end.counts.left).arg(notLeft)
                       : kLeftSummary.arg(end.counts.left);
}

} // namespace

RunNotice NoticeOf(const RunEnd& end) {
    RunNotice notice;
    notice.summary = QString::fromLatin1(kProductName) + QStringLiteral(": ") + SummaryOf(end);
    QStringList body;
    if (!end.listingEnd.isEmpty())
        body << end.listingEnd;
    if (!end.notLeft.isEmpty())
        body << kNotLeftLine.arg(end.notLeft.join(QStringLiteral(", ")));
    if (!end.reportPath.isEmpty())
        body << kReportLine.arg(end.reportPath);
    else if (end.exitCode != 0)
        body << kJournalLine.Text();
    if (end.kind == RunEnd::Kind::Leave)
        body << kHistoryLine.Text();
    notice.body = body.join(QLatin1Char('\n'));
    // Follows the exit code alone, so a list cut short (5) is critical although its summary is a
    // plain count.
    notice.critical = end.exitCode != 0;
    return notice;
}

} // namespace tolvam::cli
