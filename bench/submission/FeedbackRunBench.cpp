// How long "Leave Feedback For All Listed" takes through the real main window, next to curl posting the
// same bodies with the same cookie in one sequential run, and next to the bare transport; and what CPU
// the program uses while a post waits for a slow site. Each measurement gets a fresh simulator with the
// same seed, so the sign-in yields the same cookie and pass token and the same bodies are valid again.
// Run under Xvfb so that the status line and the grid really paint:
//   xvfb-run -a build/bin/bench_feedback_run            (500 posts at 20 ms and 0 ms latency)
//   xvfb-run -a build/bin/bench_feedback_run --wait     (one post waiting 10 s)
//   xvfb-run -a build/bin/bench_feedback_run --history  (1000 posts at 20 ms, history on and off)
#include "Simulator.h"
#include "core/Desktop.h"
#include "core/Settings.h"
#include "net/Transport.h"
#include "window/HoverButtons.h"
#include "window/Look.h"
#include "window/TransactionGrid.h"
#include "window/WindowHistory.h"
#include "window/frmLogin.h"
#include "window/frmMain.h"
#include "window/frmResults.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

using namespace tolvam;

namespace {

constexpr int kPosts = 500;
const QString kComment = QStringLiteral("Great buyer, fast payment!");

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A desktop that answers every box with OK or Yes and says what it showed.
class BenchDesktop final : public Desktop {
public:
    Answer MessageBox(QWidget*, const QString& text, const QString&, Buttons buttons, Icon) override {
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    bool Prompt(QWidget*, const QString&, const QString&, QString&) override { return false; }
    bool OpenAddress(const QString&) override { return false; }
    void SetClipboardText(const QString&) override {}
    QString ClipboardText() const override { return {}; }
    void Beep() override {}
    [[noreturn]] void EndProgram(int exitCode) override { std::exit(exitCode); }
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bench failed: %s\n", what);
    std::exit(1);
}

QStringList SimArguments(int transactions, int latencyMs) {
    return {QStringLiteral("--transactions"), QString::number(transactions),
            QStringLiteral("--per-page"),     QStringLiteral("100"),
            QStringLiteral("--latency-ms"),   QString::number(latencyMs),
            QStringLiteral("--seed"),         QStringLiteral("7")};
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

// Notes the time when the results window shows, then closes it: no polling that would cost CPU itself.
class ResultsCloser : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* results = qobject_cast<frmResults*>(object);
        if (results && event->type() == QEvent::Show) {
            timing.wall = wall.elapsed() / 1000.0;
            timing.cpu = CpuSeconds() - cpuStart;
            QTimer::singleShot(0, results, &frmResults::cmdLogin_Click);
        }
        return false;
    }

