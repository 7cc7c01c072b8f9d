#include "TransactionGrid.h"

#include <QBrush>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tolvam {
namespace {

constexpr int kTwipsPerPixel = 15; // 1440 twips to the inch at 96 dpi
constexpr int kRowHeightPixels = 16;
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

TransactionGrid::TransactionGrid(QWidget* parent) : QWidget(parent), table_(new QTableWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);

    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setMinimumSectionSize(kRowHeightPixels);
    table_->verticalHeader()->setDefaultSectionSize(kRowHeightPixels);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->horizontalHeader()->setMinimumSectionSize(1);

    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { emit DblClick(); });
}

void TransactionGrid::Clear() {
    table_->clearContents();
    for (int column = 0; column < table_->columnCount(); ++column)
        if (QTableWidgetItem* header = table_->horizontalHeaderItem(column))
            header->setText(QString());
}

int TransactionGrid::ColumnCount() const {
    return table_->columnCount();
}

void TransactionGrid::SetColumnCount(int columns) {
    columns = std::max(columns, 0);
    table_->setColumnCount(columns);
    alignments_.resize(static_cast<std::size_t>(columns), kDefaultAlignment);
    // Without an item of its own a header section would show its number.
    for (int column = 0; column < columns; ++column) {
        if (!table_->horizontalHeaderItem(column)) {
            auto* header = new QTableWidgetItem();
            header->setTextAlignment(alignments_[static_cast<std::size_t>(column)]);
            table_->setHorizontalHeaderItem(column, header);
        }
    }
}

int TransactionGrid::RowCount() const {
    return table_->rowCount() + 1;
}

void TransactionGrid::SetRowCount(int rows) {
    table_->setRowCount(std::max(rows, 1) - 1);
}

QString TransactionGrid::CellText(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return QString();
    const QTableWidgetItem* item =
        row == 0 ? table_->horizontalHeaderItem(column) : table_->item(row - 1, column);
    return item ? item->text() : QString();
}

bool TransactionGrid::SetCellText(int row, int column, const QString& text) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return false;
    if (row == 0) {
        table_->horizontalHeaderItem(column)->setText(text);
        return true;
    }
    if (QTableWidgetItem* item = table_->item(row - 1, column)) {
        item->setText(text);
        return true;
    }
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignments_[static_cast<std::size_t>(column)]);
    table_->setItem(row - 1, column, item);
    return true;
}

TransactionRow TransactionGrid::Row(int row) const {
    TransactionRow values;
    for (int column = 0; column < kTransactionColumnCount; ++column)
        values.Column(column) = CellText(row, column);
    return values;
}

bool TransactionGrid::SetRow(int row, const TransactionRow& values) {
    if (row < 1 || row >= RowCount())
        return false;
    bool written = true;
    for (int column = 0; column < kTransactionColumnCount; ++column)
        written = SetCellText(row, column, values.Column(column)) && written;
    return written;
}

int TransactionGrid::CurrentRow() const {
    const int row = table_->currentRow();
    return row < 0 ? 0 : row + 1;
}

bool TransactionGrid::SetCurrentRow(int row) {
    if (row < 0 || row >= RowCount())
        return false;
    if (row == 0) {
        table_->setCurrentIndex(QModelIndex());
        table_->clearSelection();
        return true;
    }
    table_->setCurrentCell(row - 1, std::max(table_->currentColumn(), 0));
    return true;
}

bool TransactionGrid::SetRowColour(int row, const QColor& colour) {
    if (row < 1 || row >= RowCount())
        return false;
    for (int column = 0; column < ColumnCount(); ++column) {
        if (!table_->item(row - 1, column))
            SetCellText(row, column, QString());
        QTableWidgetItem* item = table_->item(row - 1, column);
        if (colour.isValid())
            item->setBackground(colour);
        else
            item->setData(Qt::BackgroundRole, QVariant());
    }
    return true;
}

QColor TransactionGrid::RowColour(int row) const {
    if (row < 1 || row >= RowCount() || ColumnCount() == 0)
        return {};
    const QTableWidgetItem* item = table_->item(row - 1, 0);
    const QVariant background = item ? item->data(Qt::BackgroundRole) : QVariant();
    return background.isValid() ? background.value<QBrush>().color() : QColor();
}

void TransactionGrid::SetColumnWidthTwips(int column, int twips) {
    if (column < 0 || column >= ColumnCount())
        return;
    table_->setColumnWidth(column, static_cast<int>(std::lround(twips / double(kTwipsPerPixel))));
}

int TransactionGrid::ColumnWidthTwips(int column) const {
    return table_->columnWidth(column) * kTwipsPerPixel;
}

void TransactionGrid::SetColumnAlignment(int column, Qt::Alignment alignment) {
    if (column < 0 || column >= ColumnCount())
        return;
    alignments_[static_cast<std::size_t>(column)] = alignment;
    table_->horizontalHeaderItem(column)->setTextAlignment(alignment);
    for (int row = 0; row < table_->rowCount(); ++row)
        if (QTableWidgetItem* item = table_->item(row, column))
            item->setTextAlignment(alignment);
}

Qt::Alignment TransactionGrid::ColumnAlignment(int column) const {
    if (column < 0 || column >= ColumnCount())
        return kDefaultAlignment;
    return alignments_[static_cast<std::size_t>(column)];
}

void TransactionGrid::Refresh() {
    // Rows added since the event loop last ran are laid out only then; lay them out now.
    table_->doItemsLayout();
    repaint();
}

void TransactionGrid::RefreshRow(int row) {
    if (row < 1 || row >= RowCount())
        return;
    QWidget* viewport = table_->viewport();
    const QRect place(0, table_->rowViewportPosition(row - 1), viewport->width(), table_->rowHeight(row - 1));
    if (place.intersects(viewport->rect()))
        viewport->repaint(place);
}

} // namespace tolvam
