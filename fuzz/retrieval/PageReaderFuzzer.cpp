// Fuzz target: the whole reading of one page as the retrieval does it, stage 1 and then every record,
// each failed step reported and resumed as the user's "Yes" would. Input: one byte choosing the date
// box (empty, a date, or text that is no date), then the page. Besides the sanitizers' own checks it
// asserts that every record marker found lies after the previous one, so the reading always ends.
#include "ScriptedDesktop.h"
#include "core/StepRunner.h"
#include "retrieval/PageReader.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

const std::array<QString, 4> kBoxes = {QString(), QStringLiteral("4/20/2003"), QStringLiteral("13/45/2003"),
                                       QStringLiteral("   ")};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QString box = kBoxes[data[0] % kBoxes.size()];
    // Every error report is answered as the tests' desktop does: OK, OK, then Yes to resume.
    tolvam::testing::ScriptedDesktop desktop;
    tolvam::StepRunner run(desktop, nullptr, QStringLiteral("help@example.org"),
                           QStringLiteral("cmdGetFeedback"), [] { return QString(); });
    tolvam::PageReader reader(run,
                              {[](const QString&) {}, [](int, QByteArrayView) {}, [&box] { return box; }});
    tolvam::TransactionPage page;
    page.Set(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));

    QByteArray passToken;
    reader.Stage1(page, passToken);
    qsizetype start = 1;
    for (;;) {
        reader.FindNextRecord(page, start);
        const qsizetype marker = reader.values.marker;
        if (marker == 0)
            break;
        if (marker < start)
            std::abort();
        if (reader.ReadRecord(page) == tolvam::RecordEnd::ThresholdReached)
            break;
        start = marker + 2;
    }
    return 0;
}
