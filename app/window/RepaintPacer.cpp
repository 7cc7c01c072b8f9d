#include "window/RepaintPacer.h"

#include <QWidget>
#include <algorithm>

namespace tolvam {

RepaintPacer::RepaintPacer(QWidget* window, Clock clock)
    : QObject(window), window_(window), clock_(std::move(clock)) {
    elapsed_.start();
    nextFrame_.setSingleShot(true);
    connect(&nextFrame_, &QTimer::timeout, this, &RepaintPacer::Flush);
}

qint64 RepaintPacer::Now() const {
    return clock_ ? clock_() : elapsed_.elapsed();
}

void RepaintPacer::Request(QWidget* widget, const QRect& area) {
    const QPoint origin = widget == window_ ? area.topLeft() : widget->mapTo(window_, area.topLeft());
    waiting_ += QRect(origin, area.size());
    const qint64 sinceLast = Now() - lastPaint_;
    if (!paintedYet_ || sinceLast >= kFrameMs) {
        Flush();
        return;
    }
    if (!nextFrame_.isActive())
        nextFrame_.start(static_cast<int>(std::max<qint64>(kFrameMs - sinceLast, 0)));
}

void RepaintPacer::Flush() {
    nextFrame_.stop();
    if (waiting_.isEmpty())
        return;
    const QRegion area = std::exchange(waiting_, QRegion());
    lastPaint_ = Now();
    paintedYet_ = true;
    // Painted now, before returning: the caller may keep the thread busy right afterwards.
    if (window_->isVisible())
        window_->repaint(area);
}

} // namespace tolvam
