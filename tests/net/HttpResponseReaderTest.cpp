/*
 * Checks an HTTP response reader that is fed bytes as they arrive and answers with its state after
 * each feed. ReadResponse drives it: it feeds a response whole or in single bytes, ends the
 * connection if asked, then takes the body and hands back the reader for further questions. Two
 * tables, one of responses that must be read and one of those that must be refused, go through
 * both ways of feeding, so the result may not depend on where the network splits the data.
 */
#include "net/HttpResponseReader.h"

#include <gtest/gtest.h>

using tolvam::HttpResponseReader;
using State = HttpResponseReader::State;

namespace {

// The largest body in bytes, small enough for the tables to stand on both sides of it: 100 is
// read, 101 is too large.
constexpr qint64 kLimit = 100;

// Keeps the reader next to the results, so a test can still ask for the status, the fields and
// KeepAlive after the body was taken.
struct Read {
    State state;
    QByteArray body;
    HttpResponseReader reader{kLimit};
};

// Feeds the whole response at once or a byte at a time, then ends the connection if asked.
std::unique_ptr<Read> ReadResponse(const QByteArray& bytes, bool byteByByte, bool endConnection = false) {
    auto read = std::make_unique<Read>();
    State state = State::Reading;
    if (byteByByte) {
        // Stops at the first state other than Reading, so in this mode bytes after the end of a
        // response are not fed; the whole feed is what covers them.
        for (qsizetype i = 0; i < bytes.size() && state == State::Reading; ++i)
            state = read->reader.Feed(QByteArrayView(bytes).sliced(i, 1));
    } else {
        state = read->reader.Feed(bytes);
    }
    // A body with neither a length nor chunks is complete only when the connection ends. The
    // answer replaces the state from feeding, so a response already refused has to stay refused
    // here.
    if (endConnection)
        state = read->reader.End();
    read->state = state;
    // Taken after a refusal too, where the tests expect it to be empty.
    read->body = read->reader.TakeBody();
    return read;
}

} // namespace

TEST(HttpResponseReader, ReadsEveryWayABodyIsDelimited) {
    struct Case {
        const char* name;
        QByteArray response;
        bool endConnection;
        QByteArray body;
        bool keepAlive;
    };
    // In the chunked case "5;name=x" announces five bytes, "hello", and A is hexadecimal for the
    // ten of ", world!!!"; the 0 ends the body, and the trailer is read up to its blank line. A
    // 204 is done after its head although it names a length of 7: waiting for those bytes would
    // hang. A body that runs until the connection ends cannot leave the connection usable, so
    // keepAlive is false there.
    const Case cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, "hello", true},
        {"length, bytes after it ignored", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello", false, "he",
         true},
        {"repeated equal lengths", "HTTP/1.1 200 OK\r\nContent-Length: 3, 3\r\nContent-Length: 3\r\n\r\nabc",
         false, "abc", true},
        {"bare line ends", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false, "ok", true},
        {"chunks, extension and trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;name=x\r\nhello\r\nA\r\n, world!!!\r\n0\r\n"
         "Trailer: t\r\n\r\n",
         false, "hello, world!!!", true},
        {"chunks win over a length",
         "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
         false, "ok", true},
        {"until the connection ends", "HTTP/1.1 200 OK\r\n\r\nall of it", true, "all of it", false},
        {"interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx",
         false, "x", true},
        {"no content", "HTTP/1.1 204 No Content\r\nContent-Length: 7\r\n\r\n", false, "", true},
        {"not modified", "HTTP/1.1 304 Not Modified\r\n\r\n", false, "", true},
        {"close asked", "HTTP/1.1 200 OK\r\nConnection: Close\r\nContent-Length: 1\r\n\r\nx", false, "x",
         false},
        {"HTTP/1.0 closes by default", "HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx", false, "x", false},
        {"HTTP/1.0 kept alive", "HTTP/1.0 200 OK\r\nConnection: keep-alive\r\nContent-Length: 1\r\n\r\nx",
         false, "x", true},
        {"body exactly at the limit", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + QByteArray(100, 'b'),
         false, QByteArray(100, 'b'), true},
    };
    for (const Case& c : cases) {
        for (bool byteByByte : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (byteByByte ? ", byte by byte" : ", at once"));
            const auto read = ReadResponse(c.response, byteByByte, c.endConnection);
            EXPECT_EQ(read->state, State::Done);
            EXPECT_EQ(read->body, c.body);
            EXPECT_EQ(read->reader.KeepAlive(), c.keepAlive);
        }
    }
}

