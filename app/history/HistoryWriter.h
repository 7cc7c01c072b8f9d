#pragma once

#include "core/BackgroundWrites.h"
#include "core/Words.h"
#include "history/FeedbackAttempt.h"

#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace tolvam {

class FeedbackHistory;

// Writes the rows of the history on a BackgroundWriter, so that a post never waits for the file. Each
// row is committed by itself, in order, as soon as it is handed over, through a connection of the
// writer's own thread. A file another program holds is waited for up to
// FeedbackHistory::kBusyTimeoutMs for a row; once a row has waited that long in vain, the rows after it
// are tried once each without waiting, until one goes through. A row that could not be written is kept,
// with the first reason, until the owner takes it to tell the user.
// The file must already have been opened (set up) by a FeedbackHistory of this process.
class HistoryWriter {
public:
    // First writes into the file the rows kept beside it (KeptRows) by earlier runs, when it is free;
    // when it is not, tries again after the first row of its own that goes through.
    explicit HistoryWriter(const QString& filePath);
    // Writes what is handed over (or, when given up on, sets it aside at once) and closes the connection.
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    // Hands the row over; returns at once.
    void Record(FeedbackAttempt attempt);
    // Waits until every row handed over has been written or could not be, at most until the deadline;
    // rows not written by then count as rows that could not be. True when all were settled in time.
    bool Finish(Deadline deadline);

    struct Unwritten {
        Words reason; // the first reason
        QList<FeedbackAttempt> rows;
    };
    // The rows that could not be written since the last call, in the order handed over.
    Unwritten TakeUnwritten();
    // How many kept rows were written into the file since the last call.
    int TakeWrittenIn();
    // The rows this object could not write were kept beside the file: try them again after the next
    // row that goes through.
    void KeptSome();

private:
    // On the writer's thread: writes the row handed over as number `id`.
    void WriteRow(std::uint64_t id, const std::atomic<bool>& givenUp);
    // On the writer's thread: the reason the row could not be written; empty when it was.
    Words WriteWaiting(const FeedbackAttempt& row, const std::atomic<bool>& givenUp);
    // On the writer's thread: its connection, opened on first use; false when it cannot be.
    bool Connect();
    // On the writer's thread: writes the kept rows in, when the file is free.
    void WriteKeptIn();
    // Moves the row handed over as `id` from the waiting rows to the unwritten ones.
    void Settle(std::uint64_t id, const Words& reason);

    const QString filePath_;
    std::mutex mutex_; // guards the rows and the unwritten ones
    std::deque<std::pair<std::uint64_t, FeedbackAttempt>> waiting_;
    std::uint64_t nextId_ = 0;
    Unwritten unwritten_;
    int writtenIn_ = 0;                   // kept rows written into the file, not yet taken
    std::atomic<bool> keptPending_{true}; // rows may be kept beside the file
    // The writer thread's own: its connection, why it could not open, whether the last row timed out.
    std::unique_ptr<FeedbackHistory> history_;
    Words unavailable_;
    bool lastTimedOut_ = false;
    BackgroundWriter writer_; // last: its thread ends before the rest goes
};

} // namespace tolvam
