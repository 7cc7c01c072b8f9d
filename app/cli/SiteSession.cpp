#include "cli/SiteSession.h"

#include "cli/StopSignals.h"
#include "history/HistoryTexts.h"
#include "retrieval/GetFeedback.h"
#include "signin/SignIn.h"

#include <cstdio>

namespace tolvam::cli {

SiteSession::SiteSession(Settings loaded)
    : settings(std::move(loaded)), desktop(), host(desktop, settings), run(settings, host, inputs),
      history(settings.FilePath(HistoryTexts::kFileName)) {
    // A history that cannot be opened says why at its first write; one set aside says so now.
    const FeedbackHistory::OpenResult opened = history.Open();
    if (opened.state == FeedbackHistory::OpenState::StartedAfresh)
        std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(opened.message));
    host.history = &history;
    // A second stop signal ends the program before the run can tell the history's failure.
    history.TellAtEndWith([](const QString& told) {
        std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(told));
        std::fflush(stderr);
    });
    desktop.beforeLine = [this] { host.BreakBar(); };
    // A stop signal cancels a page in flight at once (it changes nothing on the site); a post in
    // flight is finished, and the run stops after it.
    QObject::connect(&StopSignals::Instance(), &StopSignals::Stopping, &run.transport, [this] {
        if (run.transport.FetchingPage())
            run.transport.Cancel();
    });
}

int SiteSession::SignIn() {
    // Nothing has been posted yet: a failed step ends the run.
    desktop.resumeAfterFailure = false;
    desktop.declineExitCode = kExitPageFailed;
    OperationContext op = Operation();
    return tolvam::SignIn(op).kind == OperationEnd::Kind::Completed ? kExitDone : kExitRefused;
}

OperationEnd SiteSession::Retrieve() {
    desktop.resumeAfterFailure = false;
    desktop.declineExitCode = kExitPageFailed;
    OperationContext op = Operation();
    OperationEnd end = GetFeedback(op);
    TellRetrievalEnd(end);
    return end;
}

QString ListingEndText(const OperationEnd& end) {
    return end.Stopped() || end.CutShortBySite() ? RetrievalEndText(end) : QString();
}

void SiteSession::TellRetrievalEnd(const OperationEnd& end) {
    host.BreakBar();
    // The list is not whole: a line says why.
    if (const QString why = ListingEndText(end); !why.isEmpty())
        std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(why));
    std::fflush(stderr);
}

int ExitCodeOf(const OperationEnd& end) {
    switch (end.kind) {
    case OperationEnd::Kind::StoppedBySignal:
    case OperationEnd::Kind::StoppedByUser:
        return 128 + StopSignals::Number();
    case OperationEnd::Kind::NotSignedIn:
        return kExitRefused;
    case OperationEnd::Kind::RepeatedPage:
    case OperationEnd::Kind::PageLimit:
        return kExitCutShort;
    case OperationEnd::Kind::Failed:
        return kExitPageFailed;
    case OperationEnd::Kind::Completed:
    case OperationEnd::Kind::ThresholdReached:
        break;
    }
    return kExitDone;
}

} // namespace tolvam::cli
