#include "TransactionGrid.h"

#include "RepaintPacer.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvam {
namespace {

constexpr int kTwipsPerPixel = 15; // 1440 twips to the inch at 96 dpi
constexpr int kRowHeightPixels = 16;
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCommentRole = Qt::UserRole;

// A small pencil drawn once: the mark of a row with a comment of its own.
const QIcon& PencilIcon() {
    static const QIcon icon = [] {
        QPixmap pixmap(12, 12);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPolygonF body({QPointF(2, 8), QPointF(8, 2), QPointF(10, 4), QPointF(4, 10)});
        painter.setPen(QPen(QColor(60, 60, 60), 1));
        painter.setBrush(QColor(240, 190, 40));
        painter.drawPolygon(body);
        painter.setBrush(QColor(60, 60, 60));
        painter.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(4, 10), QPointF(1, 11)}));
        return QIcon(pixmap);
    }();
    return icon;
}

} // namespace

// The table itself. Adding a row makes the view lay its items out again at the next turn of the event
// loop, and that layout repaints the whole visible table, so that a retrieval painted every visible
// cell once per page however little had changed. When rows were only appended since the last layout,
// the layout here updates the scroll range alone: the cells of the new rows have asked for their own
// paint as they were filled, and the rows already shown have not moved.
class TransactionGrid::GrowingTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    void RowsAppended() { appended_ = true; }
    // Rows dropped, columns changed: the next layout is a whole one.
    void ShapeChanged() { reshaped_ = true; }

    void doItemsLayout() override {
        const bool onlyAppended = appended_ && !reshaped_;
        appended_ = reshaped_ = false;
        if (onlyAppended)
            updateGeometries();
        else
            QTableWidget::doItemsLayout();
    }

private:
    bool appended_ = false;
    bool reshaped_ = false;
};

// Paints a row's outcome colour behind its cells. The colour is kept once a row, not as a brush in each
// of its six cells: a run of thousands of posts colours thousands of rows.
class TransactionGrid::RowColours : public QStyledItemDelegate {
public:
    RowColours(const std::vector<QColor>& colours, QObject* parent)
        : QStyledItemDelegate(parent), colours_(colours) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto row = static_cast<std::size_t>(index.row());
        if (row < colours_.size() && colours_[row].isValid())
            option->backgroundBrush = colours_[row];
    }

private:
    const std::vector<QColor>& colours_;
};

TransactionGrid::TransactionGrid(QWidget* parent) : QWidget(parent), table_(new GrowingTable(this)) {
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
    table_->setItemDelegate(new RowColours(rowColours_, table_));

    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { emit DblClick(); });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        const int row = table_->rowAt(position.y()) + 1; // -1 below the last row gives 0
        SetCurrentRow(row);
        emit ContextMenu(row, table_->viewport()->mapToGlobal(position));
    });
}

QTableWidget* TransactionGrid::Table() const {
    return table_;
}

void TransactionGrid::keyPressEvent(QKeyEvent* event) {
    // The table passes on keys it does not use; F2 edits nothing there, since the cells are read-only.
    if (event->key() == Qt::Key_F2) {
        emit EditKey();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TransactionGrid::Clear() {
    table_->clearContents();
    rowColours_.clear();
    for (int column = 0; column < table_->columnCount(); ++column)
        if (QTableWidgetItem* header = table_->horizontalHeaderItem(column))
            header->setText(QString());
}

int TransactionGrid::ColumnCount() const {
    return table_->columnCount();
}

void TransactionGrid::SetColumnCount(int columns) {
    columns = std::max(columns, 0);
    if (columns != table_->columnCount())
        table_->ShapeChanged();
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
    const int dataRows = std::max(rows, 1) - 1;
    if (dataRows > table_->rowCount())
        table_->RowsAppended();
    else if (dataRows < table_->rowCount())
        table_->ShapeChanged();
    // Dropped rows take their colours with them; rows added later start without one.
    if (rowColours_.size() > static_cast<std::size_t>(dataRows))
        rowColours_.resize(static_cast<std::size_t>(dataRows));
    table_->setRowCount(dataRows);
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
    const auto index = static_cast<std::size_t>(row - 1);
    if (rowColours_.size() <= index)
        rowColours_.resize(index + 1);
    rowColours_[index] = colour;
    QWidget* viewport = table_->viewport();
    viewport->update(0, table_->rowViewportPosition(row - 1), viewport->width(), table_->rowHeight(row - 1));
    return true;
}

QColor TransactionGrid::RowColour(int row) const {
    if (row < 1 || row >= RowCount() || ColumnCount() == 0)
        return {};
    const auto index = static_cast<std::size_t>(row - 1);
    return index < rowColours_.size() ? rowColours_[index] : QColor();
}

bool TransactionGrid::SetRowComment(int row, const QString& comment) {
    if (row < 1 || row >= RowCount() || ColumnCount() == 0)
        return false;
    for (int column = 0; column < ColumnCount(); ++column) {
        if (!table_->item(row - 1, column))
            SetCellText(row, column, QString());
        table_->item(row - 1, column)->setToolTip(comment);
    }
    QTableWidgetItem* first = table_->item(row - 1, 0);
    first->setData(kCommentRole, comment.isEmpty() ? QVariant() : QVariant(comment));
    first->setIcon(comment.isEmpty() ? QIcon() : PencilIcon());
    return true;
}

QString TransactionGrid::RowComment(int row) const {
    if (row < 1 || row >= RowCount() || ColumnCount() == 0)
        return {};
    const QTableWidgetItem* item = table_->item(row - 1, 0);
    return item ? item->data(kCommentRole).toString() : QString();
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
    if (!place.intersects(viewport->rect()))
        return;
    if (pacer_)
        pacer_->Request(viewport, place);
    else
        viewport->repaint(place);
}

} // namespace tolvam
