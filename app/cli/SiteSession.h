#pragma once

#include "cli/CliDesktop.h"
#include "cli/CliHost.h"
#include "core/Session.h"
#include "core/Settings.h"
#include "core/TransactionList.h"
#include "history/RunHistory.h"
#include "net/OperationContext.h"
#include "net/ResponseCache.h"
#include "net/Transport.h"

#include <memory>

namespace tolvam::cli {

// Exit codes of tolvam-cli.
enum ExitCode : int {
    kExitDone = 0,
    kExitSomeNotLeft = 1,
    kExitRefused = 2,
    kExitUsage = 3,
    kExitPageFailed = 4,
};

// One run of a command against the site, on the window's own files: the settings and data folder,
// the session, the list of transactions, the transport with its completion handling, and the host.
class SiteSession {
public:
    explicit SiteSession(Settings settings);

    Settings settings;
    Session session;
    TransactionList transactions;
    CliDesktop desktop;
    CliHost host;
    Transport inet;
    ResponseCache cache;
    // The window's feedback history: every post is recorded, and a retrieval marks the rows left before.
    RunHistory history;

    OperationContext Operation() { return {settings, session, transactions, inet, cache, host}; }

    // Signs in as host.userId with host.password; kExitDone, or the exit code of a refused or failed
    // sign-in.
    int SignIn();
    // Lists the transactions older than host.dateText; kExitDone, or the exit code of a failed page.
    int Retrieve();
};

} // namespace tolvam::cli
