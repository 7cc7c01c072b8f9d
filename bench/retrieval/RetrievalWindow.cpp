// Times "Get Feedback" through the real main window against a running simulator: signs in with the
// window's own transport, then runs the retrieval and prints its wall time, the CPU time the program
// used for it and the rows it listed.
// Run under a real X server so that the repaints cost what they cost on a desktop; see
// retrieval_vs_curl.sh for the reference run with curl.
//   bench_retrieval_window 127.0.0.1:PORT [runs]
#include "BenchWindow.h"
#include "core/Settings.h"
#include "net/OperationContext.h"
#include "net/Transport.h"
#include "retrieval/GetFeedback.h"
#include "signin/SignInBody.h"
#include "window/HoverButtons.h"
#include "window/Look.h"
#include "window/QtDesktop.h"
#include "window/TransactionGrid.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s HOST:PORT [runs]\n", argv[0]);
        return 2;
    }
    const QString host = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    tolvam::look::ApplyApplicationFont();
    tolvam::QtDesktop desktop;
    QString error;
    if (!tolvam::HoverButtons::Load(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The program's files (the sign-in's response cache) go to a folder of their own, not the working one.
    QTemporaryDir dataDirectory;
    tolvam::Settings settings;
    settings.dataDirectory = dataDirectory.path();
    settings.scheme = QStringLiteral("http");
    settings.signInHost = settings.feedbackHost = settings.itemViewHost = host;
    tolvam::frmMain window(desktop, settings);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 30000))
        return 1;

    window.Inet1->Execute(
        QUrl(settings.Origin(host) + QStringLiteral("/aw-cgi/eBayISAPI.dll")),
        tolvam::SignInBody(settings.accountHost, QStringLiteral("demo"), QStringLiteral("demo")));
    bool done = false;
    QObject::connect(window.Inet1, &tolvam::Transport::StateChanged, [&done](int) { done = true; });
    window.Inet1->WaitForResponse(done);

    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = bench::CpuSeconds();
        tolvam::OperationContext op = window.Operation();
        tolvam::GetFeedback(op);
        const double seconds = timer.nsecsElapsed() / 1e9;
        const double cpu = bench::CpuSeconds() - cpuStart;
        std::printf("run %d: %.3f s (%.3f s CPU), %d rows, \"%s\"\n", run + 1, seconds, cpu,
                    window.transactions->Count(), qPrintable(window.StatusText()));
        QTest::qWait(100);
    }
    return 0;
}
