#pragma once

#include "core/UiText.h"

// The words for how a feedback post, or a row of a run, ended: one set for the report, the history,
// and the command line's lines and JSON. Files and JSON keep the English words (Source()); a person
// reads them translated. The results window's summary has its own texts: a translation needs the count
// and the words together.
namespace tolvam::OutcomeTexts {

inline constexpr UiText kLeft = TOLVAM_TEXT("Outcome", "left");
inline constexpr UiText kCouldNotBeLeft = TOLVAM_TEXT("Outcome", "could not be left");
// The site refused the post because the session had ended ("not valid").
inline constexpr UiText kRefusedBySite = TOLVAM_TEXT("Outcome", "refused by the site");
// A row left before (or since the retrieval) posted again, and the site refused the repeat.
inline constexpr UiText kAlreadyLeft = TOLVAM_TEXT("Outcome", "already left; the site refused it again");
// A row left before that a run did not post again.
inline constexpr UiText kSkippedLeftBefore = TOLVAM_TEXT("Outcome", "skipped as left before");
// A row whose partner is on the never list, which a run does not post.
inline constexpr UiText kSkippedNeverList = TOLVAM_TEXT("Outcome", "skipped: never list");
// A row a dry run would post.
inline constexpr UiText kDryRun = TOLVAM_TEXT("Outcome", "dry run");

} // namespace tolvam::OutcomeTexts
