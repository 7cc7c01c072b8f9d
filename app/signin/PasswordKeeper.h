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

// The password "Save Password" remembers, one for each user id: in the desktop keyring, and in
// "qlux.pwd" only where no keyring exists or answers (with security/passwordStore=file, always in the
// file and never in the keyring). The file holds one password, and is read only for the user id that
// saved it (or any, for a file from before that was kept). Nothing here waits for the keyring but the
// command line's read, which is limited to keyringWait.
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

    // The user's saved password as it arrives, from the event loop and never inside this call: the
    // keyring's once it answers, the file's where it has none. A keyring that is there but has not
    // answered (its unlock prompt is open) is waited for as long as it takes. One that has not answered
    // within keyringWait, nor answers when asked whether it is there, is told on the status line and
    // the file's password arrives meanwhile; should the keyring answer later, its password arrives
    // then too. An empty password is never handed on.
    using Arrived = std::function<void(const QString& password)>;
    void Load(const QString& userId, const Arrived& arrived);

    // The saved password for a run nobody watches: never an unlock prompt. A locked keyring, or one
    // that does not answer in time, is a refusal rather than a fall back to the file, which would
    // sign in with an older password or none; so is no keyring with no password in the file.
    enum class Refusal { None, Locked, Silent, NoKeyring };
    struct Unattended {
        QString password;
        Refusal refusal = Refusal::None;
    };
    Unattended LoadUnattended(const QString& userId);

    // Into the keyring; where none exists or answers, into the file, and the status line says so. A
    // keyring that answers but has not yet taken it (its unlock prompt is open) is waited for as long
    // as it takes; one that stays locked keeps nothing, and the user is told. A file from before goes
    // once the keyring has confirmed the write, never earlier.
    void Save(const QString& userId, const QString& password);
    // From the keyring and the file.
    void Forget(const QString& userId);

    // Tests shorten it.
    std::chrono::milliseconds keyringWait = kKeyringWait;

private:
    struct PendingRead;
    struct PendingSave;
    // Runs `act` from the event loop once `wait` has passed, unless this object is gone by then.
    void After(std::chrono::milliseconds wait, std::function<void()> act);
    // The keyring, unless there is none or the settings want the file.
    PasswordStore* Keyring() const;
    // After each keyringWait without an answer: a keyring still there is waited for again, a silent one
    // gives way to the file.
    void WaitForKeyring(const std::shared_ptr<PendingSave>& save);
    // The same for a read: a silent keyring gives way to the file's password.
    void WaitForRead(const QString& userId, const std::shared_ptr<PendingRead>& pending,
                     const Arrived& handOn);
    void FallBackToFile(const std::shared_ptr<PendingSave>& save);
    // The keyring's answer to a save's write decides where the password stays.
    void SaveAnswered(const std::shared_ptr<PendingSave>& save, const PasswordStore::Result& result);
    // A keyring that went silent past its library's own limit: once it answers again, the write goes
    // again, so that the keyring alone keeps the password (and the file goes) rather than both.
    void WriteAgainWhenTheKeyringAnswers(const std::shared_ptr<PendingSave>& save);
    // The file's password when the file is this user's (or nobody's known); empty otherwise.
    QString FilePasswordOf(const QString& userId) const;
    bool FileIsFor(const QString& userId) const;
    void SaveInFile(const QString& userId, const QString& password, bool becauseNoKeyring);
    void RemoveFile();
    void Tell(const std::function<void(const QString&)>& notice, const QString& text) const;

    const Settings& settings_;
    std::unique_ptr<PasswordStore> keyring_;
    Notices notices_;
    // Counts saves and forgets: only the latest one decides what happens to the file.
    quint64 latest_ = 0;
};

} // namespace tolvam
