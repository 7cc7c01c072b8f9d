#include "net/Transport.h"
#include "LoopbackServer.h"
#include "ThreadedServer.h"
#include "core/Failure.h"
#include "core/Settings.h"
#include "net/NetTexts.h"

#include <QNetworkCookieJar>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTimer>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace tolvam;
using namespace std::chrono_literals;

namespace {

// The message of the failure that the call throws, or "no failure".
template <typename F> QString FailureOf(F&& call) {
    try {
        call();
    } catch (const Failure& failure) {
        return failure.Message();
    }
    return QStringLiteral("no failure");
}

// What a page fetch or a form post of "userid=u&pass=secret" to the address ends with: the failure
// (or "no failure") and the answer's body.
struct Outcome {
    QString failure;
    QByteArray received;
    bool completed = false; // a post's completion was announced
};
Outcome FetchOrPost(Transport& inet, const QUrl& address, bool post) {
    Outcome outcome;
    const auto connection = QObject::connect(&inet, &Transport::StateChanged, [&](int state) {
        if (state == Transport::kResponseCompleted) {
            outcome.received = inet.GetChunk(1000);
            outcome.completed = true;
        }
    });
    outcome.failure = FailureOf([&] {
        if (post) {
            inet.Execute(address, "userid=u&pass=secret");
            inet.WaitForResponse(outcome.completed);
        } else {
            outcome.received = inet.OpenURL(address).value_or(QByteArray());
        }
    });
    QObject::disconnect(connection);
    return outcome;
}

// A port on loopback where nothing listens.
QUrl ClosedPortUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

} // namespace

TEST(Transport, FetchesAPageWhole) {
    LoopbackServer server;
    server.body = QByteArray(5000, 'x') + "end";
    Transport inet(60s);
    EXPECT_EQ(inet.OpenURL(server.Url(QStringLiteral("/page?n=1"))), server.body);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].method, "GET");
    EXPECT_EQ(server.requests[0].target, "/page?n=1");
    EXPECT_FALSE(inet.StillExecuting());
}

TEST(Transport, PageFetchFailuresAreThrownWithTheirMessage) {
    LoopbackServer server;
    server.status = 500;
    Transport inet(60s);
    EXPECT_TRUE(
        FailureOf([&] { inet.OpenURL(server.Url(QStringLiteral("/"))); }).contains(QStringLiteral("Canned")));

    server.status = 404;
    EXPECT_NE(FailureOf([&] { inet.OpenURL(server.Url(QStringLiteral("/"))); }),
              QStringLiteral("no failure"));

    EXPECT_NE(FailureOf([&] { inet.OpenURL(ClosedPortUrl()); }), QStringLiteral("no failure"));
    EXPECT_EQ(FailureOf([&] { inet.OpenURL(QUrl(QStringLiteral("ftp://127.0.0.1/"))); }),
              NetTexts::kBadAddress.arg(QStringLiteral("ftp://127.0.0.1/")));
}

TEST(Transport, APageFetchThatGetsNoAnswerEndsAtTheTimeLimit) {
    LoopbackServer server;
    server.answer = false;
    Transport inet(1s);
    bool fetching = false;
    QTimer::singleShot(0, &inet, [&] { fetching = inet.FetchingPage(); });
    EXPECT_EQ(FailureOf([&] { inet.OpenURL(server.Url(QStringLiteral("/"))); }), NetTexts::kTimedOut.arg(1));
    EXPECT_TRUE(fetching);
    EXPECT_FALSE(inet.StillExecuting());
    EXPECT_FALSE(inet.FetchingPage());
}

TEST(Transport, AResponseOver32MiBFails) {
    LoopbackServer server;
    server.body = QByteArray(Transport::kMaxResponseBytes + 1, 'x');
    Transport inet(60s);
    EXPECT_EQ(FailureOf([&] { inet.OpenURL(server.Url(QStringLiteral("/"))); }), NetTexts::kTooLarge);

    server.body.chop(1);
    EXPECT_EQ(inet.OpenURL(server.Url(QStringLiteral("/")))->size(), Transport::kMaxResponseBytes);
}

