#include "cli/List.h"

#include "cli/CliTexts.h"
#include "cli/Formats.h"
#include "cli/SiteSession.h"
#include "cli/TransactionRows.h"
#include "core/TransactionRow.h"
#include "retrieval/RetrievalTexts.h"

#include <QJsonObject>
#include <cstdio>

namespace tolvam::cli {

using namespace CliTexts;

List::List() : Command(QStringLiteral("list"), kListDescription) {
    parser.addOptions({userOption, olderThanOption, beforeOption, passwordStdinOption});
    parser.addOption(QCommandLineOption(
        formatOption.names(), kFormatHelp.arg(QStringLiteral("table, csv, json"), QStringLiteral("table")),
        formatOption.valueName()));
}

int List::Run() {
    Format format = Format::Table;
    if (parser.isSet(formatOption) &&
        !ParseFormat(parser.value(formatOption), {Format::Table, Format::Csv, Format::Json}, format))
        return Usage(kBadFormat.arg(QStringLiteral("table, csv, json")));

    int exitCode = kExitDone;
    const std::unique_ptr<SiteSession> site = SignedInSite(&exitCode);
    if (!site)
        return exitCode;
    site->Retrieve();
    if (site->host.StatusText() == RetrievalTexts::kNeedToLogin) {
        Usage(kNotSignedIn);
        return kExitRefused;
    }

    const TransactionList& list = site->transactions;
    QString out;
    if (format == Format::Json) {
        for (int row = 0; row < list.Count(); ++row) {
            const TransactionRow& transaction = list.Row(row);
            out += JsonLine({{QStringLiteral("type"), transaction.type},
                             {QStringLiteral("partner"), transaction.userId},
                             {QStringLiteral("title"), transaction.title},
                             {QStringLiteral("item"), transaction.itemNumber},
                             {QStringLiteral("endTime"), transaction.endTime},
                             {QStringLiteral("transaction"), transaction.transactId}});
        }
    } else {
        const auto text = format == Format::Csv ? CsvText : TableText;
        out = text(TransactionHeader(list), TransactionCells(list));
    }
    std::fputs(qUtf8Printable(out), stdout);
    return site->host.StopRequested() ? 128 + CliHost::StopSignal() : kExitDone;
}

} // namespace tolvam::cli
