#pragma once

#include "core/OperationHost.h"

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;

namespace tolvam {

// The results window of a feedback run: a summary line, the report in an ordinary text box that the
// user may scroll, select and copy, and "OK". A fresh window for every run; nothing is read back.
class frmResults : public QDialog {
    Q_OBJECT

public:
    explicit frmResults(QWidget* parent = nullptr);

    // The whole report (lines ended by CR LF), shown from its first line.
    void SetText(const QString& report);
    // The report as last set, line ends as given.
    const QString& Text() const { return report_; }
    // "7 left, 1 could not be left.", with the rows refused as left already, skipped as left before
    // and, for a stopped run, not attempted.
    void SetSummary(const FeedbackCounts& counts);

    QLabel* lblSummary = nullptr;
    QPlainTextEdit* txtResults = nullptr;
    QWidget* cmdLogin = nullptr; // the "OK" button

public slots:
    void cmdLogin_Click();

protected:
    // Enter closes the window, wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString report_;
};

} // namespace tolvam
