// Start-up time: from starting the process to the first paint of the program's main window, next to
// the same for a minimal Qt Widgets window of the same size, as whole processes, interleaved rounds,
// medians. The program's side does what the program's main() does before the window shows (the
// control library, the settings, the start-up sequence). Run on a display (or under xvfb-run):
//   build/bin/bench_startup [rounds]
//   build/bin/bench_startup --child program|minimal     (the process each round times)
#include "core/AppInfo.h"
#include "core/Settings.h"
#include "window/HoverButtons.h"
#include "window/Look.h"
#include "window/QtDesktop.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr QSize kWindowSize(790, 392);

// Ends the process once the watched window has painted for the first time.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

int Child(int argc, char* argv[], bool program) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tolvam::kProductName));
    tolvam::QtDesktop desktop;
    std::unique_ptr<tolvam::Settings> settings;
    std::unique_ptr<QWidget> window;
    if (program) {
        tolvam::look::ApplyApplicationFont();
        QString error;
        if (!tolvam::HoverButtons::Load(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        settings = std::make_unique<tolvam::Settings>(tolvam::Settings::Load(tolvam::DefaultDataDirectory()));
        window = std::make_unique<tolvam::frmMain>(desktop, *settings);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(kWindowSize);
    }
    FirstPaint watcher;
    window->installEventFilter(&watcher);
    window->show();
    return QApplication::exec();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall time of one child process, in milliseconds; negative when it failed.
double TimeChild(const QString& self, const char* kind) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--child"), QString::fromLatin1(kind)});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return Child(argc, argv, QByteArray(argv[2]) == "program");

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> program, minimal;
    // One unmeasured round of each warms the file cache.
    TimeChild(self, "program");
    TimeChild(self, "minimal");
    for (int round = 0; round < rounds; ++round) {
        const double a = TimeChild(self, "program");
        const double b = TimeChild(self, "minimal");
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a start-up failed\n");
            return 1;
        }
        program.push_back(a);
        minimal.push_back(b);
    }
    const double ours = Median(program);
    const double reference = Median(minimal);
    std::printf(
        "start-up to first paint, median of %d: main window %.1f ms | minimal Qt Widgets window %.1f ms"
        " | time ratio %.2f\n",
        rounds, ours, reference, ours / reference);
    return 0;
}
