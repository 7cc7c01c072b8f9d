// Reading a 5 MB page of transactions (stage 1 and every record, no widgets) against one memmem pass
// for the record marker over the same page, the floor any reading must pay. Run by hand:
//   build/bin/bench_page_reading
// The page is the simulator's own layout with as many records as make 5 MB.
#include "Pages.h"
#include "ScriptedDesktop.h"
#include "core/StepRunner.h"
#include "retrieval/PageReader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string.h>

namespace {

constexpr std::size_t kPageBytes = 5u << 20;

const QByteArray& FiveMegabytePage() {
    static const QByteArray page = [] {
        const sitesim::CivilTime clock{2003, 4, 20, 12, 0, 0};
        int count = 512;
        std::string html;
        for (;;) {
            static std::vector<sitesim::Transaction> catalog;
            catalog = sitesim::GenerateCatalog(7, count, clock);
            sitesim::TransactionsPageModel model;
            model.userId = "demo";
            model.passValue = "ab.Xy12Zz34Qq56";
            model.awaitingCount = count;
            for (const auto& t : catalog)
                model.records.push_back(&t);
            html = sitesim::TransactionsPage(model);
            if (html.size() >= kPageBytes)
                break;
            count = static_cast<int>(count * double(kPageBytes) / double(html.size())) + 1;
        }
        return QByteArray(html.data(), static_cast<qsizetype>(html.size()));
    }();
    return page;
}

void MemmemMarkerPass(benchmark::State& state) {
    const QByteArray& page = FiveMegabytePage();
    static const char kMarker[] = ":\r\n</A>";
    for (auto _ : state) {
        std::size_t markers = 0;
        const char* at = page.constData();
        const char* end = at + page.size();
        while (const void* hit =
                   memmem(at, static_cast<std::size_t>(end - at), kMarker, sizeof kMarker - 1)) {
            ++markers;
            at = static_cast<const char*>(hit) + 1;
        }
        benchmark::DoNotOptimize(markers);
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

void ReadWholePage(benchmark::State& state) {
    const QByteArray& page = FiveMegabytePage();
    // The page reads without a failure: a box would be a fault of the benchmark.
    tolvam::testing::ScriptedDesktop desktop;
    desktop.onBox = [](const tolvam::testing::ScriptedDesktop::Box&) { std::abort(); };
    tolvam::StepRunner run(desktop, nullptr, QString(), QStringLiteral("cmdGetFeedback"),
                           [] { return QString(); });
    std::size_t cells = 0;
    tolvam::PageReader reader(
        run, {[](const QString&) {}, [&cells](int, QByteArrayView) { ++cells; }, [] { return QString(); }});
    std::size_t records = 0;
    for (auto _ : state) {
        tolvam::TransactionPage transactions;
        transactions.Set(page);
        QByteArray passToken;
        reader.Stage1(transactions, passToken);
        records = 0;
        for (reader.FindNextRecord(transactions, 1); reader.values.marker != 0;
             reader.FindNextRecord(transactions, reader.values.marker + 2)) {
            reader.ReadRecord(transactions);
            ++records;
        }
        benchmark::DoNotOptimize(passToken);
    }
    state.counters["records"] = static_cast<double>(records);
    state.SetBytesProcessed(state.iterations() * page.size());
}

BENCHMARK(MemmemMarkerPass)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadWholePage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
