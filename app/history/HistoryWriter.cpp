#include "history/HistoryWriter.h"

#include "history/FeedbackHistory.h"
#include "history/HistoryTexts.h"
#include "history/KeptRows.h"

#include <QFileInfo>
#include <algorithm>

namespace tolvam {
namespace {

// A write to a held file is tried again in slices this long, so that giving up takes effect at once.
constexpr int kBusySliceMs = 100;

} // namespace

HistoryWriter::HistoryWriter(const QString& filePath) : filePath_(filePath) {
    writer_.Post([this](const std::atomic<bool>& givenUp) {
        if (!givenUp)
            WriteKeptIn();
    });
}

HistoryWriter::~HistoryWriter() {
    // A connection is closed on the thread that opened it.
    writer_.Post([this](const std::atomic<bool>&) { history_.reset(); });
}

void HistoryWriter::Record(FeedbackAttempt attempt) {
    std::uint64_t id = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = nextId_++;
        waiting_.emplace_back(id, std::move(attempt));
    }
    writer_.Post([this, id](const std::atomic<bool>& givenUp) { WriteRow(id, givenUp); });
}

bool HistoryWriter::Finish(Deadline deadline) {
    if (writer_.Finish(deadline))
        return true;
    // Rows still under way (a disk that does not answer at all) are told as not written now.
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [id, row] : waiting_)
        unwritten_.rows.append(std::move(row));
    waiting_.clear();
    if (unwritten_.reason.IsEmpty())
        unwritten_.reason = Words(HistoryTexts::kNotInTime);
    return false;
}

HistoryWriter::Unwritten HistoryWriter::TakeUnwritten() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(unwritten_, Unwritten());
}

int HistoryWriter::TakeWrittenIn() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(writtenIn_, 0);
}

void HistoryWriter::KeptSome() {
    keptPending_ = true;
}

bool HistoryWriter::Connect() {
    if (!history_) {
        // A connection belongs to the thread that opens it: this one has its own.
        history_ = std::make_unique<FeedbackHistory>(filePath_);
        const FeedbackHistory::OpenResult opened = history_->Open();
        if (opened.state == FeedbackHistory::OpenState::Unavailable)
            unavailable_ = opened.reason;
        history_->SetBusyTimeout(kBusySliceMs);
    }
    return unavailable_.IsEmpty();
}

void HistoryWriter::WriteKeptIn() {
    // Nothing kept, no connection: a start without kept rows opens nothing more.
    const QString kept = KeptRows::PathBeside(filePath_);
    if (!keptPending_.exchange(false) || QFileInfo(kept).size() == 0 || !Connect())
        return;
    const KeptRows::WrittenIn written = KeptRows::WriteInto(*history_, kept);
    if (!written.reason.IsEmpty())
        keptPending_ = true; // not free now: after a row of this run goes through
    std::lock_guard<std::mutex> lock(mutex_);
    writtenIn_ += written.rows;
}

void HistoryWriter::WriteRow(std::uint64_t id, const std::atomic<bool>& givenUp) {
    FeedbackAttempt row;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it =
            std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& w) { return w.first == id; });
        if (it == waiting_.end())
            return; // told as not written already
        row = it->second;
    }
    Settle(id, WriteWaiting(row, givenUp));
}

Words HistoryWriter::WriteWaiting(const FeedbackAttempt& row, const std::atomic<bool>& givenUp) {
    if (givenUp)
        return Words(HistoryTexts::kNotInTime);
    if (!Connect())
        return unavailable_;
    // A row waits for a held file as long as a write would, unless the row before it already did so
    // in vain: then the file is most likely held for longer, and each row is tried once.
    const Deadline patience =
        std::chrono::steady_clock::now() +
        std::chrono::milliseconds(lastTimedOut_ ? 0 : FeedbackHistory::kBusyTimeoutMs - kBusySliceMs);
    for (;;) {
        const FeedbackHistory::WriteResult written = history_->Write(row);
        if (!written.reason.busy) {
            if (written.reason.IsEmpty()) {
                lastTimedOut_ = false;
                WriteKeptIn(); // the file is free
            }
            return written.reason.words;
        }
        if (givenUp || std::chrono::steady_clock::now() >= patience) {
            lastTimedOut_ = true;
            return written.reason.words;
        }
    }
}

void HistoryWriter::Settle(std::uint64_t id, const Words& reason) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it =
        std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& w) { return w.first == id; });
    if (it == waiting_.end())
        return; // told as not written already
    if (!reason.IsEmpty()) {
        unwritten_.rows.append(std::move(it->second));
        if (unwritten_.reason.IsEmpty())
            unwritten_.reason = reason;
    }
    waiting_.erase(it);
}

} // namespace tolvam
