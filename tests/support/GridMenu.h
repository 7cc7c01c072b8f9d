#pragma once

#include "window/TransactionGrid.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tolvam::testing {

// Opens the grid's context menu on a row (from 0) as a right-click would and chooses the item with this
// text, as the user would with the keyboard; an empty text (or a disabled item) closes the menu
// without a choice. Returns the texts of the items that were enabled. `whileOpen` sees the menu first.
inline QStringList ChooseFromGridMenu(TransactionGrid& grid, int row, const QString& choice,
                                      const std::function<void(QMenu&)>& whileOpen = {}) {
    // Shared with the timer, which may outlive this call when no menu opens.
    struct Seen {
        QStringList enabled;
        bool opened = false;
    };
    const auto seen = std::make_shared<Seen>();
    QTimer::singleShot(0, &grid, [seen, choice, whileOpen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || seen->opened)
            return;
        seen->opened = true;
        if (whileOpen)
            whileOpen(*menu);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator())
                seen->enabled << action->text();
            if (!choice.isEmpty() && action->text() == choice && action->isEnabled())
                chosen = action;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    QTableView* table = grid.Table();
    const QPoint at(5, table->rowViewportPosition(row) + 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    EXPECT_TRUE(seen->opened) << "the context menu did not open";
    return seen->enabled;
}

} // namespace tolvam::testing
