#include "cli/Leave.h"

#include "cli/CliTexts.h"
#include "cli/Formats.h"
#include "cli/SiteSession.h"
#include "core/TransactionRow.h"
#include "retrieval/RetrievalTexts.h"
#include "submission/CommentFile.h"
#include "submission/FeedbackReport.h"
#include "submission/LeaveFeedback.h"
#include "submission/RandomPick.h"
#include "submission/SubmissionTexts.h"

#include <QJsonObject>
#include <cstdio>

namespace tolvam::cli {
namespace {

using namespace CliTexts;

QString OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Left:
        return QStringLiteral("left");
    case Outcome::NotLeft:
        return QStringLiteral("could not be left");
    case Outcome::NotAttempted:
        break;
    }
    return QStringLiteral("not attempted");
}

QJsonObject PostObject(const TransactionRow& transaction, const QString& comment, const QString& outcome) {
    return {{QStringLiteral("partner"), transaction.userId},
            {QStringLiteral("item"), transaction.itemNumber},
            {QStringLiteral("transaction"), transaction.transactId},
            {QStringLiteral("comment"), comment},
            {QStringLiteral("outcome"), outcome}};
}

void Print(const QString& text) {
    std::fputs(qUtf8Printable(text), stdout);
    std::fflush(stdout);
}

// What each row would get, without posting: its own comment never applies on the command line, so
// the fixed text or a draw from the list, drawn as a run would.
void DryRun(SiteSession& site, Format format) {
    const TransactionList& list = site.transactions;
    for (int row = 0; row < list.Count(); ++row) {
        const QString comment =
            site.inputs.random
                ? site.session.fbList.at(DrawComment(int(site.session.fbList.size()), site.session.lastPick,
                                                     site.session.randomUniform))
                : site.inputs.fixedComment;
        if (format == Format::Json)
            Print(JsonLine(PostObject(list.Row(row), comment, QStringLiteral("dry run"))));
        else
            Print(list.Row(row).userId + QLatin1Char('\t') + comment + QLatin1Char('\n'));
    }
}

} // namespace

Leave::Leave()
    : Command(QStringLiteral("leave"), kLeaveDescription),
      commentOption(QStringLiteral("comment"), kCommentHelp, QStringLiteral("TEXT")),
      randomOption(QStringLiteral("random"), kRandomHelp),
      dryRunOption(QStringLiteral("dry-run"), kDryRunHelp),
      limitOption(QStringLiteral("limit"), kLimitHelp, QStringLiteral("N")) {
    parser.addOptions({userOption, olderThanOption, beforeOption, passwordStdinOption, commentOption,
                       randomOption, dryRunOption, limitOption});
    parser.addOption(QCommandLineOption(formatOption.names(),
                                        kFormatHelp.arg(QStringLiteral("text, json"), QStringLiteral("text")),
                                        formatOption.valueName()));
}

int Leave::Run() {
    Format format = Format::Text;
    if (parser.isSet(formatOption) &&
        !ParseFormat(parser.value(formatOption), {Format::Text, Format::Json}, format))
        return Usage(kBadFormat.arg(QStringLiteral("text, json")));
    const bool random = parser.isSet(randomOption);
    if (random == parser.isSet(commentOption))
        return Usage(kCommentOrRandom);
    if (!random && parser.value(commentOption).isEmpty())
        return Usage(kEmptyComment);
    int limit = -1;
    if (parser.isSet(limitOption)) {
        bool number = false;
        limit = parser.value(limitOption).toInt(&number);
        if (!number || limit < 1)
            return Usage(kBadLimit.arg(parser.value(limitOption)));
    }

    int exitCode = kExitDone;
    const std::unique_ptr<SiteSession> site = SignedInSite(&exitCode);
    if (!site)
        return exitCode;
    site->inputs.random = random;
    site->inputs.fixedComment = parser.value(commentOption);
    if (random) {
        const QString path = site->settings.FilePath(SubmissionTexts::kCommentFile);
        ReadCommentFile(path, site->session.fbList, nullptr);
        if (site->session.fbList.isEmpty())
            return Usage(kEmptyList.arg(path));
    }

    site->Retrieve();
    // Only a run that posts asks the history which rows were left before (a list does not show it).
    site->history.MarkLeftBefore(site->transactions, site->host.userId);
    if (site->host.StatusText() == RetrievalTexts::kNeedToLogin) {
        Usage(kNotSignedIn);
        return kExitRefused;
    }
    if (CliHost::StopSignal() != 0)
        return 128 + CliHost::StopSignal();
    if (limit > 0)
        site->transactions.Truncate(limit);
    // A comment the site's character set cannot carry would arrive with another character in its
    // place, published for good: nothing is posted.
    const CodePage& codePage = site->run.transport.SiteCodePage();
    for (const QString& comment : random ? site->session.fbList : QStringList{site->inputs.fixedComment}) {
        const QString lost = codePage.FirstUnencodable(comment);
        if (!lost.isEmpty())
            return Usage(kCannotCarry.arg(lost, QString::fromLatin1(codePage.Name())));
    }
    if (parser.isSet(dryRunOption)) {
        DryRun(*site, format);
        return kExitDone;
    }

    // From here a failed post is a row that could not be left, and the run goes on.
    site->desktop.resumeAfterFailure = true;
    if (format == Format::Json)
        site->host.onPostEnded = [](const TransactionRow& transaction, const QString& comment,
                                    const PostResult& result) {
            Print(JsonLine(PostObject(transaction, comment, OutcomeName(result.outcome))));
        };
    OperationContext op = site->Operation();
    LeaveFeedback(op, kForAllListed);
    site->host.FinishHistory();

    const CliHost& host = site->host;
    if (format == Format::Text && host.resultsShown)
        Print(host.report + SummaryLine(host.left, host.notLeft, host.notAttempted) + QLatin1Char('\n'));
    if (CliHost::StopSignal() != 0)
        return 128 + CliHost::StopSignal();
    if (site->session.responseRefused)
        return kExitRefused;
    return host.notLeft > 0 ? kExitSomeNotLeft : kExitDone;
}

} // namespace tolvam::cli
