#pragma once

#include "core/OperationHost.h"
#include "history/RunHistory.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace tolvam {

class Desktop;
class TransactionList;
struct TransactionRow;
class frmHistory;

// The feedback history as the main window keeps it: opened at start-up (one warning box when the file
// was not a database and a new one was started), one row per post, the rows a retrieval lists that were
// left before, the first write failure of a feedback run kept for the status line, and the history
// window, one at a time.
class WindowHistory {
public:
    // Opens `filePath`; `owner` owns the warning box and the history window.
    WindowHistory(Desktop& desktop, QWidget* owner, const QString& filePath);
    ~WindowHistory();
    WindowHistory(const WindowHistory&) = delete;
    WindowHistory& operator=(const WindowHistory&) = delete;

    // Records one post.
    void RecordPost(const TransactionRow& transaction, const QString& userId, const QString& comment,
                    const PostResult& result);
    // At the end of a run, after a bounded wait for its rows: the write failure of the run ("The
    // feedback history could not be written: REASON." and where the rows not written are listed),
    // once; empty when every write went through.
    QString TakeFailure();
    // After a retrieval: the rows userId left before, for the italics and the tooltip.
    void MarkLeftBefore(TransactionList& list, const QString& userId);
    // Shows the history window (raised when open already); it lists the rows as they are now.
    frmHistory* ShowWindow();

    RunHistory& History() { return history_; }

private:
    Desktop& desktop_;
    QWidget* owner_;
    RunHistory history_;
    QString unavailable_; // why the history could not be opened
    QPointer<frmHistory> window_;
};

} // namespace tolvam
