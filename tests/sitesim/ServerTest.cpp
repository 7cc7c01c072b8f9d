// auction-sim end to end: the program started on a free loopback port, spoken to over real sockets.
#include "CutReader.h"
#include "SimProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string kIsapi = "/aw-cgi/eBayISAPI.dll";
const std::string kClock = "2003-04-20 12:00:00";

// The password is appended without encoding, so it must not contain characters with a meaning in
// forms, such as &, + or %.
std::string SignInBody(const std::string& password) {
    return "MfcISAPICommand=SignInWelcome&siteid=0&co_partnerId=2&UsingSSL=0&ru=http://127.0.0.1/aw-cgi/"
           "eBayISAPI.dll?MyEbayLogin&amp;pass={_pass_}&amp;userid=&pp=pass&userid=demo&pass=" +
           password;
}

std::string PagePath(int n) {
    return kIsapi + "?GetAndShowTransactions&item=0&nflw=1&page=" + std::to_string(n);
}

// Has no Connection: close, so under HTTP/1.1 the connection stays open after the answer. The
// reader must then stop at the declared length and not wait for the end of the stream.
std::string Get(const std::string& target) {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

// A visitor with one cookie, as a browser would be. The cookie is empty until SignIn succeeds, and
// tests use that to make requests without a sign-in.
class Client {
public:
    explicit Client(int port) : http_("127.0.0.1", port) {
        // Makes a lost answer fail the test after a minute; it must stay longer than the delays
        // the tests ask for.
        http_.set_read_timeout(60, 0);
        http_.set_keep_alive(true);
    }
    // Signs in; the cookie goes with every later request.
    httplib::Result SignIn(const std::string& password = "demo") {
        auto r = http_.Post(kIsapi.c_str(), SignInBody(password), "application/x-www-form-urlencoded");
        // A refused sign-in or a failed connection leaves the stored cookie as it was.
        if (r && r->has_header("Set-Cookie")) {
            const std::string set = r->get_header_value("Set-Cookie");
            cookie_ = set.substr(0, set.find(';'));
        }
        return r;
    }
    httplib::Result Get(const std::string& target) { return http_.Get(target.c_str(), Headers()); }
    httplib::Result Post(const std::string& target, const std::string& body) {
        return http_.Post(target.c_str(), Headers(), body, "application/x-www-form-urlencoded");
    }
    const std::string& cookie() const { return cookie_; }
    httplib::Client& http() { return http_; }

private:
    httplib::Headers Headers() const {
        // Before a sign-in no Cookie header is sent at all, rather than an empty one.
        return cookie_.empty() ? httplib::Headers{} : httplib::Headers{{"Cookie", cookie_}};
    }
    httplib::Client http_;
    std::string cookie_;
};

// Without an answer the result is a JSON null, whose size is 0, so the size checks in the tests
// fail cleanly. A body that is not JSON throws.
nlohmann::json Json(Client& client, const std::string& path) {
    auto r = client.Get(path);
    return r ? nlohmann::json::parse(r->body) : nlohmann::json();
}

} // namespace

TEST(SimServer, AnnouncesItsPortAndWritesThePortFile) {
    // The process id keeps test runs at the same time from using one file.
    const std::string portFile = ::testing::TempDir() + "sitesim-port-" + std::to_string(getpid());
    SimProcess sim({"--port-file", portFile});
    ASSERT_GT(sim.port(), 0);
    EXPECT_EQ(sim.listenLine(), "listening on 127.0.0.1:" + std::to_string(sim.port()));
    std::ifstream in(portFile);
    int written = 0;
    in >> written;
    EXPECT_EQ(written, sim.port());
    // Stop returns the exit code, and 0 here means that SIGTERM counts as a normal end.
    EXPECT_EQ(sim.Stop(SIGTERM), 0);
    std::remove(portFile.c_str());
}

TEST(SimServer, ATakenPortIsNotShared) {
    SimProcess first({});
    // Asks for the port the first program still holds. Failing to bind exits with 1, unlike bad
    // arguments, which exit with 2.
    const SimProcess::Outcome second = SimProcess::Run({"--port", std::to_string(first.port())});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("cannot bind"), std::string::npos);
    EXPECT_EQ(first.Stop(SIGTERM), 0);
}

