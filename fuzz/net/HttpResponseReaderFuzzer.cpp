// Fuzz target: the reader of the site's HTTP answers, on arbitrary bytes. Input: one byte choosing the
// size of the pieces the bytes arrive in and whether the connection then ends, then the bytes. Besides
// the sanitizers' own checks it asserts that the body never passes the limit, and that the bytes read
// in pieces give the same outcome and body as the bytes read at once.
#include "net/HttpResponseReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr qint64 kLimit = 4096;

struct Outcome {
    tolvam::HttpResponseReader::State state;
    QByteArray body;
};

Outcome Read(QByteArrayView bytes, qsizetype piece, bool end) {
    tolvam::HttpResponseReader reader(kLimit);
    auto state = tolvam::HttpResponseReader::State::Reading;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        state = reader.Feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    if (end)
        state = reader.End();
    return {state, reader.TakeBody()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const qsizetype piece = (data[0] & 0x7f) + 1;
    const bool end = (data[0] & 0x80) != 0;
    const QByteArrayView bytes(data + 1, static_cast<qsizetype>(size - 1));
    const Outcome whole = Read(bytes, bytes.size() + 1, end);
    const Outcome pieces = Read(bytes, piece, end);
    if (whole.body.size() > kLimit || whole.state != pieces.state || whole.body != pieces.body)
        std::abort();
    return 0;
}
