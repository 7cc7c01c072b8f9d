#include "cli/History.h"

#include "cli/CliTexts.h"
#include "cli/Formats.h"
#include "cli/SiteSession.h"
#include "cli/TransactionRows.h"
#include "core/Settings.h"
#include "history/FeedbackHistory.h"
#include "history/HistoryRows.h"
#include "history/HistoryTexts.h"

#include <QDate>
#include <QJsonObject>
#include <cstdio>
#include <optional>

namespace tolvam::cli {
namespace {

using namespace CliTexts;

// The first moment --since takes in: an ISO 8601 date and time (without a zone, local), or a day
// (ISO "2026-12-16" or month/day/year), from its local midnight.
std::optional<QDateTime> SinceTime(const QString& text) {
    // Qt reads a plain "2026-12-16" as a valid ISO time too; the test for a T leaves such days to
    // the patterns below.
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (time.isValid() && text.contains(QLatin1Char('T')))
        return time;
    // "12/16/2026" fails the first pattern and matches the second, which also takes days and
    // months of one digit.
    for (const char* format : {"yyyy-MM-dd", "M/d/yyyy"}) {
        const QDate day = QDate::fromString(text, QLatin1String(format));
        // startOfDay() gives the first moment that exists on that day, which matters where a clock
        // change skips midnight.
        if (day.isValid())
            return day.startOfDay();
    }
    return std::nullopt;
}

} // namespace

History::History()
    : Command(QStringLiteral("history"), kHistoryDescription),
      sinceOption(QStringLiteral("since"), kSinceHelp, kDateValue) {
    parser.addOption(sinceOption);
    Formats({Format::Table, Format::Csv, Format::Json});
}

int History::Run() {
    const Format format = OutputFormat();
    HistoryFilter filter;
    if (parser.isSet(sinceOption)) {
        const std::optional<QDateTime> since = SinceTime(parser.value(sinceOption));
        if (!since)
            return Usage(kBadSince.arg(parser.value(sinceOption)));
        filter.since = *since;
    }

    const Settings settings = Settings::Load(DataDirectory());
    FeedbackHistory history(settings.FilePath(HistoryTexts::kFileName));
    const FeedbackHistory::OpenResult opened = history.Open();
    if (opened.state == FeedbackHistory::OpenState::Unavailable) {
        std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(kHistoryUnavailable.arg(opened.message)));
        return kExitPageFailed;
    }
    if (opened.state == FeedbackHistory::OpenState::StartedAfresh)
        std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(opened.message));

    const QList<FeedbackAttempt> attempts = history.Attempts(filter);
    QString out;
    if (format == Format::Json) {
        for (const FeedbackAttempt& attempt : attempts)
            out += JsonLine(AttemptObject(attempt));
    } else {
        std::vector<QStringList> rows;
        rows.reserve(std::size_t(attempts.size()));
        for (const FeedbackAttempt& attempt : attempts)
            rows.push_back(HistoryCells(attempt));
        out = format == Format::Csv ? CsvText(AttemptFieldNames(), rows) : TableText(HistoryTitles(), rows);
    }
    std::fputs(qUtf8Printable(out), stdout);
    return kExitDone;
}

} // namespace tolvam::cli
