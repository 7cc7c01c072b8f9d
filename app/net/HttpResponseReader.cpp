/*
 * An incremental parser that accepts input cut at any byte. Feed() loops over the bytes it is
 * given, and part_ says which step takes the next of them: the head line by line, then the body in
 * the framing StartBody() picks from the header fields, with chunked bodies cycling through size,
 * data and line end until a zero size leads to the trailer. line_ and remaining_ carry a half-read
 * line or block over to the next call. Once state_ leaves Reading it stays as it is, and later
 * input changes nothing.
 */
#include "net/HttpResponseReader.h"

#include <algorithm>

namespace tolvam {

namespace {

constexpr qsizetype kMaxChunkLine = 1024;

bool IsDigits(QByteArrayView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The comma-separated tokens of a field, trimmed and in lower case.
QList<QByteArray> Tokens(const QList<QByteArray>& values) {
    QList<QByteArray> tokens;
    for (const QByteArray& value : values)
        for (const QByteArray& token : value.split(','))
            tokens << token.trimmed().toLower();
    return tokens;
}

} // namespace

HttpResponseReader::HttpResponseReader(qint64 maxBodyBytes, bool bodyless)
    : maxBody_(maxBodyBytes), bodyless_(bodyless) {}

QByteArray HttpResponseReader::Header(QByteArrayView name) const {
    for (const auto& [field, value] : headers_)
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QList<QByteArray> HttpResponseReader::Headers(QByteArrayView name) const {
    QList<QByteArray> values;
    for (const auto& [field, value] : headers_)
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            values << value;
    return values;
}

// A partial body is dropped, so the caller can't mistake it for a whole one; the status code and
// header fields read so far stay available.
HttpResponseReader::State HttpResponseReader::Fail(State state) {
    state_ = state;
    part_ = Part::Finished;
    body_.clear();
    return state_;
}

HttpResponseReader::State HttpResponseReader::Finish() {
    part_ = Part::Finished;
    state_ = State::Done;
    return state_;
}

// Without a line feed, everything goes into line_ and the next call carries on from there. The
// limit applies to the kept and new bytes together, before they are appended, so a line that never
// ends can't grow without bound. False means either that more bytes are needed or that the line
// was too long; state_ tells which. The carriage return is cut only at the end, since it may have
// arrived in an earlier piece.
bool HttpResponseReader::TakeLine(QByteArrayView& bytes, qsizetype limit) {
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype taken = end < 0 ? bytes.size() : end;
    if (line_.size() + taken > limit) {
        Fail(State::Malformed);
        return false;
    }
    line_.append(bytes.first(taken));
    bytes = bytes.sliced(end < 0 ? taken : end + 1);
    if (end < 0)
        return false;
    if (line_.endsWith('\r'))
        line_.chop(1);
    return true;
}

bool HttpResponseReader::StatusLine(QByteArrayView line) {
    // "HTTP/1.1 200 OK": a version of HTTP/1, a space, three digits, then an optional reason.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || line[8] != ' ' || !IsDigits(line.sliced(9, 3)) ||
        (line.size() > 12 && line[12] != ' '))
        return false;
    http10_ = line[7] == '0';
    statusCode_ = line.sliced(9, 3).toInt();
    if (statusCode_ < 100)
        return false;
    reason_ = line.size() > 13 ? line.sliced(13).toByteArray().trimmed() : QByteArray();
    statusSeen_ = true;
    return true;
}

bool HttpResponseReader::HeadLine(QByteArrayView line) {
    if (!statusSeen_)
        return line.isEmpty() || StatusLine(line); // an empty line before the status line is tolerated
    if (line.startsWith(' ') || line.startsWith('\t')) {
        // A folded continuation of the field before.
        if (headers_.isEmpty())
            return false;
        headers_.last().second += ' ' + line.toByteArray().trimmed();
        return true;
    }
    const qsizetype colon = line.indexOf(':');
    // A colon at position 0 would mean a field without a name, so it is refused like a missing
    // one.
    if (colon <= 0)
        return false;
    const QByteArrayView name = line.first(colon);
    if (name.contains(' ') || name.contains('\t'))
        return false;
    headers_.append({name.toByteArray(), line.sliced(colon + 1).toByteArray().trimmed()});
    return true;
}

// Called once, after the empty line that ends the final head. The order of the checks matters:
// responses that can't have a body come first, because an answer to HEAD may still state a length;
// a transfer coding then wins over a length. A body that only the end of the connection delimits
// clears keepAlive_, as nothing can follow it there.
void HttpResponseReader::StartBody() {
    const QList<QByteArray> connection = Tokens(Headers("Connection"));
    keepAlive_ = http10_ ? connection.contains("keep-alive") : !connection.contains("close");
    if (bodyless_ || statusCode_ < 200 || statusCode_ == 204 || statusCode_ == 304) {
        Finish();
        return;
    }
    const QList<QByteArray> codings = Tokens(Headers("Transfer-Encoding"));
    if (!codings.isEmpty()) {
        // A length given beside a transfer coding does not count.
        if (codings.last() == "chunked") {
            part_ = Part::ChunkSize;
        } else {
            part_ = Part::UntilClose;
            keepAlive_ = false;
        }
        return;
    }
    const QList<QByteArray> lengths = Tokens(Headers("Content-Length"));
    if (lengths.isEmpty()) {
        part_ = Part::UntilClose;
        keepAlive_ = false;
        return;
    }
    // Repeated lengths are accepted when their text is the same: "5, 5" passes, while "5, 6" and
    // "5, 05" are malformed. At most 18 digits always fit a qint64, so the conversion below can't
    // overflow.
    for (const QByteArray& length : lengths)
        if (!IsDigits(length) || length.size() > 18 || length != lengths.first()) {
            Fail(State::Malformed);
            return;
        }
    remaining_ = lengths.first().toLongLong();
    // Refused on the announced length, before any of the body is read or memory is reserved for
    // it.
    if (remaining_ > maxBody_) {
        Fail(State::TooLarge);
        return;
    }
    if (remaining_ == 0) {
        Finish();
        return;
    }
    body_.reserve(remaining_);
    part_ = Part::Body;
}

// Moves at most count bytes into body_ and leaves the rest in the caller's view. The limit is
// checked against the whole body so far, which also catches many small chunks that together exceed
// it.
bool HttpResponseReader::TakeBody(QByteArrayView& bytes, qint64 count) {
    const qsizetype taken = static_cast<qsizetype>(std::min<qint64>(count, bytes.size()));
    if (body_.size() + taken > maxBody_) {
        Fail(State::TooLarge);
        return false;
    }
    body_.append(bytes.first(taken));
    bytes = bytes.sliced(taken);
    remaining_ -= taken;
    return true;
}

// Reads the hexadecimal size up to the first other character: "1a;x" gives 1 * 16 + 10 = 26 and
// ignores ";x". Comparing with the limit after every digit stops a long run of digits before size
// can overflow. A size of zero marks the last chunk, so the trailer follows instead of data.
bool HttpResponseReader::ChunkSizeLine(QByteArrayView line) {
    qint64 size = 0;
    qsizetype digits = 0;
    for (; digits < line.size(); ++digits) {
        const int value = HexValue(line[digits]);
        if (value < 0)
            break;
        size = size * 16 + value;
        if (size > maxBody_) {
            Fail(State::TooLarge);
            return false;
        }
    }
    // Chunk extensions after the size mean nothing to us.
    const QByteArrayView rest = line.sliced(digits).trimmed();
    if (digits == 0 || !(rest.isEmpty() || rest.startsWith(';'))) {
        Fail(State::Malformed);
        return false;
    }
    remaining_ = size;
    part_ = size == 0 ? Part::Trailer : Part::ChunkData;
    return true;
}

HttpResponseReader::State HttpResponseReader::Feed(QByteArrayView bytes) {
    if (!bytes.isEmpty())
        started_ = true;
    while (!bytes.isEmpty() && state_ == State::Reading) {
        switch (part_) {
        case Part::Head:
        case Part::Trailer: {
            const qsizetype before = bytes.size();
            const bool complete = TakeLine(bytes, kMaxHeadBytes);
            // Counted over the status line, all header fields, interim answers and the trailer
            // together, and never reset, so many short lines are bounded as well as one long one.
            headBytes_ += before - bytes.size();
            if (headBytes_ > kMaxHeadBytes)
                Fail(State::Malformed);
            if (!complete || state_ != State::Reading)
                break;
            // Emptying line_ here lets the next TakeLine() start a fresh line.
            const QByteArray line = std::exchange(line_, QByteArray());
            if (part_ == Part::Trailer) {
                if (line.isEmpty())
                    Finish();
            } else if (line.isEmpty() && statusSeen_) {
                // 101 is the exception below 200: it is a final answer, which StartBody() finishes
                // without a body.
                if (statusCode_ < 200 && statusCode_ != 101) {
                    // An interim answer ("100 Continue"): the real one follows.
                    statusSeen_ = false;
                    headers_.clear();
                } else {
                    StartBody();
                }
            } else if (!HeadLine(line)) {
                Fail(State::Malformed);
            }
            break;
        }
        case Part::Body:
            // A block may span several calls: with 26 bytes due and 10 at hand, 16 remain and the
            // part stays the same.
            if (TakeBody(bytes, remaining_) && remaining_ == 0)
                Finish();
            break;
        case Part::UntilClose:
            TakeBody(bytes, bytes.size());
            break;
        case Part::ChunkSize:
            if (TakeLine(bytes, kMaxChunkLine))
                ChunkSizeLine(std::exchange(line_, QByteArray()));
            break;
        case Part::ChunkData:
            if (TakeBody(bytes, remaining_) && remaining_ == 0)
                part_ = Part::ChunkEnd;
            break;
        case Part::ChunkEnd:
            // The line end after a chunk's data must be all there is; anything before it means the
            // data didn't match the stated size.
            if (TakeLine(bytes, kMaxChunkLine)) {
                if (!line_.isEmpty())
                    Fail(State::Malformed);
                line_.clear();
                part_ = Part::ChunkSize;
            }
            break;
        case Part::Finished:
            return state_;
        }
    }
    return state_;
}

// Only a body without a length or chunks is complete when the connection ends; a head, counted
// body or chunk sequence still being read was cut short. A response already done or failed keeps
// its state.
HttpResponseReader::State HttpResponseReader::End() {
    if (state_ != State::Reading)
        return state_;
    if (part_ == Part::UntilClose)
        return Finish();
    return Fail(State::Malformed);
}

} // namespace tolvam
