#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>

namespace tolvam {

// The response cache file "cache.htm": one record per piece of the response (2 bytes 8 and 2 bytes
// length, little-endian, then the piece's bytes), closed by an empty record. Written, never read.
// The file is replaced whole when the writer commits; an old, longer file leaves no tail behind.
// The new content goes to an owner-only temporary file beside it, renamed over the old one. Unlike a
// QSaveFile it is not synced to disk first: a file nobody reads needs no durability, and a sync after
// every feedback post would cost more than the post itself.
class ResponseCacheWriter {
public:
    explicit ResponseCacheWriter(const QString& path);

    void AppendRecord(QByteArrayView piece);
    // Appends the closing record and replaces the old file; false when the file could not be written.
    bool Commit();

    static QByteArray Record(QByteArrayView piece);

private:
    QString path_;
    QTemporaryFile file_;
    bool ok_;
};

} // namespace tolvam
