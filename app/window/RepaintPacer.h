#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <functional>

class QWidget;

namespace tolvam {

// Paints what a long operation changes at the display's pace instead of at every step. A step that
// changes a label or a grid row asks for its area; the area is painted at once when a frame has passed
// since the last paint, otherwise with the next frame: by a timer when the event loop next runs, or by
// Flush() when the operation reaches a point the user must see (the end of a page, the end of a run).
// Everything that waits is painted together, in one paint of the window. The texts themselves are set
// at every step by the callers, so what the error report quotes is never held back.
class RepaintPacer : public QObject {
public:
    static constexpr qint64 kFrameMs = 16; // about one frame of a 60 Hz display
    // Milliseconds from any fixed point; tests give one of their own.
    using Clock = std::function<qint64()>;

    explicit RepaintPacer(QWidget* window, Clock clock = {});

    // The area of `widget` (the window or a widget inside it), in the widget's own coordinates.
    void Request(QWidget* widget, const QRect& area);
    // Paints what waits, at once.
    void Flush();
    bool Waiting() const { return !waiting_.isEmpty(); }

private:
    qint64 Now() const;

    QWidget* window_;
    Clock clock_;
    QElapsedTimer elapsed_;
    QRegion waiting_;
    qint64 lastPaint_ = 0;
    bool paintedYet_ = false;
    QTimer nextFrame_;
};

} // namespace tolvam
