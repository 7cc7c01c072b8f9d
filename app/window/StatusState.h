#pragma once

#include "window/ShellTexts.h"

#include <QString>

namespace tolvam {

// The main window's status line and counter as the operations set them. The labels are drawn from
// this state and never read back: the busy dots are a count here, not text appended to a label.
class StatusState {
public:
    // A new status text, without dots.
    void SetStatus(const QString& text) {
        status_ = text;
        dots_ = 0;
    }
    // One more busy dot after the status text.
    void AddDot() { ++dots_; }
    // The status line as shown: the text and its dots.
    QString StatusLine() const { return status_ + QString(QLatin1String(texts::kBusyDot)).repeated(dots_); }

    void SetCounter(const QString& text) { counter_ = text; }
    const QString& Counter() const { return counter_; }

private:
    QString status_;
    int dots_ = 0;
    QString counter_;
};

} // namespace tolvam
