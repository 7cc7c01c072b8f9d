#include "window/frmResults.h"

#include "submission/FeedbackReport.h"
#include "submission/SubmissionTexts.h"
#include "window/HoverButtons.h"
#include "window/KeyboardAccess.h"
#include "window/Look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

namespace tolvam {
namespace {

constexpr QSize kClientSize(360, 330);
constexpr QRect kSummaryPlace(12, 8, 336, 16);
constexpr QRect kTextPlace(12, 28, 336, 256);
constexpr QRect kOkPlace(139, 294, 83, 26);

} // namespace

frmResults::frmResults(QWidget* parent) : QDialog(parent) {
    using namespace SubmissionTexts;
    setWindowTitle(kResultsCaption);
    setFixedSize(kClientSize);
    setFont(look::ApplicationFont());
    look::PaintWindow(this);
    look::CentreOnScreen(this);

    lblSummary = new QLabel(this);
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);
    look::PlaceLabel(lblSummary, kSummaryPlace);
    look::SetTextColour(lblSummary, Qt::white);

    // First in the tab order: created before the button.
    txtResults = new QPlainTextEdit(this);
    txtResults->setGeometry(kTextPlace);
    txtResults->setFont(look::TimesNewRoman(8.25));
    txtResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResults->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A report to read and copy, not to change; Tab goes on to "OK" instead of into the text.
    txtResults->setReadOnly(true);
    txtResults->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtResults->setTabChangesFocus(true);

    cmdLogin = look::CommandButton(this, kOk, kOkPlace);
    HoverButtons::OnClick(cmdLogin, this, [this] { cmdLogin_Click(); });
    (new KeyboardAccess(this))->AddButton(cmdLogin);
}

void frmResults::SetText(const QString& report) {
    report_ = report;
    // The text box ends lines with LF alone; a CR LF given as it is would show an empty line each.
    QString shown = report;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtResults->setPlainText(shown);
    txtResults->moveCursor(QTextCursor::Start);
    txtResults->verticalScrollBar()->setValue(0);
}

void frmResults::SetSummary(const FeedbackCounts& counts) {
    lblSummary->setText(SummaryLine(counts));
    // With every count (skipped rows of both kinds, a stop) the line is longer than the window is wide:
    // it wraps, and the report starts below it.
    const int taller = std::max(0, lblSummary->heightForWidth(lblSummary->width()) - kSummaryPlace.height());
    lblSummary->resize(lblSummary->width(), kSummaryPlace.height() + taller);
    txtResults->setGeometry(kTextPlace.adjusted(0, taller, 0, 0));
}

void frmResults::cmdLogin_Click() {
    accept();
}

void frmResults::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tolvam
