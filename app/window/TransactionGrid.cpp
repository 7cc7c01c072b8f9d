#include "window/TransactionGrid.h"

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
#include <array>
#include <cmath>

namespace tolvam {
namespace {

constexpr int kTwipsPerPixel = 15; // 1440 twips to the inch at 96 dpi
constexpr int kRowHeightPixels = 16;
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// Row colours by outcome, kept until the next retrieval sets the list up again.
const QColor kLeftColour(220, 245, 220);
const QColor kNotLeftColour(250, 220, 220);
// The text of a row whose partner is on the never list.
const QColor kNeverListedText(150, 150, 150);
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
// row by its outcome, the pencil of a row's own comment, italics for a row left before, grey text for
// a partner on the never list.
class TransactionGrid::Look : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    Qt::Alignment AlignmentOf(int column) const {
        return column >= 0 && column < kTransactionColumnCount ? alignments_[static_cast<std::size_t>(column)]
                                                               : kDefaultAlignment;
    }

    void SetAlignment(int column, Qt::Alignment alignment) {
        alignments_[static_cast<std::size_t>(column)] = alignment;
        emit headerDataChanged(Qt::Horizontal, column, column);
        if (rowCount() > 0)
            emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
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
        case Qt::ForegroundRole:
            if (QIdentityProxyModel::data(index, TransactionList::kNeverListedRole).toBool())
                return QBrush(kNeverListedText);
            return {};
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

private:
    std::array<Qt::Alignment, kTransactionColumnCount> alignments_ = MakeAlignments();

    static std::array<Qt::Alignment, kTransactionColumnCount> MakeAlignments() {
        std::array<Qt::Alignment, kTransactionColumnCount> alignments;
        alignments.fill(kDefaultAlignment);
        return alignments;
    }
};

TransactionGrid::TransactionGrid(QWidget* parent) : TransactionGrid(*new TransactionList, parent) {
    list_->setParent(this); // a list of its own goes with the grid
}

TransactionGrid::TransactionGrid(TransactionList& list, QWidget* parent)
    : QWidget(parent), list_(&list), look_(new Look(this)), table_(new QTableView(this)) {
    look_->setSourceModel(list_);
    table_->setModel(look_);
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
        const int row = table_->rowAt(position.y()); // -1 below the last row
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
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && CurrentRow() >= 0) {
        emit DblClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

int TransactionGrid::CurrentRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool TransactionGrid::SetCurrentRow(int row) {
    if (row == -1) {
        table_->setCurrentIndex(QModelIndex());
        table_->clearSelection();
        return true;
    }
    if (!list_->IsRow(row))
        return false;
    const QModelIndex current = table_->currentIndex();
    table_->setCurrentIndex(look_->index(row, current.isValid() ? current.column() : 0));
    return true;
}

QColor TransactionGrid::RowColour(int row) const {
    if (!list_->IsRow(row))
        return {};
    return Look::ColourOf(list_->RowOutcome(row));
}

void TransactionGrid::SetColumnWidthTwips(int column, int twips) {
    if (column < 0 || column >= kTransactionColumnCount)
        return;
    table_->setColumnWidth(column, static_cast<int>(std::lround(twips / double(kTwipsPerPixel))));
}

int TransactionGrid::ColumnWidthTwips(int column) const {
    return table_->columnWidth(column) * kTwipsPerPixel;
}

void TransactionGrid::SetColumnAlignment(int column, Qt::Alignment alignment) {
    if (column >= 0 && column < kTransactionColumnCount)
        look_->SetAlignment(column, alignment);
}

Qt::Alignment TransactionGrid::ColumnAlignment(int column) const {
    return look_->AlignmentOf(column);
}

void TransactionGrid::Refresh() {
    // Rows added since the event loop last ran are laid out only then; lay them out now.
    table_->doItemsLayout();
    repaint();
}

} // namespace tolvam