    QElapsedTimer wall;
    double cpuStart = 0;
    Timing timing;
};

// The real main window on a simulator: signed in through the dialog and filled by "Get Feedback".
class Window {
public:
    explicit Window(const Simulator& simulator) {
        {
            QSettings ini(dir_.filePath(QStringLiteral("tolvam.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("site/scheme"), QStringLiteral("http"));
            for (const char* key : {"site/signInHost", "site/feedbackHost", "site/accountHost"})
                ini.setValue(QLatin1String(key), simulator.HostAndPort());
            ini.setValue(QStringLiteral("site/requestTimeoutSeconds"), 120);
        }
        settings_ = Settings::Load(dir_.path());
        main = std::make_unique<frmMain>(desktop_, settings_);
        main->show();
        QTimer::singleShot(0, main.get(), [this] {
            auto* dialog = main->findChild<frmLogin*>();
            if (!dialog)
                Fail("no sign-in dialog");
            dialog->txtUID->setText(QStringLiteral("demo"));
            dialog->txtPS->setText(QStringLiteral("demo"));
            dialog->chkPW->setChecked(false);
            dialog->cmdLogin_Click();
        });
        QMetaObject::invokeMethod(main.get(), "cmdLogin_Click", Qt::DirectConnection);
        QMetaObject::invokeMethod(main.get(), "cmdGetFeedback_Click", Qt::DirectConnection);
    }

    // "Leave Feedback For All Listed", from the click until the results window shows.
    Timing LeaveForAll() {
        main->optSpecific->setChecked(true);
        main->txtFB->setText(kComment);
        ResultsCloser closer;
        QApplication::instance()->installEventFilter(&closer);
        closer.cpuStart = CpuSeconds();
        closer.wall.start();
        QMetaObject::invokeMethod(main.get(), "cmdLeaveFeedback_Click", Qt::DirectConnection, Q_ARG(int, 0));
        return closer.timing;
    }

    std::unique_ptr<frmMain> main;

private:
    QTemporaryDir dir_;
    BenchDesktop desktop_;
    Settings settings_;
};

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

// The same posts through a bare transport: no window, no status line, no cache file.
double TransportRun(const Simulator& simulator, const Recorded& recorded) {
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
    for (const QByteArray& body : recorded.feedbackBodies)
        post(body);
    return wall.elapsed() / 1000.0;
}

void CompareWithCurl(int latencyMs) {
    QTemporaryDir folder;
    Timing window;
    Recorded recorded;
    {
        Simulator simulator(SimArguments(kPosts, latencyMs));
        if (!simulator.Running())
            Fail(qPrintable(simulator.Problem()));
        Window program(simulator);
        if (program.main->grid1->RowCount() != kPosts + 1)
            Fail("the grid does not hold every transaction");
        window = program.LeaveForAll();
        recorded = WhatTheSiteGot(simulator);
        if (recorded.feedbackBodies.size() != kPosts || simulator.Feedback().size() != kPosts)
            Fail("the window did not leave every feedback");
    }
    double curl = 0;
    {
        Simulator simulator(SimArguments(kPosts, latencyMs));
        curl = CurlRun(simulator, recorded, folder.path());
        if (simulator.Feedback().size() != kPosts)
            Fail("curl did not leave every feedback");
    }
    double transport = 0;
    {
        Simulator simulator(SimArguments(kPosts, latencyMs));
        transport = TransportRun(simulator, recorded);
        if (simulator.Feedback().size() != kPosts)
            Fail("the transport did not leave every feedback");
    }
    std::printf("latency %5d ms, %d posts: window %.2f s (%.2f s CPU), bare transport %.2f s, curl %.2f s; "
                "window/curl %.2f, transport/curl %.2f\n",
                latencyMs, kPosts, window.wall, window.cpu, transport, curl, window.wall / curl,
                transport / curl);
    std::fflush(stdout);
}

void WaitCpu() {
    Simulator simulator(SimArguments(1, 10000));
    if (!simulator.Running())
        Fail(qPrintable(simulator.Problem()));
    Window program(simulator);
    const Timing timing = program.LeaveForAll();
    if (simulator.Feedback().size() != 1)
        Fail("the feedback was not left");
    std::printf("one post waiting on a 10 s answer: %.2f s wall, %.3f s CPU (%.2f %% of one core)\n",
                timing.wall, timing.cpu, 100.0 * timing.cpu / timing.wall);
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
            Simulator simulator(SimArguments(kHistoryPosts, 20));
            if (!simulator.Running())
                Fail(qPrintable(simulator.Problem()));
            Window program(simulator);
            if (program.main->grid1->RowCount() != kHistoryPosts + 1)
                Fail("the grid does not hold every transaction");
            if (!on)
                program.main->history.reset();
            const Timing timing = program.LeaveForAll();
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
    if (argc > 1 && QByteArray(argv[1]) == "--wait") {
        WaitCpu();
        return 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--history") {
        HistoryOnAndOff();
        return 0;
    }
    CompareWithCurl(20);
    CompareWithCurl(0);
    return 0;
}
