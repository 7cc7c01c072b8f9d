#pragma once

#include "core/OperationEnd.h"

namespace tolvam {

struct OperationContext;
class TransactionList;

// Which rows a feedback run posts: the index of the clicked "Leave Feedback" button, or the rows a
// run has not left yet (the grid's context menu).
enum FeedbackRange : int { kForAllListed = 0, kForSelected = 1, kForNotYetLeft = 2 };

// Leaves positive feedback for every listed transaction or for the selected one: one form post at a
// time, the comment fixed (the host's fixed text) or drawn from the comment list, then the report in a fresh
// results window. A post that fails goes to the error report for "cmdLeaveFeedback"; when the user resumes,
// its block says it could not be left and the run goes on with the next row. A row with a comment
// of its own gets that comment instead of the chosen one. A stop request ends the run before the next
// post; the report then says how far it went. A post whose answer says "not valid" was refused by the
// site (its session has ended): it could not be left, and the run stops there as after a stop request.
//
// "For All Listed" and the rows not yet left first ask once about the rows left already (LeftAlready,
// which for the latter are the rows the history marks): Yes posts them again, No
// skips them (their blocks say when they were left and with what), Cancel posts nothing. A repeat the
// site refuses with a 4xx answer is no failure: the row stays left and its block says the site refused
// it again.
// Rows whose partner is on the never list ("never.txt", read afresh at the click) are skipped by
// both, each with a block of its own; "For Selected" on one asks first (No posts nothing). A never list
// that cannot be read gives a message, and nothing is posted.
// Nobody signed in, nothing is posted: one box says so. Rows listed for another user id than the one
// signed in (their pass token is that sign-in's) are never posted: a box asks for Get Feedback first.
// It ends Completed when every row was attempted (or skipped), StoppedBy... when a stop request ended
// it, NotSignedIn when nobody is signed in or the site refused a post, and StoppedByUser when it
// posted nothing (a message, the question cancelled).
OperationEnd LeaveFeedback(OperationContext& op, int range);

// Whether the row's transaction has feedback from this user already: left before this retrieval (the
// history says so) or by a run since.
bool LeftAlready(const TransactionList& list, int row);

} // namespace tolvam
