#include "history/HistoryWriter.h"

#include "core/BackgroundWrites.h"
#include "history/FeedbackHistory.h"

namespace tolvam {

HistoryWriter::HistoryWriter(const QString& filePath)
    : registration_(BackgroundWrites::Register([this] { Wait(); })),
      thread_([this, filePath] { Run(filePath); }) {}

HistoryWriter::~HistoryWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void HistoryWriter::Record(FeedbackAttempt attempt) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        rows_.push_back(std::move(attempt));
    }
    wake_.notify_one();
}

void HistoryWriter::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return rows_.empty() && !writing_; });
}

QString HistoryWriter::TakeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(failure_, QString());
}

void HistoryWriter::Run(const QString& filePath) {
    // A connection belongs to the thread that opens it: this one has its own.
    FeedbackHistory history(filePath);
    const FeedbackHistory::OpenResult opened = history.Open();
    const QString unavailable =
        opened.state == FeedbackHistory::OpenState::Unavailable ? opened.message : QString();
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !rows_.empty(); });
        if (rows_.empty())
            return;
        const FeedbackAttempt row = std::move(rows_.front());
        rows_.pop_front();
        writing_ = true;
        lock.unlock();
        const QString reason = unavailable.isEmpty() ? history.Record(row) : unavailable;
        lock.lock();
        writing_ = false;
        if (failure_.isEmpty())
            failure_ = reason;
        if (rows_.empty())
            idle_.notify_all();
    }
}

} // namespace tolvam
