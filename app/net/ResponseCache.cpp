#include "net/ResponseCache.h"

#include <QFile>
#include <QTemporaryFile>
#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>

namespace tolvam {
namespace {

constexpr char kTextRecord = 8;

// A temporary file beside the target (owner-only, as QTemporaryFile creates it), renamed over it.
void WriteWhole(const QString& path, const QByteArray& content) {
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(content) != content.size() || !file.flush())
        return;
    file.close();
    // rename() replaces the old file in one step; on failure the temporary file goes with `file`.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0)
        file.setAutoRemove(false);
}

} // namespace

struct ResponseCache::Shared {
    explicit Shared(const QString& file) : path(file) {}

    // Runs on a worker thread until nothing waits.
    void Drain() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (!next) {
                writing = false;
                idle.notify_all();
                return;
            }
            const QByteArray content = std::move(*next);
            next.reset();
            lock.unlock();
            WriteWhole(path, content);
            lock.lock();
            // A rest after each write: contents handed over meanwhile are written as the latest one
            // only, so that posts coming faster than this do not keep a core busy with the file. The
            // last content of a run is written at most a rest later; Finish() cuts the rest short.
            rested.wait_for(lock, kRest, [this] { return hurry; });
        }
    }

    static constexpr std::chrono::milliseconds kRest{20};
    const QString path;
    std::mutex mutex;
    std::condition_variable idle;
    std::condition_variable rested;
    std::optional<QByteArray> next; // only the latest content waits: each replaces the file whole
    bool writing = false;
    bool hurry = false; // someone waits for the writes: no rest
};

ResponseCache::ResponseCache(const QString& path) : shared_(std::make_shared<Shared>(path)) {}

ResponseCache::~ResponseCache() {
    Finish();
}

const QString& ResponseCache::Path() const {
    return shared_->path;
}

QByteArray ResponseCache::Record(QByteArrayView piece) {
    QByteArray record;
    AppendRecord(record, piece);
    return record;
}

void ResponseCache::AppendRecord(QByteArray& records, QByteArrayView piece) {
    // A piece is at most 1024 bytes, so its length fits the two length bytes.
    const auto length = static_cast<quint16>(piece.size());
    records.append(kTextRecord).append('\0');
    records.append(static_cast<char>(length & 0xFF)).append(static_cast<char>(length >> 8));
    records.append(piece);
}

void ResponseCache::Replace(QByteArray content) {
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->next = std::move(content);
        if (shared_->writing)
            return; // the worker takes it when it is done with the one before
        shared_->writing = true;
    }
    // The program's end waits for the global pool (BackgroundWrites::FinishAll), so no write is cut short.
    QThreadPool::globalInstance()->start([shared = shared_] { shared->Drain(); });
}

void ResponseCache::Remove() {
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->next.reset();
    }
    Finish();
    QFile::remove(shared_->path);
}

void ResponseCache::Finish() {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->hurry = true;
    shared_->rested.notify_all();
    shared_->idle.wait(lock, [this] { return !shared_->writing; });
    shared_->hurry = false;
}

} // namespace tolvam
