#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace tolvam {

// The desktop keyring as the saved password needs it: one entry per user id, reached through calls
// that answer later, from the event loop, so that a keyring waiting for its unlock prompt never holds
// up the window. The empty user id names the one entry of earlier versions. KeyringPasswordStore is
// the real one; tests put a stand-in here and need no D-Bus.
class PasswordStore {
public:
    enum class Answer {
        Done,        // read, written or removed (removing an entry that is not there is done too)
        NotFound,    // the keyring answered and holds no saved password
        Locked,      // the keyring stayed locked: the user dismissed its prompt, or none could be shown
        Unavailable, // no keyring answered: no Secret Service on the session bus, or it failed
    };
    struct Result {
        Answer answer = Answer::Unavailable;
        QString password; // what Read found
        QString detail;   // the keyring's own words when it failed
    };
    using Done = std::function<void(const Result&)>;

    virtual ~PasswordStore() = default;

    // Each calls `done` exactly once, later, from the event loop; never once the store is gone.
    virtual void Read(const QString& userId, Done done) = 0;
    virtual void Write(const QString& userId, const QString& password, Done done) = 0;
    virtual void Remove(const QString& userId, Done done) = 0;
    // Done when a keyring is there and answers (it may be showing its unlock prompt), Unavailable when
    // none is, or it does not answer within `wait`. Never prompts.
    virtual void Answers(std::chrono::milliseconds wait, Done done) = 0;

    // Whether the user's saved password sits in a keyring that is locked, found out without asking the
    // user to unlock it: false when the keyring cannot tell within `wait`, holds no entry or is open.
    virtual bool IsLocked(const QString& userId, std::chrono::milliseconds wait) = 0;
};

} // namespace tolvam
