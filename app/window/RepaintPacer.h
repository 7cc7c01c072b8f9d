#pragma once

#include "window/FrameThrottle.h"

#include <QObject>
#include <QRect>
#include <functional>

class QEvent;
class QWidget;

namespace tolvam {

// Paints a window at the display's pace instead of at every step of a long operation. Every paint of
// the window goes through here: the areas a step asks for, and whatever Qt's own widgets ask to
// repaint (a label's new text, a progress bar's new value, a grid's new rows). A request is painted
// with the next frame, from the event loop: when the operation next waits for the site, so that the
// paint is made while the request is on its way instead of holding it back; or by Flush() when the
// operation reaches a point the user must see (the end of a page, the end of a run). Everything that
// waits is painted together, in one paint of the window.
//
// A frame is due a frame's time after the last paint, or several times what that paint cost if that
// is longer, so that painting stays a small share of a busy run even on a slow display. The texts
// themselves are set at every step by the callers, so what the error report quotes is never held
// back.
class RepaintPacer : public QObject {
public:
    static constexpr qint64 kFrameMs = FrameThrottle::kFrameMs;
    // Between two paints at least this many times what the last one cost.
    static constexpr qint64 kCostFactor = 5;
    using Clock = FrameThrottle::Clock;

    explicit RepaintPacer(QWidget* window, Clock clock = {});

    // The area of `widget` (the window or a widget inside it), in the widget's own coordinates.
    void Request(QWidget* widget, const QRect& area);
    // Paints what waits, at once.
    void Flush();
    bool Waiting() const { return frame_.Waiting(); }
    // Whether a request now is painted as soon as the event loop runs (its frame has come).
    bool FrameDue() const { return frame_.Due(); }
    // Runs right before every paint: what is cheaper done once a frame than at every step (the
    // width of a label measured from its text) is done here.
    void BeforePaint(std::function<void()> prepare) { prepare_ = std::move(prepare); }
    // While `hold` says so, a paint that falls due in the event loop waits for Resume(): a post is
    // waiting for this thread to hand its body to Qt's network thread, and a paint now would keep it
    // from the site. Flush() paints all the same.
    void HoldWhile(std::function<bool()> hold) { hold_ = std::move(hold); }
    // Paints what waited for the hold, if anything did.
    void Resume();

protected:
    // The window's own repaint requests, from Qt's widgets, wait for the frame like any other.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();

    QWidget* window_;
    std::function<void()> prepare_;
    std::function<bool()> hold_;
    bool painting_ = false;
    bool flushing_ = false; // a paint asked for by Flush(), which no hold defers
    bool held_ = false;     // a paint fell due during a hold
    FrameThrottle frame_;
};

} // namespace tolvam
