#include "window/frmHistory.h"

#include "core/Csv.h"
#include "core/Desktop.h"
#include "history/FeedbackHistory.h"
#include "history/HistoryRows.h"
#include "window/HistoryWindowTexts.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvam {

using namespace HistoryWindowTexts;

// The rows of the history as the table shows them: times in local time, and a click on a column's
// header sorts in the database (a query model cannot sort what it has not fetched).
class HistoryModel : public QSqlQueryModel {
public:
    HistoryModel(std::function<void(int, Qt::SortOrder)> sort, QObject* parent)
        : QSqlQueryModel(parent), sort_(std::move(sort)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        QVariant value = QSqlQueryModel::data(index, role);
        if (role == Qt::DisplayRole && index.column() == int(HistoryColumn::Time))
            return HistoryTimeFromText(value.toString())
                .toLocalTime()
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return value;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < kHistoryColumnCount)
            return HistoryHeader().at(section);
        return QSqlQueryModel::headerData(section, orientation, role);
    }
    void sort(int column, Qt::SortOrder order) override { sort_(column, order); }

private:
    std::function<void(int, Qt::SortOrder)> sort_;
};

namespace {

constexpr QSize kWindowSize(900, 480);

} // namespace

frmHistory::frmHistory(Desktop& desktop, FeedbackHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), history_(history),
      model_(new HistoryModel([this](int column, Qt::SortOrder order) { Sort(column, order); }, this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWindowSize);

    auto* label = new QLabel(kSearchLabel, this);
    txtSearch = new QLineEdit(this);
    txtSearch->setPlaceholderText(kSearchHint);
    txtSearch->setClearButtonEnabled(true);
    label->setBuddy(txtSearch);
    auto* exportButton = new QPushButton(kExport, this);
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
    // No column chosen yet: the order of writing, newest first.
    tblHistory->horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
    tblHistory->setSortingEnabled(true);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(txtSearch, 1);
    top->addWidget(exportButton);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tblHistory, 1);
    layout->addLayout(bottom);

    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_.search = text;
        Requery();
    });
    connect(exportButton, &QPushButton::clicked, this, &frmHistory::cmdExport_Click);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    Requery();
    txtSearch->setFocus();
}

frmHistory::~frmHistory() {
    // The model's query uses the history's connection, which may close after this window.
    model_->clear();
}

void frmHistory::Sort(int column, Qt::SortOrder order) {
    if (column >= 0 && column < kHistoryColumnCount)
        filter_.sortColumn = static_cast<HistoryColumn>(column);
    else
        filter_.sortColumn.reset();
    filter_.order = order;
    Requery();
}

void frmHistory::Requery() {
    model_->setQuery(history_.Select(filter_));
    shown_ = std::max(history_.Count(filter_), 0);
    setWindowTitle(shown_ == 1 ? kCaptionOne : kCaptionMany.arg(shown_));
}

QString frmHistory::ExportTo(const QString& path) const {
    std::vector<QStringList> rows;
    for (const FeedbackAttempt& attempt : history_.Attempts(filter_))
        rows.push_back(HistoryCells(attempt));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(CsvText(HistoryHeader(), rows).toUtf8());
    if (!file.commit())
        return file.errorString();
    return QString();
}

void frmHistory::cmdExport_Click() {
    const QString path =
        desktop_.SaveFileName(this, kExportTitle, QDir::home().filePath(kExportName), kExportFilter);
    if (path.isEmpty())
        return;
    const QString reason = ExportTo(path);
    if (!reason.isEmpty())
        desktop_.MessageBox(this, kExportFailed.arg(QDir::toNativeSeparators(path), reason), kExportTitle,
                            Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
}

} // namespace tolvam
