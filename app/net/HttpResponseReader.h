#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <utility>

namespace tolvam {

// Reads one HTTP/1.1 response from the bytes as they arrive: the status line, the header fields and
// the body however it is delimited (a length, chunks, or the end of the connection). What the site
// sends is outside input, so everything is bounded: a header block over 64 KiB is malformed, and a
// body is never allowed to grow past the limit it was given.
class HttpResponseReader {
public:
    enum class State { Reading, Done, TooLarge, Malformed };
    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;

    // `bodyless`: the answer to a request whose response never has a body (HEAD).
    explicit HttpResponseReader(qint64 maxBodyBytes, bool bodyless = false);

    // Takes the next bytes of the connection. Bytes after the end of the response are ignored.
    State Feed(QByteArrayView bytes);
    // The connection has ended: completes a body that the end of the connection delimits.
    State End();

    State Status() const { return state_; }
    bool Started() const { return started_; }
    int StatusCode() const { return statusCode_; }
    const QByteArray& Reason() const { return reason_; }
    // The value of the first field of that name (compared without case), or nothing.
    QByteArray Header(QByteArrayView name) const;
    QList<QByteArray> Headers(QByteArrayView name) const;
    // Whether the connection may carry the next request once this response is done.
    bool KeepAlive() const { return keepAlive_; }
    QByteArray TakeBody() { return std::exchange(body_, QByteArray()); }

private:
    enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, UntilClose, Finished };

    // Takes one line from the bytes into line_; true once the line is complete (without its end).
    bool TakeLine(QByteArrayView& bytes, qsizetype limit);
    bool HeadLine(QByteArrayView line);
    bool StatusLine(QByteArrayView line);
    void StartBody();
    bool TakeBody(QByteArrayView& bytes, qint64 count);
    bool ChunkSizeLine(QByteArrayView line);
    State Fail(State state);
    State Finish();

    qint64 maxBody_;
    bool bodyless_;
    State state_ = State::Reading;
    Part part_ = Part::Head;
    bool started_ = false;
    QByteArray line_;
    qsizetype headBytes_ = 0;
    bool statusSeen_ = false;
    int statusCode_ = 0;
    bool http10_ = false;
    QByteArray reason_;
    QList<std::pair<QByteArray, QByteArray>> headers_;
    bool keepAlive_ = true;
    qint64 remaining_ = 0;
    QByteArray body_;
};

} // namespace tolvam
