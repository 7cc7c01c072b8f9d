// How long "Leave Feedback For All Listed" takes through the real main window, next to curl posting the
// same bodies with the same cookie in one sequential run, and next to the bare transport; what CPU the
// program uses while a post waits for a slow site; and what a long run does to the resident size.
// Each measurement gets a fresh simulator with the same seed, so the sign-in yields the same cookie and
// pass token and the same bodies are valid again. Run under Xvfb so that the status line and the grid
// really paint:
//   xvfb-run -a build/bin/bench_feedback_run [--posts N] [--rounds R] [LATENCY-MS...]
//                                                      (1000 posts at 30 and 0 ms, R rounds, default 1)
//   xvfb-run -a build/bin/bench_feedback_run --wait                       (one post waiting 10 s)
//   xvfb-run -a build/bin/bench_feedback_run --memory N                   (N posts at 0 ms, resident size)
//   xvfb-run -a build/bin/bench_feedback_run --history                    (1000 posts at 20 ms, history
//   on/off)
#include "BenchWindow.h"
#include "Simulator.h"
#include "net/Transport.h"
#include "window/HoverButtons.h"
#include "window/Look.h"
#include "window/TransactionGrid.h"
#include "window/WindowHistory.h"
#include "window/frmLogin.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace tolvam;
using namespace bench;

