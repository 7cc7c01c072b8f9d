#pragma once

#include "signin/PasswordStore.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace tolvam {

struct Settings;

// The longest the program waits for the keyring before it goes on without it.
constexpr std::chrono::milliseconds kKeyringWait{5000};

// The password "Save Password" remembers: in the desktop keyring, and in "qlux.pwd" only where no
// keyring answers (with security/passwordStore=file, always in the file and never in the keyring).
// Saving and forgetting never wait for the keyring; loading waits for it at most keyringWait.
class PasswordKeeper : public QObject {
public:
    struct Notices {
        std::function<void(const QString&)> status;  // a text for the status line
        std::function<void(const QString&)> problem; // a failure the user must learn of
    };
    // The keeper owns the keyring (none: the file alone), which security/passwordStore=file leaves
    // unused; the settings must outlive the keeper.
    PasswordKeeper(const Settings& settings, std::unique_ptr<PasswordStore> keyring, Notices notices = {});
    ~PasswordKeeper() override;

    // The saved password at start-up: the keyring's, else the file's; events are served while the
    // keyring is waited for. A keyring that did not answer in time is told on the status line.
    QString Load();

    // The saved password for a run nobody watches: never an unlock prompt. A locked keyring, or one
    // that does not answer in time, is a refusal rather than a fall back to the file, which would
    // sign in with an older password or none.
    enum class Refusal { None, Locked, Silent };
    struct Unattended {
        QString password;
        Refusal refusal = Refusal::None;
    };
    Unattended LoadUnattended();

    // Into the keyring; where none answers within keyringWait, into the file, and the status line
    // says so. A file from before goes once the keyring has confirmed the write, never earlier.
    void Save(const QString& password);
    // From the keyring and the file.
    void Forget();

    // Tests shorten it.
    std::chrono::milliseconds keyringWait = kKeyringWait;

private:
    // The keyring, unless there is none or the settings want the file.
    PasswordStore* Keyring() const;
    void SaveInFile(const QString& password, bool becauseNoKeyring);
    void RemoveFile();
    void Tell(const std::function<void(const QString&)>& notice, const QString& text) const;

    const Settings& settings_;
    std::unique_ptr<PasswordStore> keyring_;
    Notices notices_;
    // Counts saves and forgets: only the latest one decides what happens to the file.
    quint64 latest_ = 0;
};

} // namespace tolvam
