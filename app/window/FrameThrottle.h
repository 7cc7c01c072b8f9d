#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace tolvam {

// Runs a piece of work at most once a frame, for work whose result only has to keep up with the
// display: a paint of the window, the grid's scroll range as a retrieval appends rows. A request runs
// the work when it last ended a frame ago or more (at once, or when the event loop next runs, as the
// owner chooses); otherwise the work runs once that frame has passed, when the event loop runs, or
// when Finish() is called.
class FrameThrottle : public QObject {
public:
    static constexpr qint64 kFrameMs = 16; // about one frame of a 60 Hz display
    // Milliseconds from any fixed point; tests give one of their own.
    using Clock = std::function<qint64()>;
    // When work that is due runs: inside the request, or from the event loop right after it.
    enum class When { AtOnce, FromTheEventLoop };

    FrameThrottle(std::function<void()> work, QObject* parent, Clock clock = {}, When when = When::AtOnce);

    void Request();
    // Runs the work now if it waits.
    void Finish();
    // Something else has done what the work would do: it no longer waits.
    void Drop();
    bool Waiting() const { return waiting_; }
    // Whether a request now would find its frame come: the last run ended a frame ago or more.
    bool Due() const;
    // A frame longer than the display's, from the next request on; never shorter.
    void SetFrameMs(qint64 frameMs);
    qint64 Now() const;

private:
    void Run();

    std::function<void()> work_;
    Clock clock_;
    QElapsedTimer elapsed_;
    QTimer nextFrame_;
    bool waiting_ = false;
    bool ranYet_ = false;
    qint64 lastRun_ = 0;
    qint64 frameMs_ = kFrameMs;
    When when_;
};

} // namespace tolvam
