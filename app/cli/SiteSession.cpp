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
    desktop.stage = [this](const QString& procedure) { return host.Stage(procedure); };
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
    tolvam::SignIn(op);
    if (session.responseRefused || !session.requestDone)
        return kExitRefused;
    return kExitDone;
}

int SiteSession::Retrieve() {
    desktop.resumeAfterFailure = false;
    desktop.declineExitCode = kExitPageFailed;
    OperationContext op = Operation();
    GetFeedback(op);
    return kExitDone;
}

} // namespace tolvam::cli
