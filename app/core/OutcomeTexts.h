#pragma once

#include <QString>

// The words for how a feedback post, or a row of a run, ended: one set for the report, the results
// window's summary, the history, and the command line's lines and JSON.
namespace tolvam::OutcomeTexts {

inline const QString kLeft = QStringLiteral("left");
inline const QString kCouldNotBeLeft = QStringLiteral("could not be left");
// The site refused the post because the session had ended ("not valid").
inline const QString kRefusedBySite = QStringLiteral("refused by the site");
// A row left before (or since the retrieval) posted again, and the site refused the repeat.
inline const QString kAlreadyLeft = QStringLiteral("already left; the site refused it again");
// The same rows in the summary.
inline const QString kRefusedAsAlreadyLeft = QStringLiteral("refused as already left");
// A row left before that a run did not post again.
inline const QString kSkippedLeftBefore = QStringLiteral("skipped as left before");
// Rows a stopped run did not reach.
inline const QString kNotAttempted = QStringLiteral("not attempted");
// A row a dry run would post.
inline const QString kDryRun = QStringLiteral("dry run");

} // namespace tolvam::OutcomeTexts
