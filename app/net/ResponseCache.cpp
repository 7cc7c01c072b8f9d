#include "ResponseCache.h"

#include "PrivateFile.h"

namespace tolvam {
namespace {

constexpr char kTextRecord = 8;

} // namespace

ResponseCacheWriter::ResponseCacheWriter(const QString& path) : file_(path), ok_(OpenPrivate(file_)) {}

QByteArray ResponseCacheWriter::Record(QByteArrayView piece) {
    // A piece is at most 1024 bytes, so its length fits the two length bytes.
    const auto length = static_cast<quint16>(piece.size());
    QByteArray record;
    record.reserve(4 + piece.size());
    record.append(kTextRecord).append('\0');
    record.append(static_cast<char>(length & 0xFF)).append(static_cast<char>(length >> 8));
    record.append(piece);
    return record;
}

void ResponseCacheWriter::AppendRecord(QByteArrayView piece) {
    if (ok_)
        ok_ = file_.write(Record(piece)) >= 0;
}

bool ResponseCacheWriter::Commit() {
    AppendRecord({});
    if (!ok_) {
        file_.cancelWriting();
        return false;
    }
    return file_.commit();
}

} // namespace tolvam
