#include "submission/LeaveFeedback.h"

#include "core/CodePage.h"
#include "core/Desktop.h"
#include "core/Failure.h"
#include "core/NeverList.h"
#include "core/OperationHost.h"
#include "core/OutcomeTexts.h"
#include "core/RunInputs.h"
#include "core/Session.h"
#include "core/Settings.h"
#include "core/StepRunner.h"
#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "net/NetTexts.h"
#include "net/OperationContext.h"
#include "net/Transport.h"
#include "submission/CommentLimit.h"
#include "submission/CommentPlaceholders.h"
#include "submission/CommentTexts.h"
#include "submission/FeedbackBody.h"
#include "submission/FeedbackReport.h"
#include "submission/RandomPick.h"
#include "submission/SubmissionTexts.h"

#include <QUrl>
#include <algorithm>
#include <optional>
#include <set>

namespace tolvam {
namespace {

using namespace SubmissionTexts;

void Warn(OperationHost& host, const QString& text, const QString& title, Desktop::Icon icon) {
    host.desktop().MessageBox(host.owner(), text, title, Desktop::Buttons::Ok, icon);
}

// The "N of M" bar beside the counter label, for as long as a run posts.
class RunProgress {
public:
    RunProgress(OperationHost& host, int total) : host_(host), total_(total) {
        host_.ShowProgress(0, total_);
    }
    ~RunProgress() { host_.HideProgress(); }
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    void Advance() { host_.ShowProgress(++done_, total_); }

private:
    OperationHost& host_;
    int total_;
    int done_ = 0;
};

// How many of the rows were left already, and when there are any, the user's answer to posting them
// again: Yes, No (skip them) or Cancel (post nothing). Yes when there are none. Yes posts what was
// posted already: Enter answers No.
Desktop::Answer AskAboutLeftAlready(OperationHost& host, const TransactionList& list,
                                    const std::vector<int>& rows) {
    const auto count = std::count_if(rows.begin(), rows.end(), [&list](int row) {
        return LeftAlready(list, row) && !list.RowNeverListed(row); // skipped anyway
    });
    if (count == 0)
        return Desktop::Answer::Yes;
    return host.desktop().Ask(Desktop::Question::LeftBeforeRows, host.owner(), kLeftBeforeQuestion.arg(count),
                              kLeftBeforeTitle, Desktop::Buttons::YesNoCancel, Desktop::Icon::Question,
                              Desktop::Answer::No, Desktop::Answer::Cancel);
}

// The never list as the file holds it now, so that a hand edit since counts. False after a message
// when it cannot be read: a run that could thank a partner the user listed posts nothing.
bool ReadNeverList(OperationHost& host, const Settings& settings, TransactionList& list) {
    const QString path = settings.FilePath(kNeverFile);
    QString error;
    const std::optional<NeverList> never = ReadNeverFile(path, &error);
    if (!never) {
        Warn(host, kNeverListUnread.arg(path, error), kNeverListedTitle, Desktop::Icon::Exclamation);
        return false;
    }
    list.SetNeverList(*never);
    return true;
}

// "For Selected" on a partner of the never list: Yes posts after all. Enter and Esc answer No.
bool LeaveForNeverListedAnyway(OperationHost& host, const QString& partner) {
    return host.desktop().Ask(Desktop::Question::NeverListedRow, host.owner(),
                              kNeverListedQuestion.arg(partner, kNeverFile), kNeverListedTitle,
                              Desktop::Buttons::YesNo, Desktop::Icon::Question, Desktop::Answer::No,
                              Desktop::Answer::No) == Desktop::Answer::Yes;
}

// Whether a post's failure is the site refusing it: an answer with a 4xx status, as a site answers a
// feedback it already has. A 5xx status, a time-out or a lost connection says nothing of the kind.
bool SiteRefused(const Failure& failure) {
    return failure.Kind() == FailureKind::HttpStatus && failure.HttpStatus() >= 400 &&
           failure.HttpStatus() < 500;
}

// The date and comment a row was left with: in this sitting, else before the retrieval.
std::pair<QString, QString> LeftEarlier(const TransactionList& list, int row) {
    if (!list.RowLeftSinceDate(row).isEmpty())
        return {list.RowLeftSinceDate(row), list.RowLeftSinceComment(row)};
    return {list.RowLeftBeforeDate(row), list.RowLeftBeforeComment(row)};
}

} // namespace

OperationEnd LeaveFeedback(OperationContext& op, int range) {
    TransactionList& list = op.transactions;
    Transport& inet = op.Inet1;
    const Settings& settings = op.settings;
    OperationHost& host = op.host;
    const RunInputs& inputs = op.inputs;
    Session& session = op.session;

    // From the first step on, every failure is reported for "cmdLeaveFeedback".
    StepRunner run = host.Steps(kProcedure);
    run.SetStage({FailureStage::Part::Feedback});

    if (run.Test([&] { return list.Count() == 0; })) { // 1.
        run.Step([&] { Warn(host, kNoFeedbackText, kNoFeedbackTitle, Desktop::Icon::Exclamation); });
        run.Step([&] { host.BusyOff(); });
        return {}; // nothing to post
    }
    // Nobody signed in (a refused sign-in signs out): nothing goes to the site, and that is said once.
    if (run.Test([&] { return session.userId.isEmpty(); })) {
        run.Step([&] { Warn(host, NetTexts::kLoginFirst, QString(), Desktop::Icon::None); });
        run.Step([&] { host.Status(NetTexts::kNeedToLogin); });
        run.Step([&] { host.BusyOff(); });
        return {OperationEnd::Kind::NotSignedIn};
    }
    // Rows listed for another user carry that user's pass token: never posted under this sign-in.
    if (run.Test([&] { return session.listedUserId != session.userId; })) {
        run.Step([&] {
            Warn(host, kListedForAnother.arg(session.listedUserId, session.userId), kNoFeedbackTitle,
                 Desktop::Icon::Exclamation);
        });
        run.Step([&] { host.BusyOff(); });
        return {OperationEnd::Kind::StoppedByUser}; // nothing to post
    }
    if (run.Test([&] { return range == kForSelected && !list.IsRow(inputs.SelectedRow()); })) { // 2.
        run.Step([&] { Warn(host, kNoSelectionText, kNoSelectionTitle, Desktop::Icon::Exclamation); });
        run.Step([&] { host.BusyOff(); });
        return {}; // nothing to post
    }
    if (!ReadNeverList(host, settings, list))
        return {OperationEnd::Kind::Failed};
    std::vector<int> rows;
    run.Step([&] { // 4. The rows are fixed here for the whole run.
        if (range == kForSelected) {
            rows = {inputs.SelectedRow()};
        } else if (range == kForNotYetLeft) {
            rows = list.RowsNotYetLeft();
        } else {
            rows.clear();
            for (int row = 0; row < list.Count(); ++row)
                rows.push_back(row);
        }
    });
    // A partner on the never list: one row chosen alone is posted if the user says so, a list skips it.
    std::set<int> neverListed;
    if (range == kForSelected && !rows.empty() && list.RowNeverListed(rows.front()) &&
        !LeaveForNeverListedAnyway(host, list.Row(rows.front()).userId))
        return {OperationEnd::Kind::StoppedByUser};
    if (range != kForSelected)
        for (const int row : rows)
            if (list.RowNeverListed(row))
                neverListed.insert(row);
    // Rows left already, before this retrieval (the history marked them) or since, are posted again
    // only if the user says so: asked once for the whole list (or for the rows not left in this
    // sitting, among which the history may mark some), at the click, before the run is busy,
    // so that Cancel leaves the status line and the pointer as they were.
    std::set<int> skipped;
    if (range == kForAllListed || range == kForNotYetLeft) {
        switch (AskAboutLeftAlready(host, list, rows)) {
        case Desktop::Answer::Cancel:
            return {OperationEnd::Kind::StoppedByUser};
        case Desktop::Answer::No:
            for (const int row : rows)
                if (LeftAlready(list, row) && neverListed.count(row) == 0)
                    skipped.insert(row);
            break;
        default:
            break;
        }
    }
    run.Step([&] { host.BusyOn(); }); // 3.
    QString report;
    FeedbackCounts counts;
    counts.skipped = static_cast<int>(skipped.size());
    counts.neverListed = static_cast<int>(neverListed.size());
    run.Step([&] { report.clear(); }); // 5.
    const int total = static_cast<int>(rows.size() - skipped.size() - neverListed.size());
    RunProgress progress(host, total);
    int attempted = 0;
    bool stopped = false;
    bool refusedStop = false; // the site refused a post; the run stopped there

    // What an answer leaves to do once it has decided that the run goes on: its status, its report
    // block, its row's colour and the progress bar. It is done while the next post is on its way, so
    // that the next request never waits for it; and before anything else is shown when no post follows
    // (the end, a box, an error report), so the user sees everything in its order. Its history row is
    // not left for then: Exit, or a second stop signal, during the next post's hand-over ends the
    // program at once, and a feedback the site has would be missing from the history.
    struct Answered {
        int row = -1;
        QString partner;
        QString comment;
        QString outcome; // the status text
        bool wasLeft = false;
        bool refusedAgain = false;
        QString notSent;      // why the comment was not sent, for its block
        QString skippedAfter; // the blocks of the rows skipped after it, which follow its own
    };
    std::optional<Answered> answered;
    const auto finishAnswered = [&] {
        if (!answered)
            return;
        const Answered done = std::move(*answered);
        answered.reset();                             // a step below that fails finds nothing left
        run.Step([&] { host.Status(done.outcome); }); // 6.6
        run.Step([&] {                                // 6.7
            report += ReportBlock(done.partner, done.comment,
                                  done.wasLeft        ? BlockKind::Left
                                  : done.refusedAgain ? BlockKind::AlreadyLeft
                                                      : BlockKind::NotLeft,
                                  done.notSent);
            ++(done.wasLeft ? counts.left : done.refusedAgain ? counts.alreadyLeft : counts.notLeft);
            // A row once left stays marked left, whatever a repeat came to.
            if (done.wasLeft || done.refusedAgain || list.RowOutcome(done.row) != Outcome::Left)
                list.SetRowOutcome(done.row,
                                   done.wasLeft || done.refusedAgain ? Outcome::Left : Outcome::NotLeft);
            if (done.wasLeft)
                list.SetRowLeftSince(done.row, RowDateText(QDateTime::currentDateTime()), done.comment);
            progress.Advance();
        });
        report += done.skippedAfter;
    };
    run.BeforeReport(finishAnswered);
    // A comment that cannot go ends the run: busy off before the box (its dots would grow behind it),
    // the box, and the comment box ready to be mended.
    const auto endOnComment = [&](const QString& text, const QString& title) {
        finishAnswered();
        run.Step([&] { host.BusyOff(); });
        run.Step([&] { Warn(host, text, title, Desktop::Icon::Critical); });
        run.Step([&] { host.FocusFixedComment(); });
        return OperationEnd{OperationEnd::Kind::Failed};
    };

    for (const int row : rows) { // 6.
        // Asked for while the last post was under way: that post has completed.
        if (host.StopRequested()) {
            stopped = true;
            break;
        }
        if (neverListed.count(row) > 0) {
            (answered ? answered->skippedAfter : report) += NeverListedBlock(list.Row(row).userId);
            continue;
        }
        if (skipped.count(row) > 0) {
            const auto [date, earlierComment] = LeftEarlier(list, row);
            (answered ? answered->skippedAfter : report) +=
                SkippedBlock(list.Row(row).userId, date, earlierComment);
            continue;
        }
        // A repeat the site refuses is no failure to report: the row has its feedback.
        const bool repeat = LeftAlready(list, row);
        bool refusedAgain = false;
        ++attempted;
        run.ForgetFailure();
        QString comment;
        // 6.1 The comment: the row's own, drawn from the list, or the fixed text as typed.
        if (run.Test([&] { return !IsBlankComment(list.RowComment(row)); })) {
            run.Step([&] { comment = list.RowComment(row); });
        } else if (run.Test([&] { return inputs.RandomChosen(); })) {
            // The run ends here: busy off before the box, or its dots would grow on the last status
            // text (a previous run's "Feedback operation complete.") for as long as the box is open.
            if (run.Test([&] { return session.fbList.isEmpty(); })) {
                finishAnswered();
                run.Step([&] { host.BusyOff(); });
                run.Step([&] {
                    Warn(host, session.fbListUnread.isEmpty() ? kEmptyListText.Text() : session.fbListUnread,
                         kEmptyListTitle, Desktop::Icon::Exclamation);
                });
                return {OperationEnd::Kind::Failed};
            }
            run.Step([&] {
                comment =
                    session.fbList.at(DrawCommentFor(session.fbList, list.Row(row), settings.commentLimit,
                                                     session.lastPick, session.randomUniform));
            });
        } else {
            run.Step([&] { comment = inputs.FixedComment(); });
            if (run.Test([&] { return IsBlankComment(comment); }))
                return endOnComment(kBlankText, kBlankTitle);
        }
        // Braces are checked where a comment is typed; a fixed text changed to wrong ones during the
        // run is never posted as written: the run ends here, as for a blank one.
        const PlaceholderProblem braces = CheckPlaceholders(comment);
        if (run.Test([&] { return !braces.IsEmpty(); }))
            return endOnComment(braces.words.Text(), CommentTexts::kBadCommentTitle);
        // The comment as this transaction gets it; one the site would not take is not sent, and the
        // run goes on with the next row.
        std::optional<Failure> notSent;
        run.Step([&] {
            comment = FillComment(comment, list.Row(row));
            const int length = CommentLength(comment);
            if (PastLimit(length, settings.commentLimit))
                notSent = Failure(FailureKind::TooLong, TooLongWords(length, settings.commentLimit));
            else if (IsBlankComment(comment))
                notSent = Failure(FailureKind::Other, CommentTexts::kBlankFilled);
        });
        QByteArray body;
        QString partner;
        run.Step([&] { // 6.2
            const TransactionRow& transaction = list.Row(row);
            partner = transaction.userId;
            if (notSent)
                return;
            const FeedbackFields fields{
                session.userId, session.passToken,      transaction.itemNumber, partner,
                comment,        transaction.transactId, inet.SiteCodePage()};
            // The site would get another character in its place: this one is not sent.
            const QString lost = fields.codePage.FirstUnencodable(fields.userId + fields.comment);
            if (!lost.isEmpty())
                throw Failure(FailureKind::Charset, Words(kCannotSend, {Words::Plain(lost)}));
            body = FeedbackBody(fields);
        });
        // 6.4 goes out first, as soon as the last answer has let the run go on; the last answer's
        // bookkeeping and this post's status (6.3) follow while it is on its way. A post that could not
        // start is reported where it stood, after its status.
        bool posted = false;
        std::optional<Failure> notStarted;
        if (!body.isEmpty()) { // a body that could not be built is not sent
            try {
                inet.Execute(QUrl(settings.Origin(settings.feedbackHost) + kFeedbackPath), body);
                posted = true;
            } catch (const Failure& failure) {
                notStarted = failure;
            }
        }
        const auto meanwhile = [&] {
            finishAnswered();
            run.SetStage({FailureStage::Part::Feedback, 0, partner});
            if (!notSent) {
                run.Step([&] { host.Status(kLeavingBefore + partner + kStatusAfter); }); // 6.3
                // A stop asked for before this status came is still said while the post waits.
                if (host.StopRequested())
                    run.Step([&] { host.Status(kStoppingAfterThis); });
            }
            run.Step([&] { // 6.4
                if (notStarted)
                    throw *notStarted;
            });
        };
        // 6.5 The post's end is its own value: nothing to reset before, nothing shared after.
        std::optional<PostAnswer> answer;
        std::optional<Failure> refusal;
        run.Step([&] {
            try {
                answer = inet.AwaitPost(meanwhile);
            } catch (const Failure& failure) {
                if (!repeat || !SiteRefused(failure))
                    throw;
                refusedAgain = true;
                refusal = failure;
            }
        });
        // Only a post whose answer arrived in full and was not refused counts as left; a failed one
        // was reported above, a refused one by the completion handler's box.
        const bool refused = posted && answer && answer->refused;
        const bool wasLeft = posted && answer && !refused;
        Answered done;
        done.row = row;
        done.partner = partner;
        done.comment = comment;
        done.wasLeft = wasLeft;
        done.refusedAgain = refusedAgain;
        done.notSent = notSent ? notSent->Message() : QString();
        done.outcome = refused        ? kRefused.arg(partner)
                       : refusedAgain ? kAlreadyLeftStatus.arg(partner)
                                      : (wasLeft ? kLeftBefore : kNotLeftBefore) + partner + kStatusAfter;
        PostResult result{wasLeft ? Outcome::Left : Outcome::NotLeft, refused, std::nullopt, refusedAgain};
        if (!wasLeft)
            result.failure = notSent   ? *notSent
                             : refused ? Failure(FailureKind::RefusedBySite, kRefusedFailure)
                             : refusedAgain
                                 ? Failure(refusal->Kind(),
                                           Words(kAlreadyLeftFailure,
                                                 {Words(OutcomeTexts::kAlreadyLeft), refusal->Said()}),
                                           refusal->HttpStatus())
                             : run.LastFailed() ? *run.LastFailed()
                                                : Failure(FailureKind::Connection, kNoFullAnswer);
        run.Step([&] { host.PostEnded(list.Row(row), comment, result); });
        answered = std::move(done);
        // The site's session has ended: every further post would be refused the same way.
        if (refused) {
            stopped = refusedStop = true;
            break;
        }
    }
    finishAnswered(); // the last answer's, with no post after it

    if (stopped)
        report += kStoppedAfter.arg(attempted).arg(total).arg(total - attempted) + kReportLineEnd;

    if (!refusedStop) // a refusal's status line tells the user what to do next
        run.Step([&] { host.Status(kOperationComplete); }); // 7.
    run.Step([&] { host.BusyOff(); });
    run.Step([&] { host.HideProgress(); });
    host.PaintPending();
    run.Step([&] { host.SetSelectedRow(-1); }); // 9.
    if (stopped)
        counts.notAttempted = total - attempted;
    run.Step([&] { host.ShowResults(kResultsCaption, counts, report); }); // 8. and 10.
    if (refusedStop)
        return {OperationEnd::Kind::NotSignedIn};
    if (stopped)
        return {host.StopKind()};
    return {};
}

bool LeftAlready(const TransactionList& list, int row) {
    return list.RowOutcome(row) == Outcome::Left || !list.RowLeftBeforeDate(row).isEmpty();
}

} // namespace tolvam