TEST(HttpResponseReader, KeepsTheStatusReasonAndEveryFieldOfAName) {
    // The two cookie fields differ in case and must both be found, in the order they came. The
    // line that starts with a space continues X-Long, and the two parts are joined by one space. A
    // field that is absent reads as empty.
    const auto read =
        ReadResponse("HTTP/1.1 500 Internal Server Error\r\nset-cookie: a=1\r\nX-Long: one\r\n two\r\n"
                     "Set-Cookie: b=2\r\nContent-Length: 0\r\n\r\n",
                     false);
    ASSERT_EQ(read->state, State::Done);
    EXPECT_EQ(read->reader.StatusCode(), 500);
    EXPECT_EQ(read->reader.Reason(), "Internal Server Error");
    EXPECT_EQ(read->reader.Headers("Set-Cookie"), QList<QByteArray>({"a=1", "b=2"}));
    EXPECT_EQ(read->reader.Header("x-long"), "one two");
    EXPECT_TRUE(read->reader.Header("Location").isEmpty());
}

TEST(HttpResponseReader, RefusesWhatIsNotHttpOrTooLarge) {
    struct Case {
        const char* name;
        QByteArray response;
        bool endConnection;
        State state;
    };
    // A length of 101 is refused from the head alone, before a body byte arrives. Hexadecimal 40
    // is 64, so each of the two chunks fits but together they make 128. Twenty F digits do not fit
    // in 64 bits and must count as too large, not wrap round to a small size. In "chunk without
    // its line end" the size is 1, so the y stands where the line end is due. An oversized head is
    // Malformed; TooLarge is about the body.
    const Case cases[] = {
        {"no status line", "<html>hello</html>\r\n\r\n", false, State::Malformed},
        {"another protocol", "ICY 200 OK\r\n\r\n", false, State::Malformed},
        {"status of two digits", "HTTP/1.1 20 OK\r\n\r\n", false, State::Malformed},
        {"field without a colon", "HTTP/1.1 200 OK\r\nbroken field\r\n\r\n", false, State::Malformed},
        {"space in a field name", "HTTP/1.1 200 OK\r\nContent Length: 1\r\n\r\nx", false, State::Malformed},
        {"length not a number", "HTTP/1.1 200 OK\r\nContent-Length: 1x\r\n\r\nx", false, State::Malformed},
        {"negative length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nx", false, State::Malformed},
        {"lengths that differ", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nxx", false,
         State::Malformed},
        {"chunk size not hex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false,
         State::Malformed},
        {"chunk without its line end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nxy\r\n",
         false, State::Malformed},
        {"head over 64 KiB", "HTTP/1.1 200 OK\r\nX: " + QByteArray(70 * 1024, 'a') + "\r\n\r\n", false,
         State::Malformed},
        {"connection ends inside the body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true,
         State::Malformed},
        {"connection ends inside the head", "HTTP/1.1 200 OK\r\nContent-", true, State::Malformed},
        {"length over the limit", "HTTP/1.1 200 OK\r\nContent-Length: 101\r\n\r\n", false, State::TooLarge},
        {"huge length", "HTTP/1.1 200 OK\r\nContent-Length: 999999999999999999\r\n\r\n", false,
         State::TooLarge},
        {"one chunk over the limit",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFFFFFF\r\n", false,
         State::TooLarge},
        {"chunks over the limit together",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + QByteArray(64, 'a') + "\r\n40\r\n" +
             QByteArray(64, 'b') + "\r\n0\r\n\r\n",
         false, State::TooLarge},
        {"until the end, over the limit", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(101, 'a'), true,
         State::TooLarge},
    };
    for (const Case& c : cases) {
        for (bool byteByByte : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (byteByByte ? ", byte by byte" : ", at once"));
            const auto read = ReadResponse(c.response, byteByByte, c.endConnection);
            EXPECT_EQ(read->state, c.state);
            // Part of a body may have arrived before the refusal, such as "abc" of ten bytes, and
            // must not be handed out as if it were the answer.
            EXPECT_TRUE(read->body.isEmpty());
            // Once refused, more bytes change nothing.
            EXPECT_EQ(read->reader.Feed("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"), c.state);
        }
    }
}
