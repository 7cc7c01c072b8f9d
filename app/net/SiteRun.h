#pragma once

#include "core/Session.h"
#include "core/TransactionList.h"
#include "net/OperationContext.h"
#include "net/ResponseCache.h"
#include "net/Transport.h"

namespace tolvam {

class OperationHost;
class RunInputs;
struct Settings;

// One run against the site, composed the same way for the window and for tolvam-cli: the session's
// state, the retrieved transactions, the one transport of the run with the completion handling of its
// form posts, and the response cache that handling writes. The face that holds it is the host: the
// completion handling shows its box and its status texts there, and the operations read the user's
// choices from the face's inputs.
class SiteRun {
public:
    SiteRun(const Settings& settings, OperationHost& host, const RunInputs& inputs);
    SiteRun(const SiteRun&) = delete;
    SiteRun& operator=(const SiteRun&) = delete;

    const Settings& settings;
    Session session;
    TransactionList transactions;
    Transport transport;
    ResponseCache cache;

    // What an operation of this run works on.
    OperationContext Operation() {
        return {settings, session, transactions, transport, cache, host_, inputs_};
    }

private:
    OperationHost& host_;
    const RunInputs& inputs_;
};

} // namespace tolvam
