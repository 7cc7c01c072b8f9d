#pragma once

#include "signin/PasswordStore.h"

#include <QObject>

namespace tolvam {

// The saved password in the desktop keyring through QtKeychain (the Secret Service: GNOME Keyring,
// KeePassXC; or KWallet): service "Tolvamere", key "saved password". Every call is one of QtKeychain's
// asynchronous jobs.
class KeyringPasswordStore : public QObject, public PasswordStore {
    Q_OBJECT

public:
    explicit KeyringPasswordStore(QObject* parent = nullptr);

    void Read(Done done) override;
    void Write(const QString& password, Done done) override;
    void Remove(Done done) override;
    // Asks the Secret Service which of its items match the entry, which it answers without a prompt.
    bool IsLocked(std::chrono::milliseconds wait) override;
};

} // namespace tolvam