TEST(Transport, APostReturnsAtOnceAndCompletesFromTheEventLoop) {
    LoopbackServer server;
    server.body = "answer";
    Transport inet(60s);
    bool requestDone = false;
    QByteArray received;
    QObject::connect(&inet, &Transport::StateChanged, [&](int state) {
        if (state == Transport::kResponseCompleted) {
            for (QByteArray piece = inet.GetChunk(4); !piece.isEmpty(); piece = inet.GetChunk(4))
                received += piece;
            requestDone = true;
        }
    });
    inet.Execute(server.Url(QStringLiteral("/aw-cgi/eBayISAPI.dll")), "a=1&b=two+words");
    EXPECT_TRUE(inet.StillExecuting());
    EXPECT_FALSE(inet.FetchingPage());
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_FALSE(requestDone);

    inet.WaitForResponse(requestDone);
    EXPECT_TRUE(requestDone);
    EXPECT_EQ(received, "answer");
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].method, "POST");
    EXPECT_EQ(server.requests[0].body, "a=1&b=two+words");
    EXPECT_EQ(server.requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST(Transport, AFailingPostEndsTheWaitWithItsFailure) {
    struct Case {
        const char* name;
        int status;
        bool answer;
        bool serverRunning;
    };
    for (const Case& c : {Case{"status 500", 500, true, true}, Case{"no answer", 200, false, true},
                          Case{"no server", 200, true, false}}) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.status = c.status;
        server.answer = c.answer;
        Transport inet(2s);
        QSignalSpy states(&inet, &Transport::StateChanged);
        bool requestDone = false;
        inet.Execute(c.serverRunning ? server.Url(QStringLiteral("/")) : ClosedPortUrl(), "x=1");
        const QString failure = FailureOf([&] { inet.WaitForResponse(requestDone); });
        EXPECT_NE(failure, QStringLiteral("no failure"));
        if (!c.answer) {
            EXPECT_EQ(failure, NetTexts::kTimedOut.arg(2));
        }
        EXPECT_FALSE(requestDone);
        ASSERT_EQ(states.size(), 1);
        EXPECT_EQ(states[0][0].toInt(), Transport::kError);
        // The failure is taken by the wait; a later wait has nothing left to wait for.
        inet.WaitForResponse(requestDone);
    }
}

TEST(Transport, OneRequestAtATime) {
    LoopbackServer server;
    server.answer = false;
    Transport inet(60s);
    inet.Execute(server.Url(QStringLiteral("/")), "x=1");
    EXPECT_EQ(FailureOf([&] { inet.Execute(server.Url(QStringLiteral("/")), "x=2"); }),
              NetTexts::kStillExecuting);
    EXPECT_EQ(FailureOf([&] { inet.OpenURL(server.Url(QStringLiteral("/"))); }), NetTexts::kStillExecuting);
    inet.Cancel();
}

// The work an operation does while its next request is in flight runs once that request is on its
// way: the site has all of it, a post's body included, while this thread serves nothing. A post's
// body goes only when this thread hands it to Qt, so work done before that would hold it back.
TEST(Transport, TheWorkMeanwhileRunsOnceTheRequestHasReachedTheSite) {
    for (const bool post : {true, false}) {
        SCOPED_TRACE(post ? "post" : "page fetch");
        ThreadedServer site;
        Transport inet(10s);
        int ran = 0;
        bool arrivedFirst = false;
        const auto meanwhile = [&] {
            ++ran;
            arrivedFirst = site.WholeRequestWithin(5000);
        };
        if (post) {
            inet.Execute(site.Url("/aw-cgi/eBayISAPI.dll"), QByteArray(3000, 'x'));
            const std::optional<PostAnswer> answer = inet.AwaitPost(meanwhile);
            EXPECT_TRUE(answer.has_value());
        } else {
            inet.StartPage(site.Url("/page"));
            meanwhile();
            EXPECT_EQ(inet.AwaitPage(), QByteArray("ok"));
        }
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(arrivedFirst);
    }
}

// A post that never got on its way still has the work done, once, before its failure is thrown; and
// with no post started, at once.
TEST(Transport, TheWorkMeanwhileRunsOnceWhateverThePostCameTo) {
    Transport inet(10s);
    int ran = 0;
    inet.Execute(ClosedPortUrl(), "userid=u");
    EXPECT_NE(FailureOf([&] { inet.AwaitPost([&] { ++ran; }); }), QStringLiteral("no failure"));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(inet.AwaitPost([&] { ++ran; }).has_value());
    EXPECT_EQ(ran, 2);
}

// A loopback port whose listener never accepts and whose queue is full: a connection to it never comes
// up, as with a site whose network drops the first packet.
class StalledListener {
public:
    StalledListener() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        for (int i = 0; i < 3; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            pollfd connected{filler, POLLOUT, 0};
            ::poll(&connected, 1, 300); // the last of them never comes up
            fillers_.push_back(filler);
        }
    }
    ~StalledListener() {
        for (const int filler : fillers_)
            ::close(filler);
        ::close(listener_);
    }
    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_)); }

