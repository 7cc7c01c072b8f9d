// Whether the retrieval slows down or grows in memory as the grid fills: "Get Feedback" through the real
// main window over 10,000 transactions at 25 a page (401 pages) on a simulator answering at once. Each
// page's time is the time from the end of one page fetch to the end of the next (reading the page,
// filling its rows, painting, fetching); the median over the last 100 pages is set against the median
// over the first 100. The resident size is taken before the retrieval, once it has ended, and at its
// peak. Run under Xvfb so that the grid really paints:
//   xvfb-run -a build/bin/bench_retrieval_growth [transactions]
#include "BenchWindow.h"
#include "Simulator.h"
#include "net/Transport.h"
#include "window/HoverButtons.h"
#include "window/Look.h"
#include "window/TransactionGrid.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace bench;

namespace {

constexpr int kPerPage = 25;
constexpr std::size_t kCompared = 100;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tolvam::look::ApplyApplicationFont();
    QString error;
    if (!tolvam::HoverButtons::Load(&error))
        Fail(qPrintable(error));
    const int transactions = argc > 1 ? std::atoi(argv[1]) : 10000;

    Simulator simulator(SimArguments(transactions, kPerPage, 0));
    if (!simulator.Running())
        Fail(qPrintable(simulator.Problem()));
    Window program(simulator);
    const double before = ResidentMiB();

    std::vector<double> settled; // milliseconds, the end of every request
    QElapsedTimer clock;
    clock.start();
    QObject::connect(program.main->Inet1, &tolvam::Transport::Settled,
                     [&] { settled.push_back(clock.nsecsElapsed() / 1e6); });
    program.Retrieve();
    const double total = clock.nsecsElapsed() / 1e9;
    const double after = ResidentMiB();
    if (program.main->transactions->Count() != transactions)
        Fail("the grid does not hold every transaction");

    std::vector<double> pages;
    for (std::size_t i = 1; i < settled.size(); ++i)
        pages.push_back(settled[i] - settled[i - 1]);
    if (pages.size() < 2 * kCompared)
        Fail("too few pages to compare");
    const double first = Median({pages.begin(), pages.begin() + kCompared});
    const double last = Median({pages.end() - kCompared, pages.end()});
    std::printf(
        "growth, %d transactions, %zu pages in %.2f s: median page first %zu %.2f ms, last %zu %.2f ms, "
        "ratio %.2f; resident before %.1f MiB, after %.1f MiB, peak %.1f MiB\n",
        transactions, settled.size(), total, kCompared, first, kCompared, last, last / first, before, after,
        PeakResidentMiB());
    return 0;
}