TEST(SimServer, BadArgumentsExitWithTwoAndOneLine) {
    // Covers two addresses other than loopback, a port above 65535, a fault whose number is not a
    // number, and an unknown option.
    const std::vector<std::vector<std::string>> cases = {{"--host", "0.0.0.0"},
                                                         {"--host", "192.168.0.1"},
                                                         {"--port", "70000"},
                                                         {"--fault", "hang:x"},
                                                         {"--what"}};
    for (const auto& args : cases) {
        const SimProcess::Outcome o = SimProcess::Run(args);
        EXPECT_EQ(o.exitCode, 2) << args[0];
        // One newline means one line of message, without a usage text after it.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST(SimServer, HelpDescribesTheCommandLine) {
    const SimProcess::Outcome o = SimProcess::Run({"--help"});
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_NE(o.out.find("--fault FAULT"), std::string::npos);
}

TEST(SimServer, SignInPagesAndFeedbackOverHttp) {
    // The same seed, clock and sizes as the small site in the layout test, so page 1 holds three
    // records.
    SimProcess sim({"--clock", kClock, "--seed", "11", "--transactions", "5", "--per-page", "3"});
    Client client(sim.port());

    auto notSignedIn = client.Get(PagePath(1));
    ASSERT_TRUE(notSignedIn);
    // The answer must still contain the sign-in form, because ReadPassToken throws on a page
    // without a pass field.
    EXPECT_FALSE(cutreader::ReadPassToken(notSignedIn->body).signedIn);

    auto signIn = client.SignIn();
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->status, 200);
    const std::string setCookie = signIn->get_header_value("Set-Cookie");
    EXPECT_NE(setCookie.find("HttpOnly"), std::string::npos);
    EXPECT_NE(setCookie.find("Path=/"), std::string::npos);

    auto page = client.Get(PagePath(1));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=windows-1252");
    const auto pass = cutreader::ReadPassToken(page->body);
    // Stops here on failure, since the token goes into the feedback request below.
    ASSERT_TRUE(pass.signedIn);
    const auto rows = cutreader::ReadRecords(page->body);
    ASSERT_EQ(rows.size(), 3u);

    // The item, user and transaction number come from the page just read, so this also checks that
    // the values cut from it are accepted when sent back. The comment decodes to "A+ seller &
    // fast".
    const std::string body =
        "MfcISAPICommand=LeaveMultipleFeedback&userid=demo&pass=" + pass.token +
        "&confirm1=0&i1=" + rows[1].item + "&ouser1=" + rows[1].user +
        "&which1=positive&comment1=A%2B+seller+%26+fast&transactid1=" + rows[1].transactId;
    auto left = client.Post(kIsapi, body);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->status, 200);
    // Sending the identical request again must be refused, and the single feedback entry below
    // shows that nothing was stored twice.
    auto again = client.Post(kIsapi, body);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 409);
    EXPECT_NE(again->body.find("already been left"), std::string::npos) << "error pages keep their reason";

    const nlohmann::json feedback = Json(client, "/_sim/feedback");
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0]["comment"], "A+ seller & fast");
    EXPECT_EQ(feedback[0]["transaction"], rows[1].transactId);

    const nlohmann::json log = Json(client, "/_sim/requests");
    // The log counts the request that asks for it: a page without sign-in, the sign-in, a page,
    // two posts, the feedback list and the log itself make seven. A request added above shifts the
    // indexes below.
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0]["cookie"], "");
    EXPECT_EQ(log[1]["body"], SignInBody("demo"));
    EXPECT_EQ(log[2]["cookie"], client.cookie());
    EXPECT_EQ(log[3]["method"], "POST");
    EXPECT_EQ(log[3]["body"], body);

    auto item = client.Get("/ws/eBayISAPI.dll?ViewItem&item=" + rows[0].item);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->status, 200);
    EXPECT_EQ(sim.Stop(SIGTERM), 0);
}

