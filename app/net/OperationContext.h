#pragma once

namespace tolvam {

class OperationHost;
class ResponseCache;
class RunInputs;
struct Session;
struct Settings;
class TransactionList;
class Transport;

// What a long operation (sign-in, retrieval, submission) works on: the settings, the session's state,
// the list of transactions, the one transport of the run with its response cache, the host that
// shows its progress and what the user chose for it.
struct OperationContext {
    const Settings& settings;
    Session& session;
    TransactionList& transactions;
    Transport& Inet1;
    ResponseCache& cache;
    OperationHost& host;
    const RunInputs& inputs;
};

} // namespace tolvam
