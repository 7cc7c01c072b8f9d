// The feedback history's costs, on files in a temporary folder (of DIR when given; keep it on the disk
// the data folder lives on, since a write's cost is the disk's):
// - a write, as every post makes one: 1000 rows into a new file, each timed alone (the budget is 2 %
//   of a 20 ms post, 0.4 ms);
// - what the history window asks of a file of 100,000 rows: opening it and showing the first 100 rows
//   newest first with their count (goal 300 ms), and each keystroke of a search (goal 100 ms): the
//   rows of the new filter through a query model, the first 100 read, and their count. The file's
//   last 1000 rows are new to the search index, as after a run, so the first search takes them in.
// - the same through the real main window (--window, on a display or offscreen): Ctrl+H until the
//   history window has painted its first rows (goal 300 ms), and each keystroke in its search box until
//   the table has painted again (goal 100 ms).
//   build/bin/bench_history [--dir DIR] [--window] [rows]
#include "ScriptedDesktop.h"
#include "core/Settings.h"
#include "history/FeedbackHistory.h"
#include "window/HoverButtons.h"
#include "window/Look.h"
#include "window/frmHistory.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <vector>

using tolvam::FeedbackAttempt;
using tolvam::FeedbackHistory;
using tolvam::HistoryFilter;

namespace {

constexpr double kWriteBudgetMs = 0.4;
constexpr double kFirstRowsGoalMs = 300;
constexpr double kKeystrokeGoalMs = 100;

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The process's CPU time: on a machine shared with other work, what the wall clock cannot show alone.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Rows that look like a seller's: a few thousand partners, titles and comments from word lists.
FeedbackAttempt MakeAttempt(QRandomGenerator& random, int n, const QDateTime& start) {
    static const char* const kWords[] = {"vintage", "blue",  "vase",  "lamp",  "brass",   "clock",
                                         "silver",  "ring",  "book",  "first", "edition", "camera",
                                         "lens",    "wool",  "scarf", "oak",   "chair",   "poster",
                                         "record",  "vinyl", "mint",  "boxed", "rare",    "set"};
    static const char* const kComments[] = {
        "Great buyer, fast payment. Thank you!", "Smooth transaction, recommended.",
        "Prompt payment, a pleasure to deal with.", "Excellent communication. Thanks!"};
    const auto word = [&] { return QLatin1String(kWords[random.bounded(int(std::size(kWords)))]); };
    FeedbackAttempt attempt;
    attempt.time = start.addSecs(30 * n);
    attempt.userId = QStringLiteral("seller1");
    attempt.partner = QStringLiteral("buyer%1").arg(random.bounded(5000));
    attempt.itemNumber = QString::number(110000000000LL + random.bounded(900000000));
    attempt.transactionId = QString::number(random.bounded(2000000000));
    attempt.title = QStringLiteral("%1 %2 %3 %4").arg(word(), word(), word(), word());
    attempt.comment = QLatin1String(kComments[random.bounded(int(std::size(kComments)))]);
    const int roll = random.bounded(100);
    attempt.outcome = roll < 97   ? tolvam::FeedbackOutcome::Left
                      : roll < 99 ? tolvam::FeedbackOutcome::CouldNotBeLeft
                                  : tolvam::FeedbackOutcome::RefusedBySite;
    if (attempt.outcome != tolvam::FeedbackOutcome::Left)
        attempt.failureText = QStringLiteral("The site answered HTTP status 500.");
    return attempt;
}

void Writes(const QString& folder) {
    FeedbackHistory history(folder + QStringLiteral("/writes.sqlite"));
    if (history.Open().state != FeedbackHistory::OpenState::Opened)
        return;
    QRandomGenerator random(1);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    std::vector<double> times;
    const double cpuStart = CpuMilliseconds();
    for (int n = 0; n < 1000; ++n) {
        const FeedbackAttempt attempt = MakeAttempt(random, n, start);
        QElapsedTimer timer;
        timer.start();
        const QString failure = history.Record(attempt);
        times.push_back(Milliseconds(timer));
        if (!failure.isEmpty()) {
            std::printf("write failed: %s\n", qPrintable(failure));
            return;
        }
    }
    const double cpu = (CpuMilliseconds() - cpuStart) / static_cast<double>(times.size());
    double total = 0;
    for (double t : times)
        total += t;
    const double mean = total / static_cast<double>(times.size());
    std::printf(
        "writes: %zu rows, mean %.4f ms, median %.4f ms, p99 %.4f ms, max %.3f ms, CPU %.4f ms per write | "
        "budget %.2f ms | mean/budget %.3f\n",
        times.size(), mean, Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1.0), cpu,
        kWriteBudgetMs, mean / kWriteBudgetMs);
}

