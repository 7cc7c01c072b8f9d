#include "window/Accessibility.h"

#include "core/UiText.h"
#include "window/KeyboardAccess.h"
#include "window/TransactionGrid.h"
#include "window/frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <vector>

namespace tolvam {
namespace {

// What assistive technology announces for controls whose screen text says too little or nothing.
constexpr UiText kCommentListButtonName = TOLVAM_TEXT("Accessibility", "Edit the comment list");
constexpr UiText kSpecificCommentName = TOLVAM_TEXT("Accessibility", "Specific comment");
constexpr UiText kCommentBoxName = TOLVAM_TEXT("Accessibility", "Comment");
constexpr UiText kGridName = TOLVAM_TEXT("Accessibility", "Transactions awaiting feedback");

} // namespace

void SetUpAccessibility(frmMain& window) {
    window.cmdFeedbackList->setAccessibleName(kCommentListButtonName);
    window.optSpecific->setAccessibleName(kSpecificCommentName);
    window.txtFB->setAccessibleName(kCommentBoxName);
    // The date box is named by the label in front of it, as it reads on screen.
    window.Label2[0]->setBuddy(window.txtDate);
    window.txtDate->setAccessibleName(window.Label2[0]->text());
    QTableView* table = window.grid1->Table();
    table->setAccessibleName(kGridName);
    // Tab leaves the grid for the next control instead of walking its cells (arrows still do).
    table->setTabKeyNavigation(false);

    std::vector<QWidget*> order = {window.cmdLogin, window.cmdGetFeedback, window.txtDate};
    order.insert(order.end(), window.Option1.begin(), window.Option1.end());
    order.insert(order.end(), {window.optRandom, window.cmdFeedbackList, window.optSpecific, window.txtFB});
    order.insert(order.end(), window.cmdLeaveFeedback.begin(), window.cmdLeaveFeedback.end());
    order.insert(order.end(), {table, window.cmdHelp, window.cmdExit});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    order.front()->setFocus(); // the keyboard starts at step 1

    auto* keyboard = new KeyboardAccess(&window);
    const struct {
        QWidget* button;
        QKeyCombination key;
    } shortcuts[] = {
        {window.cmdLogin, Qt::ALT | Qt::Key_L},
        {window.cmdGetFeedback, Qt::ALT | Qt::Key_G},
        {window.cmdFeedbackList, Qt::ALT | Qt::Key_E},
        {window.cmdLeaveFeedback[0], Qt::ALT | Qt::Key_A},
        {window.cmdLeaveFeedback[1], Qt::ALT | Qt::Key_S},
        {window.cmdHelp, Qt::ALT | Qt::Key_H},
        {window.cmdExit, Qt::ALT | Qt::Key_X},
    };
    for (const auto& shortcut : shortcuts)
        keyboard->AddButton(shortcut.button, QKeySequence(shortcut.key));
}

} // namespace tolvam
