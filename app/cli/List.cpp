/*
 * Prints the transactions awaiting feedback on stdout in the chosen format. Run signs in,
 * retrieves the list, renders it into one string and writes that in one go, then fills runEnd for
 * the notification and maps the retrieval's end to the exit code. A list that was stopped or cut
 * short is still printed.
 */
#include "cli/List.h"

#include "cli/CliTexts.h"
#include "cli/Formats.h"
#include "cli/SiteSession.h"
#include "cli/TransactionRows.h"

#include <QJsonObject>
#include <cstdio>

namespace tolvam::cli {

using namespace CliTexts;

List::List() : Command(QStringLiteral("list"), kListDescription) {
    parser.addOptions({userOption, olderThanOption, beforeOption, passwordStdinOption, notifyOption});
    runEnd.kind = RunEnd::Kind::List;
    Formats({Format::Table, Format::Csv, Format::Json});
}

int List::Run() {
    const Format format = OutputFormat();
    int exitCode = kExitDone;
    const std::unique_ptr<SiteSession> site = SignedInSite(&exitCode);
    if (!site)
        return exitCode;
    const OperationEnd end = site->Retrieve();
    if (end.kind == OperationEnd::Kind::NotSignedIn) {
        Usage(kNotSignedIn);
        return kExitRefused;
    }

    const TransactionList& list = site->transactions;
    QString out;
    if (format == Format::Json) {
        // JSON has no header line, so an empty list prints nothing at all.
        for (int row = 0; row < list.Count(); ++row)
            out += JsonLine(TransactionObject(list.Row(row)));
    } else {
        out = format == Format::Csv ? CsvText(TransactionFieldNames(), TransactionFields(list))
                                    : TableText(TransactionHeader(list), TransactionCells(list));
    }
    std::fputs(qUtf8Printable(out), stdout);
    // A stopped run stays false here, so its notification tells the stop (SIGINT: 128 + 2 = 130)
    // instead of a count.
    runEnd.ranToEnd = !site->host.StopRequested();
    runEnd.listed = list.Count();
    runEnd.listingEnd = ListingEndText(end);
    return ExitCodeOf(end);
}

} // namespace tolvam::cli