private:
    int listener_ = -1;
    quint16 port_ = 0;
    std::vector<int> fillers_;
};

// A post whose connection does not come up holds the work back no longer than a moment: it runs while
// the post still waits, and the window may paint meanwhile; the post then ends at its time limit.
TEST(Transport, TheWorkMeanwhileRunsWhileAPostsConnectionDoesNotComeUp) {
    const StalledListener site;
    Transport inet(2s);
    int ran = 0;
    bool postWaited = false;
    bool heldBack = true;
    inet.Execute(site.Url(), "userid=u");
    const QString failure = FailureOf([&] {
        inet.AwaitPost([&] {
            ++ran;
            postWaited = inet.StillExecuting();
            heldBack = inet.HandingOver();
        });
    });
    EXPECT_EQ(failure, NetTexts::kTimedOut.arg(2));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(postWaited) << "the work waited for the post's end";
    EXPECT_FALSE(heldBack) << "paints stay held while the post waits";
}

TEST(Transport, WaitingWithNoPostOutstandingReturnsAtOnce) {
    Transport inet(60s);
    bool requestDone = false;
    inet.WaitForResponse(requestDone);
    EXPECT_FALSE(requestDone);
}

TEST(Transport, CancelAbandonsThePostWithoutCompletionHandling) {
    LoopbackServer server;
    server.answer = false;
    Transport inet(60s);
    QSignalSpy states(&inet, &Transport::StateChanged);
    bool requestDone = false;
    inet.Execute(server.Url(QStringLiteral("/")), "x=1");
    QTimer::singleShot(0, &inet, [&] { inet.Cancel(); });
    EXPECT_EQ(FailureOf([&] { inet.WaitForResponse(requestDone); }), NetTexts::kCancelled);
    EXPECT_FALSE(inet.StillExecuting());
    EXPECT_TRUE(states.isEmpty());
}

TEST(Transport, CancellingAPageFetchEndsItWithNothingAndNoFailure) {
    LoopbackServer server;
    server.answer = false;
    Transport inet(60s);
    // The wait serves events: the cancel comes from the loop the fetch waits in, as Esc does.
    QTimer::singleShot(0, &inet, [&] { inet.Cancel(); });
    std::optional<QByteArray> page;
    EXPECT_EQ(FailureOf([&] { page = inet.OpenURL(server.Url(QStringLiteral("/hangs"))); }),
              QStringLiteral("no failure"));
    EXPECT_FALSE(page.has_value());
    EXPECT_FALSE(inet.StillExecuting());

    // Nothing of the cancelled fetch is left over for the next one.
    server.answer = true;
    server.body = "next page";
    EXPECT_EQ(inet.OpenURL(server.Url(QStringLiteral("/next"))), QByteArray("next page"));
}

TEST(Transport, CookiesOfAPostGoWithTheNextPageFetch) {
    LoopbackServer server;
    server.extraHeaders << "Set-Cookie: session=abc123; Path=/";
    Transport inet(60s);
    bool requestDone = false;
    QObject::connect(&inet, &Transport::StateChanged, [&](int) { requestDone = true; });
    inet.Execute(server.Url(QStringLiteral("/aw-cgi/eBayISAPI.dll")), "x=1");
    inet.WaitForResponse(requestDone);
    server.extraHeaders.clear();
    inet.OpenURL(server.Url(QStringLiteral("/aw-cgi/eBayISAPI.dll?page=1")));
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[1].Header("Cookie"), "session=abc123");
}

