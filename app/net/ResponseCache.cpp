#include "net/ResponseCache.h"

#include <QFile>
#include <QTemporaryFile>
#include <chrono>
#include <cstdio>

namespace tolvam {
namespace {

constexpr char kTextRecord = 8;

// A rest after each write: contents handed over meanwhile are written as the latest one only, so that
// posts coming faster than this do not keep a core busy with the file. The last content of a run is
// written at most a rest later; Finish() cuts the rest short.
constexpr std::chrono::milliseconds kRest{20};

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

ResponseCache::ResponseCache(const QString& path)
    : path_(path), writer_(kRest),
      registration_(BackgroundWrites::Register([this](Deadline deadline) { Finish(deadline); })) {}

ResponseCache::~ResponseCache() {
    Finish();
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
    writer_.PostLatest([path = path_, content = std::move(content)](const std::atomic<bool>&) {
        WriteWhole(path, content);
    });
}

void ResponseCache::Remove() {
    writer_.DropWaiting();
    Finish();
    QFile::remove(path_);
}

void ResponseCache::Finish(Deadline deadline) {
    writer_.Finish(deadline);
}

} // namespace tolvam
