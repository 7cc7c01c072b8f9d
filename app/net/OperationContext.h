#pragma once

namespace tolvam {

class OperationHost;
struct Session;
struct Settings;
class TransactionList;
class Transport;

// What a long operation (sign-in, retrieval, submission) works on: the settings, the session's state,
// the list of transactions, the one transport of the run and the host that shows its progress.
struct OperationContext {
    const Settings& settings;
    Session& session;
    TransactionList& transactions;
    Transport& Inet1;
    OperationHost& host;
};

} // namespace tolvam
