/*
 * Ties the stored feedback history to the main window's messages and to a single history window.
 * The constructor opens the store; if that fails it shows no box but keeps the reason, which
 * ShowWindow reports instead of opening a window. Posts, the failure text at the end of a run and
 * the left-before marks go straight through to history_.
 */
#include "window/WindowHistory.h"

#include "core/Desktop.h"
#include "window/HistoryWindowTexts.h"
#include "window/frmHistory.h"

#include <utility>

namespace tolvam {

WindowHistory::WindowHistory(Desktop& desktop, QWidget* owner, const QString& filePath)
    : desktop_(desktop), owner_(owner), history_(filePath) {
    // A history that cannot be opened says why at the end of the first run that posts.
    const FeedbackHistory::OpenResult opened = history_.Open();
    if (opened.state == FeedbackHistory::OpenState::Unavailable)
        unavailable_ = opened.message;
    if (opened.state == FeedbackHistory::OpenState::StartedAfresh)
        desktop_.MessageBox(owner_, opened.message, QString(), Desktop::Buttons::Ok,
                            Desktop::Icon::Exclamation);
}

WindowHistory::~WindowHistory() {
    // Its table reads through the history's connection, which closes with this object.
    delete window_.data();
}

void WindowHistory::RecordPost(const TransactionRow& transaction, const QString& userId,
                               const QString& comment, const PostResult& result) {
    history_.RecordPost(transaction, userId, comment, result);
}

QString WindowHistory::TakeFailure() {
    return history_.FinishPosts();
}

void WindowHistory::MarkLeftBefore(TransactionList& list, const QString& userId) {
    history_.MarkLeftBefore(list, userId);
}

frmHistory* WindowHistory::ShowWindow() {
    if (!history_.Store().IsOpen()) {
        desktop_.MessageBox(owner_, HistoryWindowTexts::kUnavailable.arg(unavailable_), QString(),
                            Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
        return nullptr;
    }
    // window_ is a QPointer and turns null when the window is destroyed elsewhere, so a new one is
    // made then. A window that still exists, even hidden, is only queried again.
    if (!window_)
        window_ = new frmHistory(desktop_, history_.Store(), owner_);
    else
        window_->Requery();
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

} // namespace tolvam
