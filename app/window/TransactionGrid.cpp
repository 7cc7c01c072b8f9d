#include "window/TransactionGrid.h"

#include "window/FrameThrottle.h"
#include "window/RepaintPacer.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tolvam {
namespace {

constexpr int kTwipsPerPixel = 15; // 1440 twips to the inch at 96 dpi
constexpr int kRowHeightPixels = 16;
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// Row colours by outcome, kept until the next retrieval sets the list up again.
const QColor kLeftColour(220, 245, 220);
const QColor kNotLeftColour(250, 220, 220);
constexpr int kCommentRole = TransactionList::kCommentRole;
constexpr int kPencilSize = 12;
constexpr int kPencilMargin = 3;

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

// Draws the pencil of a row with a comment of its own at the row's right end as it shows, in the
// last cell's free room after its text: in the first cell it would cut the type ("S..." for "Seller").
class RowMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool marked = index.column() == index.model()->columnCount() - 1 &&
                            !index.siblingAtColumn(0).data(kCommentRole).toString().isEmpty();
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (!marked || !view) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The last column reaches past the view's right edge: the pencil stays where it can be seen.
        const int right = std::min(option.rect.right(), view->viewport()->width() - 1) - kPencilMargin;
        const QRect pencil(right - kPencilSize + 1, option.rect.center().y() - kPencilSize / 2 + 1,
                           kPencilSize, kPencilSize);
        // The background and highlight over the whole cell, the text only up to the pencil.
        QStyleOptionViewItem whole = option;
        initStyleOption(&whole, index);
        view->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &whole, painter, view);
        QStyleOptionViewItem text = option;
        text.rect.setRight(pencil.left() - kPencilMargin);
        QStyledItemDelegate::paint(painter, text, index);
        PencilIcon().paint(painter, pencil);
    }
};

} // namespace

// What the list holds, as the table draws it: the alignment of each column, the background of each
// row by its outcome, the pencil of a row's own comment, italics for a row left before.
class TransactionGrid::Look : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    std::vector<Qt::Alignment> alignments;

    Qt::Alignment AlignmentOf(int column) const {
        return column >= 0 && column < static_cast<int>(alignments.size())
                   ? alignments[static_cast<std::size_t>(column)]
                   : kDefaultAlignment;
    }

    static QColor ColourOf(Outcome outcome) {
        switch (outcome) {
        case Outcome::Left:
            return kLeftColour;
        case Outcome::NotLeft:
            return kNotLeftColour;
        case Outcome::NotAttempted:
            break;
        }
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override {
        switch (role) {
        case Qt::TextAlignmentRole:
            return int(AlignmentOf(index.column()));
        case Qt::BackgroundRole: {
            const auto outcome =
                static_cast<Outcome>(QIdentityProxyModel::data(index, TransactionList::kOutcomeRole).toInt());
            const QColor colour = ColourOf(outcome);
            return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
        }
        case Qt::FontRole: {
            // Left before, by the history: italics over the table's own font.
            if (!QIdentityProxyModel::data(index, TransactionList::kLeftBeforeRole).toBool())
                return {};
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return int(AlignmentOf(section));
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

// The table itself. Adding a row makes the view lay its items out again at the next turn of the event
// loop, and that layout repaints the whole visible table, so that a retrieval painted every visible
// cell once per page however little had changed. When rows were only appended since the last layout,
// the layout here updates the scroll range alone: the cells of the new rows have asked for their own
// paint as they were filled, and the rows already shown have not moved. The scroll range follows at
// most once a frame: each new range repaints the whole scroll bar, which costs more than reading a
// page of a site that answers at once.
class TransactionGrid::GrowingTable : public QTableView {
public:
    explicit GrowingTable(QWidget* parent)
        : QTableView(parent), scrollRange_([this] { updateGeometries(); }, this) {}

    void RowsAppended() { appended_ = true; }
    // Rows dropped, columns changed, the list set up again: the next layout is a whole one.
    void ShapeChanged() { reshaped_ = true; }
    // Lays out whatever waits, now.
    void LayOutNow() {
        doItemsLayout();
        scrollRange_.Finish();
    }

    void doItemsLayout() override {
        const bool onlyAppended = appended_ && !reshaped_;
        appended_ = reshaped_ = false;
        if (onlyAppended) {
            scrollRange_.Request();
            return;
        }
        scrollRange_.Drop(); // the whole layout sets the range too
        QTableView::doItemsLayout();
    }

private:
    FrameThrottle scrollRange_;
    bool appended_ = false;
    bool reshaped_ = false;
};

TransactionGrid::TransactionGrid(QWidget* parent) : TransactionGrid(*new TransactionList, parent) {
    list_->setParent(this); // a list of its own goes with the grid
}

TransactionGrid::TransactionGrid(TransactionList& list, QWidget* parent)
    : QWidget(parent), list_(&list), look_(new Look(this)), table_(new GrowingTable(this)) {
    look_->setSourceModel(list_);
    table_->setModel(look_);
    connect(list_, &QAbstractItemModel::rowsInserted, this, [this] { table_->RowsAppended(); });
    const auto reshaped = [this] { table_->ShapeChanged(); };
    connect(list_, &QAbstractItemModel::rowsRemoved, this, reshaped);
    connect(list_, &QAbstractItemModel::columnsInserted, this, reshaped);
    connect(list_, &QAbstractItemModel::columnsRemoved, this, reshaped);
    connect(list_, &QAbstractItemModel::modelReset, this, reshaped);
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
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->horizontalHeader()->setMinimumSectionSize(1);

    table_->setItemDelegate(new RowMarkDelegate(table_));
    // The pencil keeps to the view's right edge, so a sideways scroll cannot reuse what was drawn.
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, table_->viewport(),
            qOverload<>(&QWidget::update));

    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { emit DblClick(); });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        const int row = table_->rowAt(position.y()) + 1; // -1 below the last row gives 0
        SetCurrentRow(row);
        emit ContextMenu(row, table_->viewport()->mapToGlobal(position));
    });
}

