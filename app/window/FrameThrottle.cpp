#include "window/FrameThrottle.h"

#include <algorithm>

namespace tolvam {

FrameThrottle::FrameThrottle(std::function<void()> work, QObject* parent, Clock clock, When when)
    : QObject(parent), work_(std::move(work)), clock_(std::move(clock)), when_(when) {
    elapsed_.start();
    nextFrame_.setSingleShot(true);
    connect(&nextFrame_, &QTimer::timeout, this, &FrameThrottle::Finish);
}

qint64 FrameThrottle::Now() const {
    return clock_ ? clock_() : elapsed_.elapsed();
}

void FrameThrottle::Request() {
    waiting_ = true;
    if (Due()) {
        if (when_ == When::AtOnce)
            Run();
        else
            nextFrame_.start(0); // sooner than a frame's timer that may be running
        return;
    }
    if (!nextFrame_.isActive())
        nextFrame_.start(static_cast<int>(std::max<qint64>(frameMs_ - (Now() - lastRun_), 0)));
}

bool FrameThrottle::Due() const {
    return !ranYet_ || Now() - lastRun_ >= frameMs_;
}

void FrameThrottle::Finish() {
    if (waiting_)
        Run();
}

void FrameThrottle::Drop() {
    nextFrame_.stop();
    waiting_ = false;
}

void FrameThrottle::SetFrameMs(qint64 frameMs) {
    frameMs_ = std::max(kFrameMs, frameMs);
}

void FrameThrottle::Run() {
    nextFrame_.stop();
    waiting_ = false;
    work_();
    // The frame counts from the end of the work: a long one is followed by as long a rest.
    lastRun_ = Now();
    ranYet_ = true;
}

} // namespace tolvam
