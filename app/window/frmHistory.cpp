#include "window/frmHistory.h"

#include "core/Csv.h"
#include "core/Desktop.h"
#include "core/Language.h"
#include "history/FeedbackHistory.h"
#include "history/HistoryRows.h"
#include "window/HistoryWindowTexts.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSqlQueryModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace tolvam {

using namespace HistoryWindowTexts;

// The rows of the history as the table shows them: times in local time, and a click on a column's
// header sorts in the database (a query model cannot sort what it has not fetched).
class HistoryModel : public QSqlQueryModel {
public:
    // The callback keeps the filter in one place, the window; the model itself stores no sort
    // order.
    HistoryModel(std::function<void(int, Qt::SortOrder)> sort, QObject* parent)
        : QSqlQueryModel(parent), sort_(std::move(sort)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        QVariant value = QSqlQueryModel::data(index, role);
        if (role == Qt::DisplayRole && index.column() == int(HistoryColumn::Time))
            return LocalDateTimeText(HistoryTimeFromText(value.toString()));
        if (role == Qt::DisplayRole && index.column() == int(HistoryColumn::Outcome)) {
            const std::optional<FeedbackOutcome> outcome = OutcomeFromText(value.toString());
            return outcome ? OutcomeShown(*outcome) : value;
        }
        if (role == Qt::DisplayRole && index.column() == int(HistoryColumn::FailureText))
            return FailureShown(value.toString());
        return value;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < kHistoryColumnCount)
            return HistoryTitles().at(section);
        return QSqlQueryModel::headerData(section, orientation, role);
    }
    void sort(int column, Qt::SortOrder order) override { sort_(column, order); }

private:
    std::function<void(int, Qt::SortOrder)> sort_;
};

namespace {

constexpr QSize kWindowSize(900, 480);
// A column wider than this is cut: titles, comments and failures can be long. On a screen too narrow
// for all columns, those three are cut shorter, by steps, down to the narrowest; the time, the ids
// and the outcome keep their width.
constexpr int kWidestColumn = 260;
// From 260 down to 80 in steps of 10 is 18 steps and ends exactly on 80. A step that does not
// divide the difference would overshoot the limit.
constexpr int kNarrowestCut = 80;
constexpr int kCutStep = 10;
bool LongText(int column) {
    return column == int(HistoryColumn::Title) || column == int(HistoryColumn::Comment) ||
           column == int(HistoryColumn::FailureText);
}

// Shows a cell's whole text as its tooltip when the table cuts it.
class CutCellTips : public QStyledItemDelegate {
public:
    CutCellTips(const frmHistory& window, QObject* parent) : QStyledItemDelegate(parent), window_(window) {}

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString tip = window_.CutCellTip(index);
        // An empty tip must hide the old one, or the text of the cell left before could linger
        // over this one. The cell's rectangle given to showText makes the tip go when the mouse
        // leaves the cell.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), tip, view->viewport(), view->visualRect(index));
        return true;
    }

private:
    const frmHistory& window_;
};

} // namespace

frmHistory::frmHistory(Desktop& desktop, FeedbackHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), history_(history),
      model_(new HistoryModel([this](int column, Qt::SortOrder order) { Sort(column, order); }, this)) {
    // The window deletes itself on closing, so it must be created with new, and a plain pointer
    // kept to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWindowSize);

    auto* label = new QLabel(kSearchLabel, this);
    txtSearch = new QLineEdit(this);
    txtSearch->setPlaceholderText(kSearchHint);
    txtSearch->setClearButtonEnabled(true);
    label->setBuddy(txtSearch);
    auto* exportButton = new QPushButton(kExport, this);
    lblExported = new QLabel(this);
    // The label shows a file name the user chose, which must not be read as markup.
    lblExported->setTextFormat(Qt::PlainText);
    auto* closeButton = new QPushButton(kClose, this);
    cmdExport = exportButton;
    cmdClose = closeButton;

    tblHistory = new QTableView(this);
    tblHistory->setModel(model_);
    tblHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblHistory->setWordWrap(false);
    tblHistory->verticalHeader()->hide();
    tblHistory->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    tblHistory->horizontalHeader()->setStretchLastSection(true);
    // The view does not take ownership of its delegate; the table as parent is what deletes it.
    tblHistory->setItemDelegate(new CutCellTips(*this, tblHistory));
    // No column chosen yet: the order of writing, newest first.
    tblHistory->horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
    // Enabling this makes the view sort at once by the header's indicator, which is why the
    // indicator is set first.
    tblHistory->setSortingEnabled(true);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(txtSearch, 1);
    top->addWidget(exportButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblExported, 1);
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tblHistory, 1);
    layout->addLayout(bottom);

    // Runs at each keystroke and also for the clear button, which leaves an empty search.
    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_.search = text;
        Requery();
    });
    connect(exportButton, &QPushButton::clicked, this, &frmHistory::cmdExport_Click);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Escape as a QDialog does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The rows must be there before the columns are measured. Later searches only call Requery, so
    // the widths do not jump while the user types.
    Requery();
    FitToContent();
    txtSearch->setFocus();
}