TEST(Transport, FollowsARedirectWithinTheSameOriginOnly) {
    enum class Destination { SameOrigin, OtherPort, OtherHost, OtherScheme };
    struct Case {
        int status;
        Destination destination;
        bool post;
    };
    std::vector<Case> cases;
    for (int status : {301, 302, 303, 307, 308})
        for (Destination destination : {Destination::SameOrigin, Destination::OtherPort,
                                        Destination::OtherHost, Destination::OtherScheme})
            for (bool post : {false, true})
                cases.push_back({status, destination, post});

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "status " << c.status << ", destination " << static_cast<int>(c.destination)
                     << (c.post ? ", post" : ", fetch"));
        LoopbackServer site;
        LoopbackServer elsewhere;
        site.body = elsewhere.body = "final page";
        site.redirectStatus = c.status;
        const QString port = QString::number(site.Url(QStringLiteral("/")).port());
        QString location;
        switch (c.destination) {
        case Destination::SameOrigin:
            location = site.Url(QStringLiteral("/final")).toString();
            break;
        case Destination::OtherPort:
            location = elsewhere.Url(QStringLiteral("/final")).toString();
            break;
        case Destination::OtherHost:
            location = QStringLiteral("http://localhost:%1/final").arg(port);
            break;
        case Destination::OtherScheme:
            location = QStringLiteral("https://127.0.0.1:%1/final").arg(port);
            break;
        }
        site.redirects.insert("/start", location.toLatin1());

        Transport inet(10s);
        const Outcome outcome = FetchOrPost(inet, site.Url(QStringLiteral("/start")), c.post);

        if (c.destination == Destination::SameOrigin) {
            EXPECT_EQ(outcome.failure, QStringLiteral("no failure"));
            EXPECT_EQ(outcome.received, "final page");
            // Each address is asked once: a post never goes twice to one address, nor a fetch.
            ASSERT_EQ(site.requests.size(), 2);
            EXPECT_EQ(site.requests[0].target, "/start");
            EXPECT_EQ(site.requests[0].method, c.post ? "POST" : "GET");
            const bool samePost = c.post && (c.status == 307 || c.status == 308);
            EXPECT_EQ(site.requests[1].target, "/final");
            EXPECT_EQ(site.requests[1].method, samePost ? "POST" : "GET");
            EXPECT_EQ(site.requests[1].body, samePost ? "userid=u&pass=secret" : "");
            EXPECT_TRUE(elsewhere.requests.isEmpty());
        } else {
            EXPECT_EQ(outcome.failure, NetTexts::kRedirected.arg(location));
            EXPECT_TRUE(outcome.received.isEmpty());
            EXPECT_FALSE(outcome.completed);
            ASSERT_EQ(site.requests.size(), 1);
            EXPECT_EQ(site.requests[0].target, "/start");
            EXPECT_TRUE(elsewhere.requests.isEmpty());
        }
        EXPECT_FALSE(inet.StillExecuting());
    }
}

// Every hop of a chain is a chance for a request to go twice; Qt's own following sent the first one
// again now and then as it started the next.
TEST(Transport, FollowsAChainOfTwentyRedirectsAskingEachAddressOnceAndNoLonger) {
    for (int status : {301, 302, 303, 307, 308})
        for (bool post : {false, true})
            for (int hops : {20, 21}) {
                SCOPED_TRACE(::testing::Message() << "status " << status << (post ? ", post" : ", fetch")
                                                  << ", " << hops << " redirects");
                LoopbackServer site;
                site.body = "final page";
                site.redirectStatus = status;
                // Relative addresses, as most sites send them: /0 -> /1 -> ... -> /hops.
                for (int i = 0; i < hops; ++i)
                    site.redirects.insert("/" + QByteArray::number(i), "/" + QByteArray::number(i + 1));

                Transport inet(10s);
                const Outcome outcome = FetchOrPost(inet, site.Url(QStringLiteral("/0")), post);

                if (hops == 20) {
                    EXPECT_EQ(outcome.failure, QStringLiteral("no failure"));
                    EXPECT_EQ(outcome.received, "final page");
                } else {
                    EXPECT_EQ(outcome.failure, NetTexts::kTooManyRedirects.arg(20));
                    EXPECT_FALSE(outcome.completed);
                }
                // /0 to /20, each once and in order; the 21st redirect is not followed.
                ASSERT_EQ(site.requests.size(), 21);
                const bool samePost = post && (status == 307 || status == 308);
                for (int i = 0; i < site.requests.size(); ++i) {
                    SCOPED_TRACE(i);
                    const LoopbackServer::Request& request = site.requests[i];
                    EXPECT_EQ(request.target, "/" + QByteArray::number(i));
                    const bool posted = samePost || (post && i == 0);
                    EXPECT_EQ(request.method, posted ? "POST" : "GET");
                    EXPECT_EQ(request.body, posted ? "userid=u&pass=secret" : "");
                }
                EXPECT_FALSE(inet.StillExecuting());
            }
}

