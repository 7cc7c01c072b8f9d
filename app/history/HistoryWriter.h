#pragma once

#include "history/FeedbackAttempt.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace tolvam {

// Writes the rows of the history on a thread of its own, so that a post never waits for the file. Each
// row is committed by itself, in order, as soon as it is handed over (a fraction of a millisecond
// later); ending the program at once, or destroying the writer, first writes every row handed over.
// The file must already have been opened (set up) by a FeedbackHistory of this process.
class HistoryWriter {
public:
    explicit HistoryWriter(const QString& filePath);
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    // Hands the row over; returns at once.
    void Record(FeedbackAttempt attempt);
    // Waits until every row handed over has been written (or could not be).
    void Wait();
    // The reason of the first row that could not be written since the last call; empty when none.
    QString TakeFailure();

private:
    void Run(const QString& filePath);

    std::mutex mutex_;
    std::condition_variable wake_; // a row or the end has come
    std::condition_variable idle_; // every row handed over is written
    std::deque<FeedbackAttempt> rows_;
    bool writing_ = false;
    bool ending_ = false;
    QString failure_;
    std::shared_ptr<void> registration_;
    std::thread thread_;
};

} // namespace tolvam
