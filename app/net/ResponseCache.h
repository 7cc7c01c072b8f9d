#pragma once

#include "core/BackgroundWrites.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace tolvam {

// The response cache file "cache.htm": one record per piece of the response (2 bytes 8 and 2 bytes
// length, little-endian, then the piece's bytes), closed by an empty record. Written, never read.
//
// The file is replaced whole: the new content goes to an owner-only temporary file beside it, renamed
// over the old one, so an old, longer file leaves no tail behind and the file is always either the
// previous content or the new one, complete. Unlike a QSaveFile it is not synced to disk: a file nobody
// reads needs no durability. The writing happens on the cache's BackgroundWriter, so that it never
// holds the next post back; the file is rewritten at most every 20 ms, and contents handed over faster
// than that (or than the disk takes them) are written as the latest one only, since each replaces the
// one before whole. Nothing waits for the file longer than BackgroundWrites::kLongestWait.
class ResponseCache {
public:
    explicit ResponseCache(const QString& path);
    // Waits for the write in flight (a bounded time).
    ~ResponseCache();
    ResponseCache(const ResponseCache&) = delete;
    ResponseCache& operator=(const ResponseCache&) = delete;

    static QByteArray Record(QByteArrayView piece);
    static void AppendRecord(QByteArray& records, QByteArrayView piece);

    // Hands over the file's new content (its records, the closing one included); returns at once.
    void Replace(QByteArray content);
    // Deletes the file before returning; what was handed over and not yet written is dropped.
    void Remove();
    // Waits until everything handed over so far has been written (or could not be), or the deadline.
    void Finish(Deadline deadline = BackgroundWrites::EndDeadline());

    const QString& Path() const { return path_; }

private:
    const QString path_;
    BackgroundWriter writer_;
    std::shared_ptr<void> registration_; // finishes the writes when the program ends at once
};

} // namespace tolvam
