#include "window/RepaintPacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace tolvam {

RepaintPacer::RepaintPacer(QWidget* window, Clock clock)
    : QObject(window), window_(window),
      frame_([this] { Paint(); }, this, std::move(clock), FrameThrottle::When::FromTheEventLoop) {
    window_->installEventFilter(this);
}

void RepaintPacer::Request(QWidget* widget, const QRect& area) {
    // Qt keeps what waits to be painted; the next paint of the window, whoever makes it, paints it.
    widget->update(area);
    frame_.Request();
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
    frame_.Request();
    return true;
}

void RepaintPacer::Flush() {
    const bool wasFlushing = std::exchange(flushing_, true);
    frame_.Finish();
    flushing_ = wasFlushing;
}

void RepaintPacer::Resume() {
    if (std::exchange(held_, false))
        Paint();
}

void RepaintPacer::Paint() {
    if (painting_ || !window_->isVisible())
        return;
    if (!flushing_ && hold_ && hold_()) {
        held_ = true;
        return;
    }
    held_ = false;
    if (prepare_)
        prepare_();
    // This paint answers every request Qt has posted so far; painting again for them would paint
    // nothing new.
    QCoreApplication::removePostedEvents(window_, QEvent::UpdateRequest);
    const qint64 start = frame_.Now();
    painting_ = true;
    QEvent paint(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &paint);
    painting_ = false;
    frame_.SetFrameMs(kCostFactor * (frame_.Now() - start));
}

} // namespace tolvam
