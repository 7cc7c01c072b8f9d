#pragma once

#include <QRect>
#include <QString>

class QLabel;

namespace tolvam {

// A label whose width follows its text, measured only when the width is needed: before the label is
// painted, or when its place is asked for. Measuring a text shapes it, and a long operation replaces
// the status line and the counter far more often than a display can show them.
class LabelFit {
public:
    // The label is never narrower than `minimumWidth`; its height stays `height`.
    LabelFit(QLabel* label, int minimumWidth, int height);

    // Replaces the text at once; the width follows at the next Fit().
    void SetText(const QString& text);
    // The width for the text, if the text has changed since the last fit.
    void Fit();
    // Where the label stands, fitted to its text.
    QRect Place();

private:
    QLabel* label_;
    int minimumWidth_;
    int height_;
    bool stale_ = false;
};

} // namespace tolvam