void frmHistory::FitToContent() {
    tblHistory->resizeColumnsToContents();
    std::array<int, kHistoryColumnCount> natural{};
    for (int column = 0; column < kHistoryColumnCount; ++column)
        natural[std::size_t(column)] = tblHistory->columnWidth(column);
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(), kWindowSize);
    // The table's frame and scroll bar, and the window's margins.
    const int chrome = tblHistory->verticalScrollBar()->sizeHint().width() + 2 * tblHistory->frameWidth() +
                       layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // Every column on the screen: the long ones are cut further on a narrow screen.
    int cut = kWidestColumn;
    // Reads cut by reference, so each turn of the loop below sees the new limit. With cut at 200,
    // a comment 400 wide gets 200, while an id 90 wide keeps its 90.
    const auto width = [&natural, &cut](int column) {
        return std::min(natural[std::size_t(column)], LongText(column) ? cut : kWidestColumn);
    };
    const auto total = [&width] {
        int sum = 0;
        for (int column = 0; column < kHistoryColumnCount; ++column)
            sum += width(column);
        return sum;
    };
    // Say the columns take 1100, the chrome 40 and the screen 1024, with all three long columns at
    // 260: each step saves 30, and after four of them cut is 220 and the sum 1020. If 80 is still
    // too wide, the table has to scroll sideways.
    while (total() + chrome > room.width() && cut > kNarrowestCut)
        cut -= kCutStep;
    for (int column = 0; column < kHistoryColumnCount; ++column)
        tblHistory->setColumnWidth(column, width(column));
    // At least 900 wide, or the screen's width if that is less; the inner min also keeps the lower
    // bound of clamp from exceeding the upper one.
    resize(std::clamp(total() + chrome, std::min(kWindowSize.width(), room.width()), room.width()),
           std::min(kWindowSize.height(), room.height()));
    // Over the main window, inside the screen.
    QRect place(QPoint(), frameGeometry().size().expandedTo(size()));
    place.moveCenter(owner ? owner->frameGeometry().center() : room.center());
    // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1023, a window 900
    // wide starts at 124 at most. The outer max comes last, so the left and top edges win if the
    // window does not fit.
    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() - place.width() + 1)));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() - place.height() + 1)));
    move(place.topLeft());
}

QString frmHistory::CutCellTip(const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return QString();
    // The room the style leaves a cell's text: the column less a margin on either side.
    const int margin =
        tblHistory->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tblHistory) + 1;
    // With a margin of 3, a column 260 wide leaves 254 for the text.
    const int room = tblHistory->columnWidth(index.column()) - 2 * margin;
    // A text with a line break counts as cut however short it is, since the rows are one line
    // high.
    const bool cut =
        text.contains(QLatin1Char('\n')) || tblHistory->fontMetrics().horizontalAdvance(text) > room;
    return cut ? text : QString();
}

frmHistory::~frmHistory() {
    // The model's query uses the history's connection, which may close after this window.
    model_->clear();
}

// Column -1, the header without an indicator, clears the choice and brings back the order of
// writing. The cast relies on HistoryColumn counting from 0 in table order.
void frmHistory::Sort(int column, Qt::SortOrder order) {
    if (column >= 0 && column < kHistoryColumnCount)
        filter_.sortColumn = static_cast<HistoryColumn>(column);
    else
        filter_.sortColumn.reset();
    filter_.order = order;
    Requery();
}

void frmHistory::Requery() {
    // The model fetches rows in portions as the table scrolls, so its row count can be too low for
    // the caption; the total is asked for separately. A negative count is taken as 0.
    model_->setQuery(history_.Select(filter_));
    shown_ = std::max(history_.Count(filter_), 0);
    setWindowTitle(shown_ == 1 ? kCaptionOne : kCaptionMany.arg(shown_));
}

QString frmHistory::ExportTo(const QString& path, int* written) const {
    std::vector<QStringList> rows;
    // Reads from the history, not the model, so rows the table has not fetched yet are exported
    // too.
    for (const FeedbackAttempt& attempt : history_.Attempts(filter_))
        rows.push_back(HistoryCells(attempt));
    // Set before the file is opened, so the number means something only when the returned text is
    // empty.
    if (written)
        *written = static_cast<int>(rows.size());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed export
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A failed write needs no check of its own: commit() then fails as well and its reason is
    // returned.
    file.write(CsvText(HistoryHeader(), rows).toUtf8());
    if (!file.commit())
        return file.errorString();
    return QString();
}

void frmHistory::cmdExport_Click() {
    const QString path =
        desktop_.SaveFileName(this, kExportTitle, QDir::home().filePath(kExportName), kExportFilter);
    // Cancelled: the message of an earlier export stays.
    if (path.isEmpty())
        return;
    int rows = 0;
    const QString reason = ExportTo(path, &rows);
    const QString file = QDir::toNativeSeparators(path);
    if (!reason.isEmpty()) {
        // Otherwise the success message of an earlier export would still stand beneath the
        // failure.
        lblExported->clear();
        desktop_.MessageBox(this, kExportFailed.arg(file, reason), kExportTitle, Desktop::Buttons::Ok,
                            Desktop::Icon::Exclamation);
        return;
    }
    // The number is made a string so that both values go into one arg call. Chained calls would
    // replace a "%1" or "%2" occurring in the file's name.
    lblExported->setText(rows == 1 ? kExportedOne.arg(file) : kExportedMany.arg(QString::number(rows), file));
}

} // namespace tolvam