// The file the window benchmarks read, filled in one transaction (fast; not what is measured).
bool Fill(const QString& path, int rows) {
    FeedbackHistory history(path);
    if (history.Open().state != FeedbackHistory::OpenState::Opened)
        return false;
    QSqlDatabase database = QSqlDatabase::database(history.ConnectionName());
    database.transaction();
    QRandomGenerator random(2);
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-30LL * rows);
    for (int n = 0; n < rows; ++n)
        if (!history.Record(MakeAttempt(random, n, start)).isEmpty())
            return false;
    if (!database.commit())
        return false;
    // The search index takes in all the rows at the first search: what a history imported or upgraded
    // in one go costs once.
    QElapsedTimer timer;
    timer.start();
    HistoryFilter filter;
    filter.search = QStringLiteral("buyer");
    history.Count(filter);
    std::printf("index: %d rows taken into the search index at once in %.0f ms\n", rows, Milliseconds(timer));
    // A run of 1000 posts since: the first search of the window below takes them in.
    QRandomGenerator more(3);
    for (int n = 0; n < 1000; ++n)
        if (!history.Record(MakeAttempt(more, rows + n, start)).isEmpty())
            return false;
    return true;
}

// What the window does for one filter: the rows into a query model, the first 100 read, the count.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

Cost ShowRows(FeedbackHistory& history, QSqlQueryModel& model, const HistoryFilter& filter, int* shown) {
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = CpuMilliseconds();
    model.setQuery(history.Select(filter));
    const int visible = std::min(100, model.rowCount());
    for (int row = 0; row < visible; ++row)
        for (int column = 0; column < tolvam::kHistoryColumnCount; ++column)
            model.index(row, column).data();
    *shown = history.Count(filter);
    return {Milliseconds(timer), CpuMilliseconds() - cpuStart};
}

void WindowQueries(const QString& path, int rows) {
    std::vector<double> firstRows;
    std::vector<double> firstRowsCpu;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = CpuMilliseconds();
        FeedbackHistory history(path);
        history.Open();
        QSqlQueryModel model;
        int count = 0;
        ShowRows(history, model, {}, &count);
        firstRows.push_back(Milliseconds(timer));
        firstRowsCpu.push_back(CpuMilliseconds() - cpuStart);
        model.clear();
        if (count != rows + 1000)
            std::printf("expected %d rows, counted %d\n", rows + 1000, count);
    }
    std::printf(
        "first rows: %d rows, first 100 newest first with the count %.1f ms, CPU %.1f ms (medians of 5) | "
        "goal %.0f ms | time/goal %.3f\n",
        rows + 1000, Percentile(firstRows, 0.5), Percentile(firstRowsCpu, 0.5), kFirstRowsGoalMs,
        Percentile(firstRows, 0.5) / kFirstRowsGoalMs);

    FeedbackHistory history(path);
    history.Open();
    QSqlQueryModel model;
    std::vector<double> wall;
    std::vector<double> cpu;
    // Typing a partner's name, then a title word, then an item number that is not there.
    for (const QString& typed :
         {QStringLiteral("buyer1234"), QStringLiteral("brass"), QStringLiteral("999999")}) {
        for (int length = 1; length <= typed.size(); ++length) {
            HistoryFilter filter;
            filter.search = typed.left(length);
            int count = 0;
            const Cost cost = ShowRows(history, model, filter, &count);
            wall.push_back(cost.wall);
            cpu.push_back(cost.cpu);
            std::fprintf(stderr, "  \"%s\": %d rows, %.1f ms, CPU %.1f ms\n", qPrintable(filter.search),
                         count, cost.wall, cost.cpu);
        }
    }
    model.clear();
    std::printf(
        "search: %zu keystrokes, median %.1f ms, worst %.1f ms, worst CPU %.1f ms per keystroke | goal %.0f "
        "ms | worst/goal %.3f\n",
        wall.size(), Percentile(wall, 0.5), Percentile(wall, 1.0), Percentile(cpu, 1.0), kKeystrokeGoalMs,
        Percentile(wall, 1.0) / kKeystrokeGoalMs);
}

