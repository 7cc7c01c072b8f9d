#pragma once

#include "core/Desktop.h"

#include <QColor>

class QInputDialog;
class QLabel;

namespace tolvam {

// A comment's counter ("62 left") as a label: the remark's text and tip, in `usual` or, when the
// remark warns (past the limit, wrong braces), in `warning`.
void ShowRemark(QLabel* label, const PromptRemark& remark, const QColor& usual, const QColor& warning);

// The counter under a prompt's box, kept to the text as it is typed. The prompt must be shown: its
// layout is made then. The label is named "remark".
QLabel* AddRemark(QInputDialog* prompt, const PromptRemarks& remarks);

} // namespace tolvam