TEST(SimServer, BadRequestsGetAnErrorPage) {
    SimProcess sim({});
    // Sent over raw sockets, because an HTTP client library would not send a malformed request
    // line.
    const std::pair<std::string, int> cases[] = {
        {"GET /no/such/page HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404},
        {"GET /aw-cgi/eBayISAPI.dll?Nonsense HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 400},
        {"BREW / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 400},
        {"complete nonsense\r\n\r\n", 400},
    };
    for (const auto& [request, status] : cases) {
        const int fd = raw::Connect(sim.port());
        raw::Send(fd, request);
        const std::string response = raw::ReadResponse(fd);
        close(fd);
        // rfind with position 0 matches just at the start, so this is a prefix test on the status
        // line.
        EXPECT_EQ(response.rfind("HTTP/1.1 " + std::to_string(status), 0), 0u) << request;
        EXPECT_NE(response.find("<html>"), std::string::npos) << request;
    }
    EXPECT_EQ(sim.Stop(SIGTERM), 0);
}

TEST(SimServer, KeepsConnectionsAlive) {
    SimProcess sim({});
    const int fd = raw::Connect(sim.port());
    for (int i = 0; i < 3; ++i) {
        // The comma operator sends before it reads. The answer must be read completely, or the
        // next round would begin in the middle of this one.
        const std::string response = (raw::Send(fd, Get("/")), raw::ReadResponse(fd));
        EXPECT_EQ(response.rfind("HTTP/1.1 200", 0), 0u) << i;
        EXPECT_EQ(raw::Body(response).size(), raw::ContentLength(response));
    }
    close(fd);
    EXPECT_EQ(sim.Stop(SIGTERM), 0) << "exits even with a kept-alive connection just closed";
}

TEST(SimServer, ServesConcurrentClients) {
    SimProcess sim({"--clock", kClock});
    constexpr int kClients = 8;
    // Atomic because the eight threads add to it. They report through this count and the checks
    // run after the joins.
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
        threads.emplace_back([&] {
            Client client(sim.port());
            auto signIn = client.SignIn();
            bool ok = signIn && signIn->status == 200 && !client.cookie().empty();
            for (int n = 1; n <= 3 && ok; ++n) {
                auto page = client.Get(PagePath(n));
                // Reading stops at the first bad page, and a client counts as good only with 25,
                // 25 and 10 records.
                ok = page && cutreader::ReadRecords(page->body).size() == (n < 3 ? 25u : 10u);
            }
            good += ok;
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(good, kClients);
    Client probe(sim.port());
    // Each client makes one sign-in and three page requests, so 8 × 4 = 32, and the probe's own
    // request makes 33. A lost log entry would show here.
    EXPECT_EQ(Json(probe, "/_sim/requests").size(), kClients * 4u + 1);
    EXPECT_EQ(sim.Stop(SIGTERM), 0);
}

TEST(SimServer, Status500AnswersTheNthRequest) {
    SimProcess sim({"--fault", "status500:2"});
    Client client(sim.port());
    // The number after the colon picks a single request: the first and third are answered
    // normally.
    const int expected[] = {200, 500, 200};
    for (int status : expected) {
        auto r = client.Get("/");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, status);
    }
}

TEST(SimServer, ResetCutsTheAnswerMidBody) {
    SimProcess sim({"--fault", "reset:1"});
    const int fd = raw::Connect(sim.port());
    raw::Send(fd, Get(PagePath(1)));
    // Reads until the connection ends, because the declared length is not going to arrive.
    const std::string response = raw::ReadToEnd(fd);
    close(fd);
    const std::size_t declared = raw::ContentLength(response);
    const std::size_t received = raw::Body(response).size();
    EXPECT_GT(declared, 2000u);
    EXPECT_GT(received, 0u);
    // Some of the body must arrive, but not all of it, so the break falls inside the body and not
    // before it.
    EXPECT_LT(received, declared);

    Client client(sim.port());
    auto next = client.Get(PagePath(1));
    ASSERT_TRUE(next);
    // Both requests ask for the same page without a cookie, so the whole answer has the length the
    // broken one declared.
    EXPECT_EQ(next->body.size(), declared) << "request 2 is whole";
}

TEST(SimServer, HangWithholdsOneAnswerWithoutBlockingOthersOrShutdown) {
    SimProcess sim({"--fault", "hang:1"});
    // Two requests race for number 1: whichever gets it is never answered, the other is.
    const int a = raw::Connect(sim.port());
    const int b = raw::Connect(sim.port());
    raw::Send(a, "GET /?a HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    raw::Send(b, "GET /?b HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
    // poll returns as soon as one socket can be read, and the result 1 means the other one has
    // nothing yet. The timeout of a minute is a limit for failure, not a wait.
    ASSERT_EQ(poll(fds, 2, 60000), 1) << "exactly one of them is answered";
    const int answered = (fds[0].revents & POLLIN) ? a : b;
    const int hung = answered == a ? b : a;
    // The request asked for Connection: close, so reading to the end finishes once the answer is
    // sent.
    EXPECT_EQ(raw::ReadToEnd(answered).rfind("HTTP/1.1 200", 0), 0u);

    Client client(sim.port());
    const nlohmann::json log = Json(client, "/_sim/requests");
    // The two racing requests and the log request itself. The withheld one is in the log although
    // it gets no answer.
    ASSERT_EQ(log.size(), 3u) << "both were received";

    EXPECT_EQ(sim.Stop(SIGTERM), 0);
    // Must come after Stop: until the program ends, the withheld connection stays open and this
    // read would block.
    EXPECT_EQ(raw::ReadToEnd(hung), "") << "the withheld request never got a byte";
    close(a);
    close(b);
}

TEST(SimServer, HugeBodyIsFiftyMebibytes) {
    SimProcess sim({"--fault", "huge:1"});
    Client client(sim.port());
    std::size_t received = 0;
    std::string start;
    // Takes the body piece by piece and counts it, so the test does not hold 50 MiB in memory.
    // Returning true lets the transfer go on.
    auto r = client.http().Get(
        "/",
        [&](const httplib::Response& response) {
            EXPECT_EQ(response.get_header_value("Content-Length"), "52428800");
            return true;
        },
        [&](const char* data, std::size_t length) {
            // Gathers just enough for the check of the first bytes: at most 63 + 64 = 127 are
            // kept, however the pieces are sized.
            if (start.size() < 64) {
                start.append(data, std::min<std::size_t>(length, 64));
            }
            received += length;
            return true;
        });
    ASSERT_TRUE(r);
    EXPECT_EQ(received, 50u * 1024 * 1024);
    EXPECT_EQ(start.rfind("<!DOCTYPE", 0), 0u);
    auto next = client.Get("/");
    ASSERT_TRUE(next);
    // The fault applies to request 1, so the second answer has an ordinary size again.
    EXPECT_LT(next->body.size(), 100000u);
}

TEST(SimServer, SplitNotValidStraddlesTheFirstPieceBoundary) {
    SimProcess sim({"--fault", "split-not-valid"});
    Client client(sim.port());
    auto r = client.SignIn("wrong");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->has_header("Set-Cookie"));
    // With the first piece ending at byte 1024, "not " is the end of it and "valid" begins the
    // next, so a search within single pieces misses the phrase.
    EXPECT_EQ(r->body.find("not valid"), 1020u);
}

TEST(SimServer, RepeatPagesAnswersPageOneForEveryNumber) {
    SimProcess sim({"--fault", "repeat-pages", "--clock", kClock});
    Client client(sim.port());
    ASSERT_TRUE(client.SignIn());
    auto first = client.Get(PagePath(1));
    // Page 5 lies past the last page of the default site, which has three, so without the fault it
    // would have no records.
    auto fifth = client.Get(PagePath(5));
    ASSERT_TRUE(first && fifth);
    EXPECT_EQ(first->body, fifth->body);
}

TEST(SimServer, LatencyDelaysEveryAnswerButTheTestHooks) {
    SimProcess sim({"--latency-ms", "3000"});
    Client client(sim.port());
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client.Get("/"));
    // The steady clock is used because setting the system time does not move it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    // A test watches the requests while a delayed answer is still on its way.
    start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client.Get("/_sim/requests"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
}

TEST(SimServer, SigintEndsItWithExitZero) {
    // The delay of ten minutes is far longer than the test should take, so a prompt exit means
    // that the shutdown does not wait for it.
    SimProcess sim({"--latency-ms", "600000"});
    // A delayed answer is outstanding while the signal arrives.
    const int fd = raw::Connect(sim.port());
    raw::Send(fd, Get("/"));
    EXPECT_EQ(sim.Stop(SIGINT), 0);
    close(fd);
}

TEST(SimServer, NonLoopbackIsNeverBound) {
    // Port 0 asks for any free port, so the refusal cannot come from a port already in use.
    const SimProcess::Outcome o = SimProcess::Run({"--host", "0.0.0.0", "--port", "0"});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("non-loopback"), std::string::npos);
}