// Notes each paint of the history window's table, so that a measure ends once the rows are on screen.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->parent() &&
            qobject_cast<QTableView*>(object->parent()) &&
            qobject_cast<tolvam::frmHistory*>(object->parent()->parent()))
            painted = true;
        return false;
    }
    // Serves events until the table has painted; the time it took, in ms, from `timer`.
    double Until(const QElapsedTimer& timer) {
        while (!painted)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        painted = false;
        return Milliseconds(timer);
    }
    bool painted = false;
};

// The real main window on the data folder of `path`: Ctrl+H until the history window has painted its
// first rows, five times, then every keystroke of a search until the table has painted again.
void RealWindow(const QString& folder) {
    QString error;
    if (!tolvam::HoverButtons::Load(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return;
    }
    tolvam::look::ApplyApplicationFont();
    const tolvam::Settings settings = tolvam::Settings::Load(folder);
    // The tests' desktop: every box answered, and said on stderr.
    tolvam::testing::ScriptedDesktop desktop;
    desktop.onBox = [](const tolvam::testing::ScriptedDesktop::Box& box) {
        std::fprintf(stderr, "box: %s\n", qPrintable(box.text));
    };
    tolvam::frmMain main(desktop, settings);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) {
        std::fprintf(stderr, "the main window never showed\n");
        return;
    }
    PaintWatch watch;
    QApplication::instance()->installEventFilter(&watch);

    std::vector<double> opening;
    tolvam::frmHistory* window = nullptr;
    for (int round = 0; round < 5; ++round) {
        delete window;
        QApplication::setActiveWindow(&main);
        watch.painted = false;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&main, Qt::Key_H, Qt::ControlModifier);
        opening.push_back(watch.Until(timer));
        window = main.findChild<tolvam::frmHistory*>();
        if (!window) {
            std::fprintf(stderr, "Ctrl+H opened no history window\n");
            return;
        }
    }
    std::printf("window open: Ctrl+H to the first rows painted, %d rows, median %.1f ms, worst %.1f ms (5 "
                "openings) | goal %.0f ms | worst/goal %.3f\n",
                window->ShownCount(), Percentile(opening, 0.5), Percentile(opening, 1.0), kFirstRowsGoalMs,
                Percentile(opening, 1.0) / kFirstRowsGoalMs);

    std::vector<double> keys;
    for (const QString& typed :
         {QStringLiteral("buyer1234"), QStringLiteral("brass"), QStringLiteral("999999")}) {
        window->txtSearch->clear();
        QApplication::processEvents();
        watch.painted = false;
        for (const QChar key : typed) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(window->txtSearch, key.toLatin1());
            keys.push_back(watch.Until(timer));
        }
    }
    std::printf("window search: %zu keystrokes, median %.1f ms, worst %.1f ms | goal %.0f ms | worst/goal "
                "%.3f\n",
                keys.size(), Percentile(keys, 0.5), Percentile(keys, 1.0), kKeystrokeGoalMs,
                Percentile(keys, 1.0) / kKeystrokeGoalMs);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString parent = QDir::tempPath();
    if (args.size() >= 2 && args[0] == QLatin1String("--dir")) {
        parent = args[1];
        args = args.mid(2);
    }
    const bool window = args.removeAll(QStringLiteral("--window")) > 0;
    const int rows = args.isEmpty() ? 100000 : std::max(1, args[0].toInt());
    QTemporaryDir folder(QDir(parent).filePath(QStringLiteral("bench-history-XXXXXX")));
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder in %s\n", qPrintable(parent));
        return 1;
    }
    const QString large = folder.filePath(QStringLiteral("history.sqlite"));
    if (window) {
        // The data folder of the real window: its history file, 100,000 rows and a run's 1000.
        if (!Fill(large, std::max(1, rows - 1000))) {
            std::fprintf(stderr, "could not fill %s\n", qPrintable(large));
            return 1;
        }
        RealWindow(folder.path());
        return 0;
    }
    Writes(folder.path());
    if (!Fill(large, rows)) {
        std::fprintf(stderr, "could not fill %s\n", qPrintable(large));
        return 1;
    }
    WindowQueries(large, rows);
    return 0;
}
