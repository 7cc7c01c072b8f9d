#pragma once

#include "history/HistoryQuery.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableView;

namespace tolvam {

class Desktop;
class FeedbackHistory;
class HistoryModel;

// The feedback history window: every recorded post, newest first, in a table whose columns all sort
// and are as wide as their first rows need (up to a limit; a cut cell shows its whole text as its
// tooltip); a search box that filters by partner, item, title or comment as the user types; the number
// of rows shown in the caption; "Export CSV..." saves the rows shown and says how many went where. It
// opens over its owner, and reads the history, never writes it.
class frmHistory : public QWidget {
    Q_OBJECT

public:
    frmHistory(Desktop& desktop, FeedbackHistory& history, QWidget* parent = nullptr);
    ~frmHistory() override;

    // The rows shown: the search box as typed and the chosen sort.
    const HistoryFilter& Filter() const { return filter_; }
    // How many rows the filter selects (the caption's number).
    int ShownCount() const { return shown_; }
    // Lists the rows again, as after a search or sort: also for rows posted while the window is open.
    void Requery();
    // Writes the rows shown to a file as CSV (RFC 4180, UTF-8), replacing it whole; an empty text, or
    // the reason it could not be written. *rows: how many were written.
    QString ExportTo(const QString& path, int* rows = nullptr) const;
    // The whole text of a cell the table shows cut; empty when it shows whole.
    QString CutCellTip(const QModelIndex& index) const;

    QLineEdit* txtSearch = nullptr;
    QTableView* tblHistory = nullptr;
    QWidget* cmdExport = nullptr;
    QLabel* lblExported = nullptr; // "Exported N rows to FILE." after an export
    QWidget* cmdClose = nullptr;

public slots:
    void cmdExport_Click();

private:
    void Sort(int column, Qt::SortOrder order);
    // Columns as wide as the rows fetched need, up to the limit; the window as wide as they are, up
    // to the screen, over its owner.
    void FitToContent();

    Desktop& desktop_;
    FeedbackHistory& history_;
    HistoryModel* model_;
    HistoryFilter filter_;
    int shown_ = 0;
};

} // namespace tolvam
