// Measures what waiting for a slow form post costs: posts once to the given address, waits for the
// answer the way the sign-in and the submission wait, and prints the process's CPU and wall time.
// Reference run (the simulator answers after 10 s):
//   build/bin/auction-sim --port 0 --port-file /tmp/port --latency-ms 10000 &
//   build/bin/bench_post_wait_cpu http://127.0.0.1:$(cat /tmp/port)/aw-cgi/eBayISAPI.dll
#include "core/Failure.h"
#include "net/Transport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <post address>\n", argv[0]);
        return 2;
    }
    tolvam::Transport inet(std::chrono::seconds(120));
    bool requestDone = false;
    QObject::connect(&inet, &tolvam::Transport::StateChanged, [&](int state) {
        if (state == tolvam::Transport::kResponseCompleted)
            requestDone = true;
    });
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    try {
        inet.Execute(QUrl(QString::fromLocal8Bit(argv[1])),
                     "MfcISAPICommand=SignInWelcome&userid=demo&pass=demo");
        inet.WaitForResponse(requestDone);
    } catch (const tolvam::Failure& failure) {
        std::fprintf(stderr, "post failed: %s\n", failure.what());
        return 1;
    }
    std::printf("waited %.2f s wall, %.3f s CPU (%.2f %% of one core)\n", wall.elapsed() / 1000.0,
                CpuSeconds() - cpuBefore, 100.0 * (CpuSeconds() - cpuBefore) / (wall.elapsed() / 1000.0));
    return 0;
}