TEST(Transport, APostRedirectedBackToAnAddressItWentToGoesNoFurther) {
    for (int status : {307, 308})
        for (bool viaAnother : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "status " << status << (viaAnother ? ", via /a" : ", to itself"));
            LoopbackServer site;
            site.redirectStatus = status;
            if (viaAnother) {
                site.redirects.insert("/start", "/a");
                site.redirects.insert("/a", "/start");
            } else {
                site.redirects.insert("/start", "/start");
            }
            Transport inet(10s);
            const Outcome outcome = FetchOrPost(inet, site.Url(QStringLiteral("/start")), true);

            EXPECT_EQ(outcome.failure,
                      NetTexts::kPostRedirectedBack.arg(site.Url(QStringLiteral("/start")).toString()));
            EXPECT_FALSE(outcome.completed);
            QList<QByteArray> targets;
            for (const LoopbackServer::Request& request : site.requests) {
                EXPECT_EQ(request.method, "POST");
                targets << request.target;
            }
            const QList<QByteArray> expected =
                viaAnother ? QList<QByteArray>{"/start", "/a"} : QList<QByteArray>{"/start"};
            EXPECT_EQ(targets, expected);
            EXPECT_FALSE(inet.StillExecuting());
        }
}

TEST(Transport, KeepsOneConnectionForRequestsInARow) {
    LoopbackServer server;
    server.body = "page";
    Transport inet(60s);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(inet.OpenURL(server.Url(QStringLiteral("/page"))), QByteArray("page"));
    bool requestDone = false;
    QObject::connect(&inet, &Transport::StateChanged, [&](int) { requestDone = true; });
    inet.Execute(server.Url(QStringLiteral("/post")), "x=1");
    inet.WaitForResponse(requestDone);
    EXPECT_EQ(server.requests.size(), 4);
    EXPECT_EQ(server.connections, 1);
}

TEST(Transport, WhenTheSiteClosesTheKeptConnectionOnlyAPageFetchGoesAgain) {
    for (bool post : {false, true}) {
        SCOPED_TRACE(post ? "post" : "page fetch");
        LoopbackServer server;
        server.body = "answer";
        Transport inet(10s);
        inet.OpenURL(server.Url(QStringLiteral("/first")));
        server.dropKeptConnections = true;
        bool requestDone = false;
        QByteArray received;
        QObject::connect(&inet, &Transport::StateChanged, [&](int state) {
            if (state == Transport::kResponseCompleted) {
                received = inet.GetChunk();
                requestDone = true;
            }
        });
        const QString failure = FailureOf([&] {
            if (post) {
                inet.Execute(server.Url(QStringLiteral("/second")), "x=1");
                inet.WaitForResponse(requestDone);
            } else {
                received = inet.OpenURL(server.Url(QStringLiteral("/second"))).value_or(QByteArray());
            }
        });
        if (post) {
            // The site may have taken the post before it closed: it is not sent a second time.
            EXPECT_NE(failure, QStringLiteral("no failure"));
            EXPECT_EQ(server.connections, 1);
        } else {
            EXPECT_EQ(failure, QStringLiteral("no failure"));
            EXPECT_EQ(received, "answer");
            EXPECT_EQ(server.connections, 2);
            ASSERT_EQ(server.requests.size(), 2);
            EXPECT_EQ(server.requests[1].target, "/second");
        }
        EXPECT_FALSE(inet.StillExecuting());
    }
}

TEST(Transport, PostsThroughAProxyThatClosesEachConnectionAfterItsAnswerEachGoOnceAndArrive) {
    LoopbackServer proxy;
    proxy.body = "answer";
    proxy.closeAfterAnswer = true;
    Settings settings;
    settings.proxy = QStringLiteral("http://") + proxy.HostAndPort();
    Transport inet(settings);
    const QUrl site(QStringLiteral("http://auction.invalid/aw-cgi/eBayISAPI.dll"));
    QObject::connect(&inet, &Transport::StateChanged, [&](int state) {
        if (state == Transport::kResponseCompleted)
            inet.Answered(false);
    });
    ASSERT_EQ(inet.OpenURL(site), QByteArray("answer"));
    // Each post starts the moment the answer before it is in, as a run sends them.
    constexpr int kPosts = 40;
    int arrived = 0;
    for (int i = 0; i < kPosts; ++i) {
        inet.Execute(site, "n=" + QByteArray::number(i));
        const QString failure = FailureOf([&] {
            if (inet.AwaitPost())
                ++arrived;
        });
        EXPECT_EQ(failure.toStdString(), "no failure") << "post " << i;
    }
    EXPECT_EQ(arrived, kPosts);
    QList<QByteArray> bodies;
    for (const auto& request : proxy.requests)
        if (request.method == "POST")
            bodies << request.body;
    ASSERT_EQ(bodies.size(), kPosts);
    for (int i = 0; i < kPosts; ++i)
        EXPECT_EQ(bodies[i], "n=" + QByteArray::number(i));
}

