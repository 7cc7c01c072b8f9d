#include "net/ResponseCache.h"

#include <QFile>
#include <cstdio>

namespace tolvam {
namespace {

constexpr char kTextRecord = 8;

} // namespace

ResponseCacheWriter::ResponseCacheWriter(const QString& path)
    : path_(path), file_(path + QStringLiteral(".XXXXXX")), ok_(file_.open()) {}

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
    ok_ = ok_ && file_.flush();
    file_.close();
    // rename() replaces the old file in one step; on failure the temporary file is removed with the writer.
    if (!ok_ || std::rename(QFile::encodeName(file_.fileName()).constData(),
                            QFile::encodeName(path_).constData()) != 0)
        return false;
    file_.setAutoRemove(false);
    return true;
}

} // namespace tolvam
