#pragma once

#include "signin/PasswordStore.h"

#include <QObject>

namespace tolvam {

// The saved password in the desktop keyring through QtKeychain (the Secret Service: GNOME Keyring,
// KeePassXC; or KWallet): service "Tolvamere", the user id as the key ("saved password" for the entry
// of earlier versions). Every call is one of QtKeychain's asynchronous jobs; without a session bus
// none is started and every call answers Unavailable.
class KeyringPasswordStore : public QObject, public PasswordStore {
    Q_OBJECT

public:
    explicit KeyringPasswordStore(QObject* parent = nullptr);

    void Read(const QString& userId, Done done) override;
    void Write(const QString& userId, const QString& password, Done done) override;
    void Remove(const QString& userId, Done done) override;
    // Pings the Secret Service.
    void Answers(std::chrono::milliseconds wait, Done done) override;
    // Asks the Secret Service which of its items match the entry, which it answers without a prompt.
    bool IsLocked(const QString& userId, std::chrono::milliseconds wait) override;

private:
    void AnswerLater(Done done, const Result& result);
};

} // namespace tolvam