TEST(Transport, ASiteThatHangsUpOnAPostFailsItOnce) {
    LoopbackServer server;
    server.hangUp = true;
    Transport inet(10s);
    bool requestDone = false;
    inet.Execute(server.Url(QStringLiteral("/aw-cgi/eBayISAPI.dll")), "x=1");
    EXPECT_NE(FailureOf([&] { inet.WaitForResponse(requestDone); }), QStringLiteral("no failure"));
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.connections, 1);

    // The next request starts afresh.
    server.hangUp = false;
    server.body = "fine";
    EXPECT_EQ(inet.OpenURL(server.Url(QStringLiteral("/"))), QByteArray("fine"));
}

TEST(Transport, AnAnswerThatIsNotHttpFails) {
    QTcpServer site;
    site.listen(QHostAddress::LocalHost);
    QObject::connect(&site, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = site.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("SSH-2.0-OpenSSH_9.2\r\n\r\n");
        });
    });
    Transport inet(10s);
    EXPECT_NE(
        FailureOf([&] { inet.OpenURL(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort()))); }),
        QStringLiteral("no failure"));
}

TEST(Transport, AFailureThroughAProxyNamesTheProxyButNeverItsPassword) {
    Settings settings;
    const QUrl closed = ClosedPortUrl();
    settings.proxy = QStringLiteral("http://tolvam:s3cret@127.0.0.1:%1").arg(closed.port());
    settings.requestTimeoutSeconds = 10;
    Transport inet(settings);
    // Only a proxy could reach this host.
    const QString failure = FailureOf([&] { inet.OpenURL(QUrl(QStringLiteral("http://auction.invalid/"))); });
    EXPECT_TRUE(failure.endsWith(QStringLiteral(" (proxy http://127.0.0.1:%1).").arg(closed.port())))
        << failure.toStdString();
    EXPECT_FALSE(failure.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(failure.contains(QStringLiteral("tolvam")));
}

TEST(Transport, AnAnswerIsReadInTheCharsetItDeclaredWhileTheRunKeepsItsOwnUntilToldOtherwise) {
    LoopbackServer server;
    Settings settings;
    Transport inet(settings);
    EXPECT_TRUE(inet.SiteCodePage().IsWindows1252());
    EXPECT_TRUE(inet.AnswerCodePage().IsWindows1252());
    server.extraHeaders = {"Content-Type: text/html; charset=utf-8"};
    inet.OpenURL(server.Url(QStringLiteral("/")));
    EXPECT_EQ(inet.AnswerCodePage().Name(), "utf-8");
    ASSERT_TRUE(inet.AnswerDeclared());
    EXPECT_TRUE(inet.SiteCodePage().IsWindows1252()) << "the run's charset changes only when it is fixed";
    inet.UseSiteCodePage(inet.AnswerCodePage());
    EXPECT_EQ(inet.SiteCodePage().Name(), "utf-8");
    server.extraHeaders.clear();
    bool requestDone = false;
    QObject::connect(&inet, &Transport::StateChanged, [&](int) { requestDone = true; });
    inet.Execute(server.Url(QStringLiteral("/")), "x=1");
    inet.WaitForResponse(requestDone);
    EXPECT_TRUE(inet.AnswerCodePage().IsWindows1252());
    EXPECT_FALSE(inet.AnswerDeclared());
    EXPECT_EQ(inet.SiteCodePage().Name(), "utf-8");

    // A site that declares nothing but sends UTF-8: the setting says so.
    settings.charset = "utf-8";
    Transport configured(settings);
    EXPECT_EQ(configured.SiteCodePage().Name(), "utf-8");
    configured.OpenURL(server.Url(QStringLiteral("/")));
    EXPECT_EQ(configured.AnswerCodePage().Name(), "utf-8");
}

TEST(Transport, AFileOfTrustedAuthoritiesWithoutACertificateFailsEveryRequestSayingSo) {
    QTemporaryFile empty;
    ASSERT_TRUE(empty.open());
    Settings settings;
    settings.caCertificates = empty.fileName();
    Transport inet(settings);
    LoopbackServer server;
    EXPECT_EQ(FailureOf([&] { inet.OpenURL(server.Url(QStringLiteral("/"))); }),
              NetTexts::kNoCaCertificates.arg(empty.fileName()));
    EXPECT_TRUE(server.requests.isEmpty());
}
