#pragma once

namespace tolvam {

class OperationHost;
class ResponseCache;
struct Session;
struct Settings;
class TransactionList;
class Transport;

// What a long operation (sign-in, retrieval, submission) works on: the settings, the session's state,
// the list of transactions, the one transport of the run with its response cache, and the host that
// shows its progress.
struct OperationContext {
    const Settings& settings;
    Session& session;
    TransactionList& transactions;
    Transport& Inet1;
    ResponseCache& cache;
    OperationHost& host;
};

} // namespace tolvam