namespace {

constexpr int kPerPage = 100;

struct Recorded {
    QByteArray signInBody;
    QByteArray cookie;
    QList<QByteArray> feedbackBodies;
};

Recorded WhatTheSiteGot(const Simulator& simulator) {
    Recorded recorded;
    for (const QJsonValue& request : simulator.Requests()) {
        const QByteArray body = request[QStringLiteral("body")].toString().toLatin1();
        if (body.contains("SignInWelcome"))
            recorded.signInBody = body;
        if (body.contains("LeaveMultipleFeedback")) {
            recorded.feedbackBodies << body;
            recorded.cookie = request[QStringLiteral("cookie")].toString().toLatin1();
        }
    }
    return recorded;
}

QString PostAddress(const Simulator& simulator) {
    return QStringLiteral("http://%1/aw-cgi/eBayISAPI.dll").arg(simulator.HostAndPort());
}

// curl, one process, one connection, the bodies one after another.
double CurlRun(const Simulator& simulator, const Recorded& recorded, const QString& folder) {
    const QString address = PostAddress(simulator);
    // The sign-in is not timed: it only makes the cookie valid on this fresh simulator.
    QProcess signIn;
    signIn.start(QStringLiteral("curl"),
                 {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                  QStringLiteral("--data-binary"), QString::fromLatin1(recorded.signInBody), address});
    signIn.waitForFinished(-1);

    const QString configPath = QDir(folder).filePath(QStringLiteral("curl-posts.cfg"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        Fail("curl config");
    for (int i = 0; i < recorded.feedbackBodies.size(); ++i) {
        if (i > 0)
            config.write("next\n");
        config.write("url = \"" + address.toLatin1() + "\"\n");
        config.write("cookie = \"" + recorded.cookie + "\"\n");
        config.write("data-binary = \"" + recorded.feedbackBodies[i] + "\"\n");
        config.write("output = \"/dev/null\"\n");
        config.write("silent\n");
    }
    config.close();
    QProcess curl;
    QElapsedTimer wall;
    wall.start();
    curl.start(QStringLiteral("curl"), {QStringLiteral("-K"), configPath});
    curl.waitForFinished(-1);
    return wall.elapsed() / 1000.0;
}

// The same posts through a bare transport: no window, no status line, no cache file. The wall time
// and the CPU time of the posts.
Timing TransportRun(const Simulator& simulator, const Recorded& recorded) {
    Transport inet(std::chrono::seconds(120));
    bool requestDone = false;
    QObject::connect(&inet, &Transport::StateChanged, [&](int state) {
        if (state == Transport::kResponseCompleted) {
            while (!inet.GetChunk().isEmpty()) {
            }
            requestDone = true;
        }
    });
    const QUrl address(PostAddress(simulator));
    const auto post = [&](const QByteArray& body) {
        inet.Execute(address, body);
        requestDone = false;
        inet.WaitForResponse(requestDone);
    };
    post(recorded.signInBody);
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = CpuSeconds();
    for (const QByteArray& body : recorded.feedbackBodies)
        post(body);
    Timing timing;
    timing.wall = wall.elapsed() / 1000.0;
    timing.cpu = CpuSeconds() - cpuStart;
    return timing;
}

// The window signed in and filled with every transaction of the simulator.
std::unique_ptr<Window> FilledWindow(const Simulator& simulator, int transactions) {
    if (!simulator.Running())
        Fail(qPrintable(simulator.Problem()));
    auto program = std::make_unique<Window>(simulator);
    program->Retrieve();
    if (program->main->transactions->Count() != transactions)
        Fail("the grid does not hold every transaction");
    return program;
}

void CompareWithCurl(int posts, int latencyMs) {
    QTemporaryDir folder;
    Timing window;
    Recorded recorded;
    {
        Simulator simulator(SimArguments(posts, kPerPage, latencyMs));
        auto program = FilledWindow(simulator, posts);
        window = program->LeaveForAll();
        recorded = WhatTheSiteGot(simulator);
        if (recorded.feedbackBodies.size() != posts || simulator.Feedback().size() != posts)
            Fail("the window did not leave every feedback");
    }
    double curl = 0;
    {
        Simulator simulator(SimArguments(posts, kPerPage, latencyMs));
        curl = CurlRun(simulator, recorded, folder.path());
        if (simulator.Feedback().size() != posts)
            Fail("curl did not leave every feedback");
    }
    Timing transport;
    {
        Simulator simulator(SimArguments(posts, kPerPage, latencyMs));
        transport = TransportRun(simulator, recorded);
        if (simulator.Feedback().size() != posts)
            Fail("the transport did not leave every feedback");
    }
    std::printf("latency %5d ms, %d posts: window %.2f s (%.2f s CPU), bare transport %.2f s (%.2f s CPU), "
                "curl %.2f s; window/curl %.3f, transport/curl %.3f\n",
                latencyMs, posts, window.wall, window.cpu, transport.wall, transport.cpu, curl,
                window.wall / curl, transport.wall / curl);
    std::fflush(stdout);
}

void WaitCpu() {
    Simulator simulator(SimArguments(1, kPerPage, 10000));
    auto program = FilledWindow(simulator, 1);
    const Timing timing = program->LeaveForAll();
    if (simulator.Feedback().size() != 1)
        Fail("the feedback was not left");
    std::printf("one post waiting on a 10 s answer: %.2f s wall, %.3f s CPU (%.2f %% of one core)\n",
                timing.wall, timing.cpu, 100.0 * timing.cpu / timing.wall);
}

// The resident size before a long run and when its results window shows, report text included.
void MemoryPerPost(int posts) {
    Simulator simulator(SimArguments(posts, kPerPage, 0));
    auto program = FilledWindow(simulator, posts);
    const double before = ResidentMiB();
    const Timing timing = program->LeaveForAll();
    const double reportMiB = double(timing.reportChars) * sizeof(QChar) / (1024.0 * 1024.0);
    std::printf("memory, %d posts: before %.1f MiB, after %.1f MiB, grown %.1f MiB, report text %.1f MiB; "
                "with the report shown %.1f MiB; %.1f s\n",
                posts, before, timing.residentAfterPosts, timing.residentAfterPosts - before, reportMiB,
                timing.residentMiB, timing.wall);
}

// 1000 posts at 20 ms through the window with the feedback history recording each one, against the
// same run with the history switched off; rounds interleaved, the fastest of each kept (the machine is
// shared, and interference only ever adds time).
void HistoryOnAndOff() {
    constexpr int kHistoryPosts = 1000;
    constexpr int kRounds = 2;
    double fastest[2] = {1e9, 1e9}; // off, on
    for (int round = 0; round < kRounds; ++round) {
        for (const bool on : {false, true}) {
            Simulator simulator(SimArguments(kHistoryPosts, kPerPage, 20));
            auto program = FilledWindow(simulator, kHistoryPosts);
            if (!on)
                program->main->history.reset();
            const Timing timing = program->LeaveForAll();
            if (simulator.Feedback().size() != kHistoryPosts)
                Fail("the window did not leave every feedback");
            fastest[on] = std::min(fastest[on], timing.wall);
            std::fprintf(stderr, "round %d, history %s: %.2f s\n", round + 1, on ? "on" : "off", timing.wall);
        }
    }
    std::printf("history: %d posts at 20 ms, history on %.2f s, off %.2f s; on/off %.3f\n", kHistoryPosts,
                fastest[1], fastest[0], fastest[1] / fastest[0]);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    look::ApplyApplicationFont();
    QString error;
    if (!HoverButtons::Load(&error))
        Fail(qPrintable(error));
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--wait")) {
        WaitCpu();
        return 0;
    }
    if (arguments.value(0) == QLatin1String("--history")) {
        HistoryOnAndOff();
        return 0;
    }
    if (arguments.value(0) == QLatin1String("--memory")) {
        MemoryPerPost(arguments.value(1, QStringLiteral("10000")).toInt());
        return 0;
    }
    int posts = 1000;
    int rounds = 1;
    QList<int> latencies;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--posts"))
            posts = arguments.value(++i).toInt();
        else if (arguments[i] == QLatin1String("--rounds"))
            rounds = arguments.value(++i).toInt();
        else
            latencies << arguments[i].toInt();
    }
    if (latencies.isEmpty())
        latencies = {30, 0};
    for (int round = 0; round < rounds; ++round)
        for (const int latency : latencies)
            CompareWithCurl(posts, latency);
    return 0;
}
