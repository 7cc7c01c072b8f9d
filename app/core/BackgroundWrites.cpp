/*
 * Runs handed-over writes on a thread per writer and lets callers wait for them by a deadline.
 * Post and PostLatest fill the queue under mutex_, Run takes writes from its front and runs them
 * unlocked, and Finish waits on idle_ and sets givenUp_ when time runs short. The registry keeps
 * one finish function per registration, so that FinishAll can go through them all with a shared
 * deadline.
 */
#include "core/BackgroundWrites.h"

#include <list>

namespace tolvam {
namespace {

// Before the deadline, the time left to writes that were given up on to see it and end: a write that
// waits for a held file tries again in slices shorter than this.
constexpr std::chrono::milliseconds kGiveUpMargin{300};

// A list, because its iterators stay valid while other entries come and go; each handle erases its
// entry through one.
struct Registry {
    std::mutex mutex;
    std::list<std::function<void(Deadline)>> finishes;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

// thread_ is the last member declared, so the mutex, the conditions and the queue exist before Run
// starts using them.
BackgroundWriter::BackgroundWriter(std::chrono::milliseconds rest)
    : rest_(rest), thread_([this] { Run(); }) {}

// ending_ is set under the mutex so that Run cannot miss it between its check and its sleep. Run
// returns on an empty queue only, so join waits for the writes still queued.
BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void BackgroundWriter::Post(Write write) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(write));
        // Keeps a later PostLatest from replacing this write.
        lastIsLatest_ = false;
    }
    wake_.notify_all();
}

// Post(A), PostLatest(B), PostLatest(C) leaves A and C in the queue; a Post in between would keep
// B as well.
void BackgroundWriter::PostLatest(Write write) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (lastIsLatest_ && !queue_.empty())
            queue_.back() = std::move(write);
        else
            queue_.push_back(std::move(write));
        lastIsLatest_ = true;
    }
    wake_.notify_all();
}

void BackgroundWriter::DropWaiting() {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    lastIsLatest_ = false;
    if (Idle())
        idle_.notify_all();
}

// With 2000 ms to go, this waits 1700 ms, then sets the flag and allows the last 300 ms for writes
// to notice it. With 300 ms or less left, the flag is set at once unless the writer is idle. The
// result stays false even if the writes end within that margin.
bool BackgroundWriter::Finish(Deadline deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++waiters_;
    wake_.notify_all(); // cuts a rest short
    bool inTime = idle_.wait_until(lock, deadline - kGiveUpMargin, [this] { return Idle(); });
    if (!inTime) {
        givenUp_ = true;
        wake_.notify_all();
        idle_.wait_until(lock, deadline, [this] { return Idle(); });
    }
    --waiters_;
    return inTime;
}

void BackgroundWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !queue_.empty(); });
        if (queue_.empty())
            return; // ending, and nothing is left to write
        // Taken off the queue before it runs, so PostLatest and DropWaiting cannot touch a write
        // that has started. running_ keeps Idle() false meanwhile.
        Write write = std::move(queue_.front());
        queue_.pop_front();
        if (queue_.empty())
            lastIsLatest_ = false;
        running_ = true;
        // Unlocked during the write, so that posting does not wait for the disk.
        lock.unlock();
        write(givenUp_);
        lock.lock();
        running_ = false;
        if (Idle()) {
            givenUp_ = false; // what comes next is written as usual
            idle_.notify_all();
        }
        // The rest comes after idle_ is notified, so a waiter is not held up by it; a waiter or
        // the destructor ends it early.
        if (rest_.count() > 0)
            wake_.wait_for(lock, rest_, [this] { return waiters_ > 0 || ending_; });
    }
}

std::shared_ptr<void> BackgroundWrites::Register(std::function<void(Deadline)> finish) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto entry = registry.finishes.insert(registry.finishes.end(), std::move(finish));
    // A shared_ptr holding null still runs its deleter when the last copy goes, which is what
    // removes the entry.
    return std::shared_ptr<void>(nullptr, [entry](void*) {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.finishes.erase(entry);
    });
}

void BackgroundWrites::FinishAll() {
    FinishAll(EndDeadline());
}

void BackgroundWrites::FinishAll(Deadline deadline) {
    std::list<std::function<void(Deadline)>> finishes;
    {
        std::lock_guard<std::mutex> lock(TheRegistry().mutex);
        // Copied so that the finishes run without the registry's lock, leaving others free to
        // register or drop a handle during the waits.
        finishes = TheRegistry().finishes;
    }
    // They run one after another against the same point in time, so their waits share one limit
    // instead of adding up.
    for (const auto& finish : finishes)
        finish(deadline);
}

} // namespace tolvam
