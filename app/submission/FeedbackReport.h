#pragma once

#include <QString>
#include <optional>

namespace tolvam {

// One transaction's block of the results report: the partner's user id and " has been left:" (or
// " could not be left:"), the comment with its spaces, and 26 asterisks, each line ended by CR LF.
QString ReportBlock(const QString& userId, const QString& comment, bool left);
// The block of a row skipped because it was left before: " skipped, left before on DATE:", then the
// comment it was left with.
QString SkippedBlock(const QString& userId, const QString& date, const QString& earlierComment);

// The summary above the report: "7 left, 1 could not be left.", and for a run that stopped early
// "8 left, 0 could not be left, 72 not attempted.".
QString SummaryLine(int left, int notLeft, std::optional<int> notAttempted);

} // namespace tolvam
