/*
 * Drives the program's real main window for the benchmarks and reads what it costs the process. A
 * Window writes an ini file into its own temporary folder, loads the settings from it and signs in
 * through the dialog before its constructor returns, so Retrieve and LeaveForAll start from a
 * signed-in window. Both call the window's slots directly and return when the slot does.
 * LeaveForAll takes its figures from an application-wide event filter, which also closes the
 * results window.
 */
#include "BenchWindow.h"

#include "Simulator.h"
#include "window/frmLogin.h"
#include "window/frmMain.h"
#include "window/frmResults.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {
namespace {

const QString kComment = QStringLiteral("Great buyer, fast payment!");

// Notes the time and the resident size when the results window shows, then closes it: no polling
// that would cost CPU itself.
class ResultsCloser : public QObject {
public:
    // Sees the events of every object in the application, hence the cast. If no results window
    // shows, the wall and CPU times stay 0.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* results = qobject_cast<tolvam::frmResults*>(object);
        // The run sets the caption once its posts are done, before it gives the window the report.
        if (results && event->type() == QEvent::WindowTitleChange && timing.residentAfterPosts == 0)
            timing.residentAfterPosts = ResidentMiB();
        if (results && event->type() == QEvent::Show) {
            timing.wall = wall.elapsed() / 1000.0;
            timing.cpu = CpuSeconds() - cpuStart;
            timing.residentMiB = ResidentMiB();
            timing.reportChars = results->Text().size();
            // Posted rather than called, so that the Show event is delivered before the window
            // closes.
            QTimer::singleShot(0, results, &tolvam::frmResults::cmdLogin_Click);
        }
        return false;
    }

    QElapsedTimer wall;
    double cpuStart = 0;
    Timing timing;
};

} // namespace

// User plus system time of the whole process, all threads included: 1 s and 500000 µs count as
// 1.5.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100 MiB.
// An unreadable file gives 0.
double ResidentMiB() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2)
            pages = 0;
        std::fclose(statm);
    }
    return double(pages) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB, so 204800 becomes 200 MiB.
    return double(usage.ru_maxrss) / 1024.0;
}

void Fail(const char* what) {
    std::fprintf(stderr, "bench failed: %s\n", what);
    std::exit(1);
}

QStringList SimArguments(int transactions, int perPage, int latencyMs) {
    return {QStringLiteral("--transactions"), QString::number(transactions),
            QStringLiteral("--per-page"),     QString::number(perPage),
            QStringLiteral("--latency-ms"),   QString::number(latencyMs),
            QStringLiteral("--seed"),         QStringLiteral("7")};
}

void SayBoxes(tolvam::testing::ScriptedDesktop& desktop) {
    desktop.onBox = [](const tolvam::testing::ScriptedDesktop::Box& box) {
        std::fprintf(stderr, "box: %s\n", qPrintable(box.text));
    };
}

Window::Window(const Simulator& simulator) {
    {
        // The inner scope destroys the QSettings, which writes the file out before Load reads it.
        QSettings ini(dir_.filePath(QStringLiteral("tolvam.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("site/scheme"), QStringLiteral("http"));
        for (const char* key : {"site/signInHost", "site/feedbackHost", "site/accountHost"})
            ini.setValue(QLatin1String(key), simulator.HostAndPort());
        ini.setValue(QStringLiteral("site/requestTimeoutSeconds"), 120);
    }
    settings_ = tolvam::Settings::Load(dir_.path());
    SayBoxes(desktop_);
    main = std::make_unique<tolvam::frmMain>(desktop_, settings_);
    main->show();
    // Queued before the click because that call is direct: the lambda runs once an event loop
    // turns inside it, with the dialog open.
    QTimer::singleShot(0, main.get(), [this] {
        auto* dialog = main->findChild<tolvam::frmLogin*>();
        if (!dialog)
            Fail("no sign-in dialog");
        dialog->txtUID->setText(QStringLiteral("demo"));
        dialog->txtPS->setText(QStringLiteral("demo"));
        dialog->chkPW->setChecked(false);
        dialog->cmdLogin_Click();
    });
    QMetaObject::invokeMethod(main.get(), "cmdLogin_Click", Qt::DirectConnection);
}

// Defined here because unique_ptr needs the complete frmMain to delete it, and the header only
// declares it.
Window::~Window() = default;

void Window::Retrieve() {
    QMetaObject::invokeMethod(main.get(), "cmdGetFeedback_Click", Qt::DirectConnection);
}

Timing Window::LeaveForAll() {
    main->optSpecific->setChecked(true);
    main->txtFB->setText(kComment);
    ResultsCloser closer;
    QApplication::instance()->installEventFilter(&closer);
    // Both clocks start after the form is filled in, so only the click's work is measured.
    closer.cpuStart = CpuSeconds();
    closer.wall.start();
    QMetaObject::invokeMethod(main.get(), "cmdLeaveFeedback_Click", Qt::DirectConnection, Q_ARG(int, 0));
    QApplication::instance()->removeEventFilter(&closer);
    return closer.timing;
}

} // namespace bench
