#pragma once

#include <QString>

namespace tolvam {

struct FeedbackCounts;

// How one row of a run ended, as its report block says it.
enum class BlockKind { Left, NotLeft, AlreadyLeft };

// One transaction's block of the results report: the partner's user id and " has been left:" (or
// " could not be left:", or " already left; the site refused it again:"), the comment with its
// spaces, and 26 asterisks, each line ended by CR LF. A row not left that was never sent, for its
// comment, says why: " could not be left (too long for this transaction: 93 of 80 characters):".
QString ReportBlock(const QString& userId, const QString& comment, BlockKind kind,
                    const QString& notSentBecause = {});
// The block of a row skipped because it was left before: " skipped, left before on DATE:", then the
// comment it was left with.
QString SkippedBlock(const QString& userId, const QString& date, const QString& earlierComment);

// The block of a row whose partner is on the never list: " skipped: on your never list", then the
// asterisks.
QString NeverListedBlock(const QString& userId);

// The summary above the report: "7 left, 1 could not be left.", with the parts that apply after it:
// "2 refused as already left", "3 skipped as left before", "1 skipped (never list)", and for a run that
// stopped early "72 not attempted".
QString SummaryLine(const FeedbackCounts& counts);

} // namespace tolvam
