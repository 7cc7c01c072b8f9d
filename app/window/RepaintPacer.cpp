#include "window/RepaintPacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tolvam {

RepaintPacer::RepaintPacer(QWidget* window, Clock clock)
    : QObject(window), window_(window), clock_(std::move(clock)) {
    elapsed_.start();
    nextFrame_.setSingleShot(true);
    connect(&nextFrame_, &QTimer::timeout, this, &RepaintPacer::Flush);
    window_->installEventFilter(this);
}

qint64 RepaintPacer::Now() const {
    return clock_ ? clock_() : elapsed_.elapsed();
}

void RepaintPacer::Request(QWidget* widget, const QRect& area) {
    // Qt keeps what waits to be painted; the next paint of the window, whoever makes it, paints it.
    widget->update(area);
    Wanted();
}

bool RepaintPacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show) {
        // From now on the display system has a window of its own for it, whose exposes paint.
        if (QWindow* shown = window_->windowHandle())
            shown->installEventFilter(this);
        return false;
    }
    if (watched != window_) {
        // A window uncovered or shown for the first time paints whatever waits, at once: what is
        // done before a paint is done before this one too.
        if (event->type() == QEvent::Expose && prepare_)
            prepare_();
        return false;
    }
    // Qt asks a window to paint what its widgets have marked with an update request: posted for a
    // widget's update(), sent at once for its repaint(). The paint is made here instead, at the pace.
    if (event->type() != QEvent::UpdateRequest || painting_)
        return false;
    Wanted();
    return true;
}

void RepaintPacer::Wanted() {
    waiting_ = true;
    const qint64 sinceLast = Now() - lastPaint_;
    if (!paintedYet_ || sinceLast >= interval_) {
        Flush();
        return;
    }
    if (!nextFrame_.isActive())
        nextFrame_.start(static_cast<int>(std::max<qint64>(interval_ - sinceLast, 0)));
}

void RepaintPacer::Flush() {
    nextFrame_.stop();
    if (!waiting_ || painting_)
        return;
    waiting_ = false;
    if (!window_->isVisible())
        return;
    if (prepare_)
        prepare_();
    // This paint answers every request Qt has posted so far; painting again for them would paint
    // nothing new.
    QCoreApplication::removePostedEvents(window_, QEvent::UpdateRequest);
    const qint64 start = Now();
    painting_ = true;
    // Painted now, before returning: the caller may keep the thread busy right afterwards.
    QEvent paint(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &paint);
    painting_ = false;
    lastPaint_ = Now();
    paintedYet_ = true;
    interval_ = std::max(kFrameMs, kCostFactor * (lastPaint_ - start));
}

} // namespace tolvam
