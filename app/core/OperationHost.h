#pragma once

#include "core/OperationEnd.h"
#include "core/StepRunner.h"
#include "core/TransactionList.h"
#include "core/TransactionRow.h"

#include <QString>
#include <optional>

class QWidget;

namespace tolvam {

class Desktop;

// How one feedback post ended, as its record needs it: whether it was left, whether the site refused
// it (its session had ended), and the failure when it was not left. A row left already (before the
// retrieval or since) that the site refused to take again is alreadyLeft: the post did not leave
// feedback, the row still has it.
struct PostResult {
    Outcome outcome = Outcome::NotLeft;
    bool refusedBySite = false;
    std::optional<Failure> failure;
    bool alreadyLeft = false;
};

// What a feedback run came to, for the summary above its report.
struct FeedbackCounts {
    int left = 0;
    int notLeft = 0;
    int alreadyLeft = 0;             // posted again, refused by the site as left already
    int skipped = 0;                 // left already, not posted again on the user's word
    std::optional<int> notAttempted; // only for a run that stopped early
    int beyondLimit = 0;             // rows left untouched by a run limited to a number of posts
    int neverListed = 0;             // not posted: the partner is on the never list
};

// The sign-in dialog as the sign-in sees it: shown for every sign-in, hidden on OK or Cancel, kept
// between showings until a sign-in completes.
class CredentialsDialog {
public:
    virtual ~CredentialsDialog() = default;
    // Readies the boxes: the user id last signed in with (none the first time), the known password, the
    // save box as the password implies.
    virtual void Prepare(const QString& userPassword, const QString& userId = {}) = 0;
    // Shows it and waits; false when the user cancelled.
    virtual bool Show() = 0;
    virtual QString UserId() const = 0;
    virtual QString Password() const = 0;
    // Called once the site has answered and not refused the sign-in.
    virtual void SavePasswordIfTicked() = 0;
};

// What an operation shows and asks of whoever runs it: the status line and busy indicator, the
// counter, the progress of a run, stop requests, the selection, each post's end, the results and the
// sign-in dialog. The main window is one host, the command line another. What the user chose for the
// run comes through RunInputs.
class OperationHost {
public:
    virtual ~OperationHost() = default;

    virtual Desktop& desktop() const = 0;
    // The window message boxes belong to; none without a window.
    virtual QWidget* owner() const = 0;
    // The step runner of a long operation, its reports installed for `procedure`.
    virtual StepRunner Steps(const QString& procedure) = 0;

    virtual void Status(const QString& text) = 0;
    virtual QString StatusText() const = 0;
    // What only a window shows has nothing to do elsewhere: the busy pointer, the grid set up afresh,
    // paints held back, the keyboard's focus, the selection, the sign-in dialog let go.
    virtual void BusyOn() {}
    virtual void BusyOff() {}

    // The counter under the transactions ("25 Feedbacks Retrieved.").
    virtual void SetCounter(const QString& text) = 0;
    // The list of transactions emptied and shown afresh.
    virtual void InitGrid() {}

    // Whatever the host holds back to paint at the display's pace is shown now: the end of a page, of
    // a run.
    virtual void PaintPending() {}
    // "N of M" while a feedback run posts.
    virtual void ShowProgress(int done, int total) = 0;
    virtual void HideProgress() = 0;
    // Whether the user asked the running operation to stop, and how: a window's Stop, or a signal.
    virtual bool StopRequested() const = 0;
    virtual OperationEnd::Kind StopKind() const { return OperationEnd::Kind::StoppedByUser; }
    // A retrieval is about to open this page (the status line says so already).
    virtual void PageOpening(int page) { Q_UNUSED(page); }

    // A blank fixed comment was refused: the keyboard goes to where it is typed.
    virtual void FocusFixedComment() {}
    // The selection in the list of transactions; -1 clears it.
    virtual void SetSelectedRow(int row) { Q_UNUSED(row); }

    // One feedback post for this transaction has ended, with the comment it carried.
    virtual void PostEnded(const TransactionRow& transaction, const QString& comment,
                           const PostResult& result) {
        Q_UNUSED(transaction);
        Q_UNUSED(comment);
        Q_UNUSED(result);
    }
    // The report of a feedback run, shown once the run has ended.
    virtual void ShowResults(const QString& caption, const FeedbackCounts& counts, const QString& report) = 0;

    virtual CredentialsDialog& LoginDialog() = 0;
    // The dialog's last showing is over: a completed sign-in lets it go.
    virtual void DiscardLoginDialog() {}
};

} // namespace tolvam
