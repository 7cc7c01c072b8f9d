// What TransactionList::Append costs a page of 25 transactions at the start of a retrieval of 10,000
// (pages 1 to 100, the list growing from 0 rows) and at its end (pages 301 to 400, from 7,500 rows),
// and what the whole retrieval's 400 pages cost. A page at the end should cost what one at the start
// does. Run by hand, or through bench/run-all.sh:
//   build/bin/bench_transaction_list
#include "core/TransactionList.h"
#include "core/TransactionRow.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <vector>

namespace {

using tolvam::TransactionList;
using tolvam::TransactionRow;

constexpr int kPerPage = 25;
constexpr int kTimedPages = 100;

// A page as the retrieval reads one: six short texts a row, the title the longest.
std::vector<TransactionRow> Page(int first) {
    std::vector<TransactionRow> rows;
    for (int i = first; i < first + kPerPage; ++i) {
        TransactionRow row;
        row.type = QStringLiteral("Sold");
        row.userId = QStringLiteral("partner%1").arg(i);
        row.title = QStringLiteral("Vintage brass compass with leather case, item %1").arg(i);
        row.itemNumber = QString::number(2000000000 + i);
        row.endTime = QStringLiteral("Apr-12-03 18:25:11");
        row.transactId = QString::number(300000000 + i);
        rows.push_back(std::move(row));
    }
    return rows;
}

// A list filled as a retrieval fills it, a page at a time, up to `rows`.
std::unique_ptr<TransactionList> ListOf(int rows) {
    auto list = std::make_unique<TransactionList>();
    for (int row = 0; row < rows; row += kPerPage)
        list->Append(Page(row));
    return list;
}

using Pages = std::vector<std::vector<TransactionRow>>;

// Called with the timing paused: the pages into the list, timed; the list and the pages go, untimed.
void TimeAppends(benchmark::State& state, std::unique_ptr<TransactionList> list, Pages pages) {
    state.ResumeTiming();
    for (const std::vector<TransactionRow>& page : pages)
        list->Append(page);
    benchmark::DoNotOptimize(list->Count());
    state.PauseTiming();
    list.reset();
    pages.clear();
    state.ResumeTiming();
}

// 100 pages appended to a list that a retrieval has filled with state.range(0) rows; the time is per
// page. The list and the pages are made afresh, untimed, for every round.
void AppendPages(benchmark::State& state) {
    const int listed = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Pages pages;
        for (int page = 0; page < kTimedPages; ++page)
            pages.push_back(Page(listed + page * kPerPage));
        TimeAppends(state, ListOf(listed), std::move(pages));
    }
    state.counters["per_page"] = benchmark::Counter(
        kTimedPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(AppendPages)->ArgName("listed")->Arg(0)->Arg(7500)->Unit(benchmark::kMicrosecond);

// The 400 pages of a retrieval of 10,000 transactions into an empty list.
void AppendTenThousand(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Pages pages;
        for (int row = 0; row < 10000; row += kPerPage)
            pages.push_back(Page(row));
        TimeAppends(state, std::make_unique<TransactionList>(), std::move(pages));
    }
}
BENCHMARK(AppendTenThousand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Every round tears its list down, and glibc gives a torn-down list of 7,500 rows back to the
    // system: that round's pages would then fault in fresh memory where a round at 0 rows reuses what
    // the round before freed. Touching fresh memory costs the same per row at any length of the list
    // (a retrieval pays it on its first pages as on its last), so it is kept out of both rounds.
    mallopt(M_TRIM_THRESHOLD, -1); // -1: never trim
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
