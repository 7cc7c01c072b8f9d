#pragma once

#include "cli/CliDesktop.h"
#include "cli/CliHost.h"
#include "cli/CliInputs.h"
#include "core/Settings.h"
#include "history/RunHistory.h"
#include "net/SiteRun.h"

#include <memory>

namespace tolvam::cli {

// Exit codes of tolvam-cli.
enum ExitCode : int {
    kExitDone = 0,
    kExitSomeNotLeft = 1,
    kExitRefused = 2,
    kExitUsage = 3,
    kExitPageFailed = 4,
    kExitCutShort = 5, // the site cut the list short (a repeated page, the page limit)
};

// The exit code of a retrieval's end: a signal's, the site's refusal, a list cut short, or done.
int ExitCodeOf(const OperationEnd& end);
// Why a retrieval's list is not whole (stopped, or cut short by the site); empty when it is.
QString ListingEndText(const OperationEnd& end);

// One run of a command against the site, on the window's own files: the settings and data folder,
// the command line's desktop, host and inputs, the run as the window composes it too, and the history.
class SiteSession {
public:
    explicit SiteSession(Settings settings);

    Settings settings;
    CliDesktop desktop;
    CliHost host;
    CliInputs inputs;
    SiteRun run;
    Session& session = run.session;
    TransactionList& transactions = run.transactions;
    // The window's feedback history: every post is recorded, and a retrieval marks the rows left before.
    RunHistory history;

    OperationContext Operation() { return run.Operation(); }

    // Signs in as host.userId with host.password; kExitDone, or the exit code of a refused or failed
    // sign-in.
    int SignIn();
    // Lists the transactions older than host.dateText and says how it ended; an end before the list's
    // end (stopped, cut short by the site) has told its line on stderr. A failed page ends the program.
    OperationEnd Retrieve();
    // The line for a retrieval that ended before the list's end (stopped, cut short); none otherwise.
    void TellRetrievalEnd(const OperationEnd& end);
};

} // namespace tolvam::cli
