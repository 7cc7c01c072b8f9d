#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tolvam {

using Deadline = std::chrono::steady_clock::time_point;

// Files written off the path of the posts (the response cache, the feedback history): each owner has
// one BackgroundWriter, whose writes run in order on a thread of its own. Nothing waits for them
// without bound: the end of a run, and ending the program at once, wait at most kLongestWait in all;
// what is not written by then is the owner's to tell (the history lists its rows in the error report).
class BackgroundWriter {
public:
    // A write is given the writer's "given up" flag: a write that waits (for a file another program
    // holds) looks at it between tries and stops waiting once it is set.
    using Write = std::function<void(const std::atomic<bool>& givenUp)>;

    // rest: a pause after each write, so that contents handed over faster than that are written as the
    // latest one only (see PostLatest); cut short whenever someone waits for the writes.
    explicit BackgroundWriter(std::chrono::milliseconds rest = std::chrono::milliseconds(0));
    // Runs what is still handed over (quickly, when given up on), then ends the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands a write over; returns at once.
    void Post(Write write);
    // The same for a write that makes the one handed over before it this way needless (a file
    // replaced whole): that one is dropped if it has not started yet.
    void PostLatest(Write write);
    // Drops the writes handed over that have not started.
    void DropWaiting();
    // Waits until every write handed over so far has run, or until the deadline. At the deadline the
    // writer is given up on: the writes still waiting (and those handed over until it is idle again)
    // see the flag and end at once; this waits a moment more for them. True when all ran in time.
    bool Finish(Deadline deadline);

private:
    void Run();
    bool Idle() const { return queue_.empty() && !running_; }

    const std::chrono::milliseconds rest_;
    std::mutex mutex_;
    std::condition_variable wake_; // a write, a waiter or the end has come
    std::condition_variable idle_; // every write handed over has run
    std::deque<Write> queue_;
    bool lastIsLatest_ = false; // the last write queued came through PostLatest
    bool running_ = false;
    bool ending_ = false;
    int waiters_ = 0;
    std::atomic<bool> givenUp_{false};
    std::thread thread_;
};

// The registry the program's end goes through: each owner of background writes registers how to
// finish them by a deadline, and ending the program at once finishes them all by one deadline.
class BackgroundWrites {
public:
    // The longest the end of a run or of the program waits for background writes, in all.
    static constexpr std::chrono::milliseconds kLongestWait{2000};
    static Deadline EndDeadline() { return std::chrono::steady_clock::now() + kLongestWait; }

    // A finish stays registered while the returned handle lives.
    [[nodiscard]] static std::shared_ptr<void> Register(std::function<void(Deadline)> finish);
    // Before the program ends at once: runs every registered finish, all by one deadline kLongestWait
    // from now.
    static void FinishAll();
    // The same by an earlier deadline (a second stop signal: what is not done by then is kept aside).
    static void FinishAll(Deadline deadline);
};

} // namespace tolvam
