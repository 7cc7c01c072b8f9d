#pragma once

namespace tolvam {

class frmMain;

// Which rows a feedback run posts: the index of the clicked "Leave Feedback" button.
enum FeedbackRange : int { kForAllListed = 0, kForSelected = 1 };

// Leaves positive feedback for every listed transaction or for the selected one: one form post at a
// time, the comment fixed (txtFB) or drawn from the comment list, then the report in a fresh results
// window. A post that fails goes to the error report for "cmdLeaveFeedback"; when the user resumes,
// its block says it could not be left and the run goes on with the next row.
void LeaveFeedback(frmMain& main, int range);

} // namespace tolvam
