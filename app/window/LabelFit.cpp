#include "window/LabelFit.h"

#include <QLabel>
#include <algorithm>
#include <utility>

namespace tolvam {

LabelFit::LabelFit(QLabel* label, int minimumWidth, int height)
    : label_(label), minimumWidth_(minimumWidth), height_(height) {}

void LabelFit::SetText(const QString& text) {
    label_->setText(text);
    stale_ = true;
}

void LabelFit::Fit() {
    if (!std::exchange(stale_, false))
        return;
    // Resizing marks both the old and the new place for the next paint, so a shorter text leaves
    // nothing of the longer one behind.
    label_->resize(std::max(minimumWidth_, label_->sizeHint().width()), height_);
}

QRect LabelFit::Place() {
    Fit();
    return label_->geometry();
}

} // namespace tolvam
