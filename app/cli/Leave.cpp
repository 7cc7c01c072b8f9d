#include "cli/Leave.h"

#include "cli/CliTexts.h"
#include "cli/Formats.h"
#include "cli/SiteSession.h"
#include "cli/TransactionRows.h"
#include "core/NeverList.h"
#include "core/OutcomeTexts.h"
#include "core/Settings.h"
#include "core/TransactionRow.h"
#include "history/RunHistory.h"
#include "retrieval/GetFeedback.h"
#include "submission/CommentFile.h"
#include "submission/CommentLimit.h"
#include "submission/CommentPlaceholders.h"
#include "submission/FeedbackReport.h"
#include "submission/LeaveFeedback.h"
#include "submission/RandomPick.h"
#include "submission/SubmissionTexts.h"

#include <QJsonObject>
#include <algorithm>
#include <cstdio>

namespace tolvam::cli {
namespace {

using namespace CliTexts;

void Print(const QString& text) {
    std::fputs(qUtf8Printable(text), stdout);
    std::fflush(stdout);
}

// A row as a run (or a dry run) tells it without posting: the keys of a posted row (the history's), with
// its transaction, the user, the comment it would get or was left with before and the outcome's
// words; no time and no failure, since nothing was posted.
QJsonObject RowObject(const TransactionRow& transaction, const QString& userId, const QString& comment,
                      const QString& outcome) {
    FeedbackAttempt attempt;
    attempt.userId = userId;
    attempt.partner = transaction.userId;
    attempt.itemNumber = transaction.itemNumber;
    attempt.transactionId = transaction.transactId;
    attempt.title = transaction.title;
    attempt.comment = comment;
    QJsonObject object = AttemptObject(attempt);
    object.insert(QStringLiteral("time"), QJsonValue::Null);
    object.insert(QStringLiteral("outcome"), outcome);
    object.insert(QStringLiteral("failure"), QJsonValue::Null);
    return object;
}

// A dry run's line: the partner, the item number and the title (two rows of one partner told apart),
// then what the row would get.
QString DryRunLine(const TransactionRow& transaction, const QString& what) {
    return QStringList{transaction.userId, transaction.itemNumber, transaction.title, what}.join(
               QLatin1Char('\t')) +
           QLatin1Char('\n');
}

// A row skipped as on the never list or as left before, as a line of the dry run or a JSON object.
QString SkippedText(const TransactionList& list, int row, Format format, const QString& userId) {
    if (list.RowNeverListed(row)) {
        const UiText& outcome = OutcomeTexts::kSkippedNeverList;
        if (format != Format::Json)
            return DryRunLine(list.Row(row), outcome.Text());
        QJsonObject object = RowObject(list.Row(row), userId, QString(), outcome.Source());
        object.insert(QStringLiteral("comment"), QJsonValue::Null); // none would be posted
        return JsonLine(object);
    }
    if (format == Format::Json)
        return JsonLine(RowObject(list.Row(row), userId, list.RowLeftBeforeComment(row),
                                  OutcomeTexts::kSkippedLeftBefore.Source()));
    return DryRunLine(list.Row(row), kDryRunSkipped.arg(OutcomeTexts::kSkippedLeftBefore.Text(),
                                                        list.RowLeftBeforeDate(row)));
}

// A row whose comment is past the limit, as the dry run tells it: the run would not send it. False,
// printing nothing, for a comment the site takes.
bool DryRunTooLong(const SiteSession& site, int row, const QString& comment, Format format) {
    const int length = CommentLength(comment);
    if (!PastLimit(length, site.settings.commentLimit))
        return false;
    const TransactionRow& transaction = site.transactions.Row(row);
    const Words why = TooLongWords(length, site.settings.commentLimit);
    if (format != Format::Json) {
        Print(DryRunLine(transaction, QStringLiteral("(%1)").arg(why.Text())));
        return true;
    }
    QJsonObject object =
        RowObject(transaction, site.host.userId, comment, OutcomeTexts::kCouldNotBeLeft.Source());
    object.insert(QStringLiteral("failure"), why.Source());
    Print(JsonLine(object));
    return true;
}

// What each row would get, without posting: the rows a run would skip say so; the others get the
// fixed text or a draw from the list, drawn as a run would (a row's own comment never applies on the
// command line). The text ends with the summary the run would print if every post went through.
void DryRun(SiteSession& site, Format format, const std::function<bool(int)>& skips, int beyondLimit) {
    const TransactionList& list = site.transactions;
    FeedbackCounts counts;
    counts.beyondLimit = beyondLimit;
    for (int row = 0; row < list.Count(); ++row) {
        if (skips(row)) {
            Print(SkippedText(list, row, format, site.host.userId));
            ++(list.RowNeverListed(row) ? counts.neverListed : counts.skipped);
            continue;
        }
        const QString comment = FillComment(
            site.inputs.random ? site.session.fbList.at(DrawCommentFor(
                                     site.session.fbList, list.Row(row), site.settings.commentLimit,
                                     site.session.lastPick, site.session.randomUniform))
                               : site.inputs.fixedComment,
            list.Row(row));
        if (DryRunTooLong(site, row, comment, format)) {
            ++counts.notLeft;
            continue;
        }
        ++counts.left;
        if (format == Format::Json)
            Print(JsonLine(
                RowObject(list.Row(row), site.host.userId, comment, OutcomeTexts::kDryRun.Source())));
        else
            Print(DryRunLine(list.Row(row), comment));
    }
    if (format != Format::Json)
        Print(SummaryLine(counts) + QLatin1Char('\n'));
}

// The row at or after `from` that lists `transaction` (the list holds each transaction once), or the
// list's end.
int RowOf(const TransactionList& list, const TransactionRow& transaction, int from) {
    const int row = list.FindTransaction(transaction.itemNumber, transaction.transactId, from);
    return row < 0 ? list.Count() : row;
}

// Ends the list after the limit-th row that is posted: rows skipped on the way stay, and count not.
// Returns how many rows the limit leaves untouched.
int LimitPosts(TransactionList& list, int limit, const std::function<bool(int)>& skips) {
    int posts = 0;
    for (int row = 0; row < list.Count(); ++row) {
        if (!skips(row) && ++posts == limit) {
            const int beyond = list.Count() - (row + 1);
            list.Truncate(row + 1);
            return beyond;
        }
    }
    return 0;
}

} // namespace

Leave::Leave()
    : Command(QStringLiteral("leave"), kLeaveDescription),
      commentOption(QStringLiteral("comment"), kCommentHelp, kTextValue),
      randomOption(QStringLiteral("random"), kRandomHelp),
      dryRunOption(QStringLiteral("dry-run"), kDryRunHelp),
      limitOption(QStringLiteral("limit"), kLimitHelp, kNumberValue),
      againOption(QStringLiteral("again"), kAgainHelp),
      skipTooLongOption(QStringLiteral("skip-too-long"), kSkipTooLongHelp) {
    parser.addOptions({userOption, olderThanOption, beforeOption, passwordStdinOption, commentOption,
                       randomOption, dryRunOption, limitOption, againOption, skipTooLongOption,
                       notifyOption});
    Formats({Format::Table, Format::Json});
}

int Leave::Run() {
    const Format format = OutputFormat();
    const bool random = parser.isSet(randomOption);
    if (random == parser.isSet(commentOption))
        return Usage(kCommentOrRandom);
    if (!random && IsBlankComment(parser.value(commentOption)))
        return Usage(kEmptyComment);
    if (const PlaceholderProblem braces = CheckPlaceholders(random ? QString() : parser.value(commentOption));
        !braces.IsEmpty())
        return Usage(kBadPlaceholders.arg(braces.words.Text()));
    int limit = -1;
    if (parser.isSet(limitOption)) {
        bool number = false;
        limit = parser.value(limitOption).toInt(&number);
        if (!number || limit < 1)
            return Usage(kBadLimit.arg(parser.value(limitOption)));
    }
    const bool again = parser.isSet(againOption);

    // The list is read before the site is asked anything: a list with nothing to draw posts nothing.
    QStringList drawable;
    if (random) {
        const QString path = DataFile(SubmissionTexts::kCommentFile);
        QStringList comments;
        if (QString error; !ReadCommentFile(path, comments, &error))
            return Usage(kUnreadList.arg(path, error));
        // An entry with wrong braces would never be drawn: the list is mended first.
        for (const QString& comment : comments)
            if (const PlaceholderProblem braces = CheckPlaceholders(comment); !braces.IsEmpty())
                return Usage(kBadListEntry.arg(path, comment, braces.words.Text()));
        // Blank entries (a hand edit leaves "Great trader~") are never drawn.
        drawable = DrawableComments(comments);
        if (drawable.isEmpty())
            return Usage(kEmptyList.arg(path));
    }

    // Likewise the never list: without it nothing is posted.
    const QString neverPath = DataFile(kNeverFile);
    QString neverError;
    const std::optional<NeverList> never = ReadNeverFile(neverPath, &neverError);
    if (!never)
        return Usage(kUnreadNever.arg(neverPath, neverError));

    int exitCode = kExitDone;
    const std::unique_ptr<SiteSession> site = SignedInSite(&exitCode);
    if (!site)
        return exitCode;
    site->transactions.SetNeverList(*never);
    site->inputs.random = random;
    site->inputs.fixedComment = parser.value(commentOption);
    site->session.fbList = drawable;

    const OperationEnd listed = site->Retrieve();
    // Only a run that posts asks the history which rows were left before (a list does not show it).
    site->history.MarkLeftBefore(site->transactions, site->host.userId);
    if (listed.kind == OperationEnd::Kind::NotSignedIn) {
        Usage(kNotSignedIn);
        return kExitRefused;
    }
    runEnd.listingEnd = ListingEndText(listed);
    if (listed.Stopped())
        return ExitCodeOf(listed);
    // A list the site cut short is posted as far as it goes; the run then exits with its own code.
    const int listedCode = ExitCodeOf(listed);

    TransactionList& list = site->transactions;
    // The run's question about rows left before is answered by --again: the same rows are skipped by
    // the run as by the dry run and the limit, and so are the partners on the never list, always.
    site->desktop.questionAnswer = again ? Desktop::Answer::Yes : Desktop::Answer::No;
    const std::function<bool(int)> skips = [&list, again](int row) {
        return list.RowNeverListed(row) || (!again && LeftAlready(list, row));
    };
    const int commentLimit = site->settings.commentLimit;
    const bool skipTooLong = parser.isSet(skipTooLongOption);
    // Each row's comment as it could be posted: the fixed text, or with --random any entry of the list;
    // the draw is made among the entries that fit, so a row is too long only when none does.
    const QStringList comments = random ? site->session.fbList : QStringList{site->inputs.fixedComment};
    const auto shortest = [&](int row) { return ShortestFilledLength(comments, list.Row(row)); };
    // A row too long for every comment is never sent under --skip-too-long, so it takes no post of
    // --limit: those rows stay listed, and a daily run would spend its posts on them every day.
    const std::function<bool(int)> sendsNothing = [&](int row) {
        return skips(row) || (skipTooLong && PastLimit(shortest(row), commentLimit));
    };
    const int beyondLimit = limit > 0 ? LimitPosts(list, limit, sendsNothing) : 0;
    // A comment the site's character set cannot carry would arrive with another character in its
    // place, published for good, and a row too long for every comment would not be sent: nothing is
    // posted, unless --skip-too-long.
    const CodePage& codePage = site->run.transport.SiteCodePage();
    QStringList tooLong;
    for (int row = 0; row < list.Count(); ++row) {
        if (skips(row))
            continue;
        for (const QString& comment : comments) {
            const QString lost = codePage.FirstUnencodable(FillComment(comment, list.Row(row)));
            if (!lost.isEmpty())
                return Usage(kCannotCarry.arg(lost, QString::fromLatin1(codePage.Name())));
        }
        if (const int length = shortest(row); PastLimit(length, commentLimit))
            tooLong << kTooLongRow.arg(list.Row(row).userId, list.Row(row).itemNumber,
                                       QString::number(length));
    }
    if (!tooLong.isEmpty() && !skipTooLong)
        return Usage(kTooLongRows.arg(QString::number(commentLimit), tooLong.join(QStringLiteral("; "))));
    if (parser.isSet(dryRunOption)) {
        DryRun(*site, format, skips, beyondLimit);
        return listedCode;
    }

    // From here a failed post is a row that could not be left, and the run goes on.
    site->desktop.resumeAfterFailure = true;
    // JSON: a line per row as the run reaches it, the skipped rows among the posts in the list's order.
    int nextRow = 0;
    const auto printSkippedUpTo = [&](int end) {
        for (; nextRow < end; ++nextRow)
            if (skips(nextRow))
                Print(SkippedText(list, nextRow, format, site->host.userId));
    };
    if (format == Format::Json)
        site->host.onPostEnded = [&](const TransactionRow& transaction, const QString& comment,
                                     const PostResult& result) {
            const int row = RowOf(list, transaction, nextRow);
            printSkippedUpTo(row);
            nextRow = row + 1;
            QJsonObject object = AttemptObject(
                AttemptOf(transaction, site->host.userId, comment, result, QDateTime::currentDateTimeUtc()));
            if (result.alreadyLeft)
                object.insert(QStringLiteral("outcome"), OutcomeTexts::kAlreadyLeft.Source());
            Print(JsonLine(object));
        };
    OperationContext op = site->Operation();
    const OperationEnd end = LeaveFeedback(op, kForAllListed);
    site->host.FinishHistory();

    CliHost& host = site->host;
    host.counts.beyondLimit = beyondLimit;
    runEnd.ranToEnd = host.resultsShown && CliHost::StopSignal() == 0;
    runEnd.counts = host.counts;
    for (int row = 0; row < list.Count(); ++row)
        if (list.RowOutcome(row) == Outcome::NotLeft)
            runEnd.notLeft << list.Row(row).userId;
    if (format == Format::Json && host.resultsShown && !host.counts.notAttempted)
        printSkippedUpTo(list.Count());
    if (format == Format::Table && host.resultsShown)
        Print(host.report + SummaryLine(host.counts) + QLatin1Char('\n'));
    if (end.kind != OperationEnd::Kind::Completed)
        return ExitCodeOf(end);
    if (listedCode != kExitDone) {
        // The list was not whole: the last line says so again, after the posts' lines.
        site->TellRetrievalEnd(listed);
        return listedCode;
    }
    return host.counts.notLeft > 0 ? kExitSomeNotLeft : kExitDone;
}

} // namespace tolvam::cli