QTableView* TransactionGrid::Table() const {
    return table_;
}

void TransactionGrid::keyPressEvent(QKeyEvent* event) {
    // The table passes on keys it does not use; F2 edits nothing there, since the cells are read-only.
    if (event->key() == Qt::Key_F2) {
        emit EditKey();
        return;
    }
    // Enter on the current row does what a double-click on it does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && CurrentRow() >= 1) {
        emit DblClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TransactionGrid::Clear() {
    list_->Clear();
}

int TransactionGrid::ColumnCount() const {
    return list_->ColumnCount();
}

void TransactionGrid::SetColumnCount(int columns) {
    list_->SetColumnCount(columns);
    look_->alignments.resize(static_cast<std::size_t>(list_->ColumnCount()), kDefaultAlignment);
}

int TransactionGrid::RowCount() const {
    return list_->RowCount();
}

void TransactionGrid::SetRowCount(int rows) {
    list_->SetRowCount(rows);
}

QString TransactionGrid::CellText(int row, int column) const {
    return list_->CellText(row, column);
}

bool TransactionGrid::SetCellText(int row, int column, const QString& text) {
    return list_->SetCellText(row, column, text);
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
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

bool TransactionGrid::SetCurrentRow(int row) {
    if (row < 0 || row >= RowCount())
        return false;
    if (row == 0) {
        table_->setCurrentIndex(QModelIndex());
        table_->clearSelection();
        return true;
    }
    const QModelIndex current = table_->currentIndex();
    table_->setCurrentIndex(look_->index(row - 1, current.isValid() ? current.column() : 0));
    return true;
}

QColor TransactionGrid::RowColour(int row) const {
    if (row < 1 || row >= RowCount() || ColumnCount() == 0)
        return {};
    return Look::ColourOf(list_->RowOutcome(row));
}

bool TransactionGrid::SetRowComment(int row, const QString& comment) {
    return list_->SetRowComment(row, comment);
}

QString TransactionGrid::RowComment(int row) const {
    return list_->RowComment(row);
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
    look_->alignments[static_cast<std::size_t>(column)] = alignment;
    emit look_->headerDataChanged(Qt::Horizontal, column, column);
    if (list_->rowCount() > 0)
        emit look_->dataChanged(look_->index(0, column), look_->index(list_->rowCount() - 1, column),
                                {Qt::TextAlignmentRole});
}

Qt::Alignment TransactionGrid::ColumnAlignment(int column) const {
    if (column < 0 || column >= ColumnCount())
        return kDefaultAlignment;
    return look_->AlignmentOf(column);
}

void TransactionGrid::Refresh() {
    // Rows added since the event loop last ran are laid out only then; lay them out now.
    table_->LayOutNow();
    repaint();
}

void TransactionGrid::RefreshRow(int row) {
    if (row < 1 || row >= RowCount())
        return;
    // Every row is as high as the next, so a row's place follows from its number. Asking the view
    // instead would have it work out the places of all rows again after each appended one.
    QWidget* viewport = table_->viewport();
    const QHeaderView* rows = table_->verticalHeader();
    const int height = rows->defaultSectionSize();
    const QRect place(0, (row - 1) * height - rows->offset(), viewport->width(), height);
    if (!place.intersects(viewport->rect()))
        return;
    if (pacer_)
        pacer_->Request(viewport, place);
    else
        viewport->repaint(place);
}

} // namespace tolvam
