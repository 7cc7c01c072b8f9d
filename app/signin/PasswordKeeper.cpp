#include "signin/PasswordKeeper.h"

#include "core/Remembered.h"
#include "core/Settings.h"
#include "signin/SavedPassword.h"
#include "signin/SignInTexts.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <optional>

namespace tolvam {
namespace {

using Answer = PasswordStore::Answer;
using Result = PasswordStore::Result;

std::chrono::milliseconds Remaining(const QDeadlineTimer& deadline) {
    return std::chrono::milliseconds(deadline.remainingTime());
}

// One call of the keyring, its answer waited for with events served until the deadline; none when it
// did not answer in time. An answer that comes later finds nobody waiting and is dropped. Only the
// command line waits so: it has no window to hold up.
std::optional<Result> AnswerBefore(const QDeadlineTimer& deadline,
                                   const std::function<void(PasswordStore::Done)>& call) {
    struct Wait {
        QEventLoop loop;
        std::optional<Result> answer;
        bool waiting = true;
    };
    auto wait = std::make_shared<Wait>();
    call([wait](const Result& result) {
        if (!wait->waiting)
            return;
        wait->answer = result;
        wait->loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait->loop, &QEventLoop::quit);
    limit.start(Remaining(deadline));
    if (!wait->answer)
        wait->loop.exec();
    wait->waiting = false;
    return wait->answer;
}

} // namespace

// One read of the keyring: answered once its answer is in, fileOffered once the file's password went
// instead.
struct PasswordKeeper::PendingRead {
    bool answered = false;
    bool fileOffered = false;
};

// One save the keyring has been asked for: answered once the keyring's answer is in, inFile once the
// file holds the password instead, askedAgain once the keyring, awake again, was asked once more.
struct PasswordKeeper::PendingSave {
    quint64 number = 0;
    QString userId;
    QString password;
    bool answered = false;
    bool inFile = false;
    bool askedAgain = false;
};

PasswordKeeper::PasswordKeeper(const Settings& settings, std::unique_ptr<PasswordStore> keyring,
                               Notices notices)
    : settings_(settings), keyring_(std::move(keyring)), notices_(std::move(notices)) {}

// The keyring goes before the keeper's own parts, so none of its answers reaches a keeper half gone.
PasswordKeeper::~PasswordKeeper() {
    keyring_.reset();
}

PasswordStore* PasswordKeeper::Keyring() const {
    return settings_.passwordStore == Settings::PasswordPlace::Keyring ? keyring_.get() : nullptr;
}

bool PasswordKeeper::FileIsFor(const QString& userId) const {
    const std::optional<QString> owner = Remembered(settings_.dataDirectory).PasswordFileUser();
    return !owner || *owner == userId;
}

QString PasswordKeeper::FilePasswordOf(const QString& userId) const {
    if (!QFile::exists(SavedPassword::FilePath(settings_)) || !FileIsFor(userId))
        return {};
    return SavedPassword::LoadSaved(settings_);
}

void PasswordKeeper::After(std::chrono::milliseconds wait, std::function<void()> act) {
    // The timer is this object's child: it goes with this object, or once it has fired.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [timer, act = std::move(act)] {
        timer->deleteLater();
        act();
    });
    timer->start(wait);
}

void PasswordKeeper::Load(const QString& userId, const Arrived& arrived) {
    const auto handOn = [arrived](const QString& password) {
        if (!password.isEmpty())
            arrived(password);
    };
    PasswordStore* keyring = Keyring();
    if (!keyring) {
        After(std::chrono::milliseconds(0), [this, userId, handOn] { handOn(FilePasswordOf(userId)); });
        return;
    }
    auto pending = std::make_shared<PendingRead>();
    keyring->Read(userId, [this, userId, handOn, pending](const Result& result) {
        pending->answered = true;
        if (result.answer == Answer::Done)
            handOn(result.password);
        else if (!pending->fileOffered)
            handOn(FilePasswordOf(userId));
    });
    WaitForRead(userId, pending, handOn);
}

void PasswordKeeper::WaitForRead(const QString& userId, const std::shared_ptr<PendingRead>& pending,
                                 const Arrived& handOn) {
    After(keyringWait, [this, userId, pending, handOn] {
        if (pending->answered)
            return;
        keyring_->Answers(keyringWait, [this, userId, pending, handOn](const Result& result) {
            if (pending->answered)
                return;
            if (result.answer == Answer::Done) {
                WaitForRead(userId, pending, handOn); // there, with its unlock prompt open
                return;
            }
            Tell(notices_.status, SignInTexts::kKeyringSilent);
            pending->fileOffered = true;
            handOn(FilePasswordOf(userId));
        });
    });
}

PasswordKeeper::Unattended PasswordKeeper::LoadUnattended(const QString& userId) {
    if (PasswordStore* keyring = Keyring()) {
        const QDeadlineTimer deadline(keyringWait);
        if (keyring->IsLocked(userId, Remaining(deadline)))
            return {{}, Refusal::Locked};
        const auto answer = AnswerBefore(deadline, [keyring, &userId](PasswordStore::Done done) {
            keyring->Read(userId, std::move(done));
        });
        if (!answer)
            return {{}, Refusal::Silent};
        if (answer->answer == Answer::Done)
            return {answer->password};
        if (answer->answer == Answer::Locked)
            return {{}, Refusal::Locked};
        const QString inFile = FilePasswordOf(userId);
        if (inFile.isEmpty() && answer->answer == Answer::Unavailable)
            return {{}, Refusal::NoKeyring};
        return {inFile};
    }
    return {FilePasswordOf(userId)};
}

void PasswordKeeper::Save(const QString& userId, const QString& password) {
    const quint64 number = ++latest_;
    PasswordStore* keyring = Keyring();
    if (!keyring) {
        SaveInFile(userId, password, false);
        return;
    }
    auto save = std::make_shared<PendingSave>(PendingSave{number, userId, password});
    keyring->Write(userId, password, [this, save](const Result& result) { SaveAnswered(save, result); });
    WaitForKeyring(save);
}

void PasswordKeeper::SaveAnswered(const std::shared_ptr<PendingSave>& save, const Result& result) {
    save->answered = true;
    if (save->number != latest_)
        return;
    switch (result.answer) {
    case Answer::Done:
        // The keyring holds it now: a file from before, or one written while the keyring was
        // silent, would only be an older, weaker copy.
        if (FileIsFor(save->userId))
            RemoveFile();
        return;
    case Answer::Locked:
        // A keyring is there and keeps nothing: the file would be a second place the command line
        // never reads while the keyring stays locked.
        Tell(notices_.problem, SignInTexts::kPasswordNotSaved.arg(SignInTexts::kKeyring, result.detail));
        return;
    case Answer::NotFound:
    case Answer::Unavailable:
        if (save->inFile && !save->askedAgain) {
            // Given up on by the keyring's library after it had gone silent: the keyring may have
            // taken the password all the same once it woke, beside the file. It is asked once more
            // when it answers, so that one place keeps it; a refusal then leaves the file.
            WriteAgainWhenTheKeyringAnswers(save);
            return;
        }
        FallBackToFile(save);
        return;
    }
}

void PasswordKeeper::WriteAgainWhenTheKeyringAnswers(const std::shared_ptr<PendingSave>& save) {
    After(keyringWait, [this, save] {
        if (save->number != latest_)
            return;
        keyring_->Answers(keyringWait, [this, save](const Result& result) {
            if (save->number != latest_)
                return;
            if (result.answer != Answer::Done) {
                WriteAgainWhenTheKeyringAnswers(save);
                return;
            }
            save->askedAgain = true;
            keyring_->Write(save->userId, save->password,
                            [this, save](const Result& again) { SaveAnswered(save, again); });
        });
    });
}

void PasswordKeeper::WaitForKeyring(const std::shared_ptr<PendingSave>& save) {
    After(keyringWait, [this, save] {
        if (save->answered || save->number != latest_)
            return;
        keyring_->Answers(keyringWait, [this, save](const Result& result) {
            if (save->answered || save->number != latest_)
                return;
            if (result.answer == Answer::Done)
                WaitForKeyring(save); // there, with its unlock prompt open: the user decides
            else
                FallBackToFile(save);
        });
    });
}

void PasswordKeeper::FallBackToFile(const std::shared_ptr<PendingSave>& save) {
    if (save->inFile || save->number != latest_)
        return;
    save->inFile = true;
    SaveInFile(save->userId, save->password, true);
}

void PasswordKeeper::Forget(const QString& userId) {
    ++latest_;
    if (FileIsFor(userId))
        RemoveFile();
    PasswordStore* keyring = Keyring();
    if (!keyring)
        return;
    keyring->Remove(userId, [this](const Result& result) {
        // Without a keyring there is nothing to remove; a locked one keeps the password, and says so.
        if (result.answer == Answer::Locked)
            Tell(notices_.problem,
                 SignInTexts::kPasswordNotDeleted.arg(SignInTexts::kKeyring, result.detail));
    });
}

void PasswordKeeper::SaveInFile(const QString& userId, const QString& password, bool becauseNoKeyring) {
    const QString path = SavedPassword::FilePath(settings_);
    QString error;
    if (!SavedPassword::Save(path, password, settings_.passwordFileKey, &error)) {
        Tell(notices_.problem, SignInTexts::kPasswordNotSaved.arg(path, error));
        return;
    }
    Remembered(settings_.dataDirectory).SetPasswordFileUser(userId);
    if (becauseNoKeyring)
        Tell(notices_.status, SignInTexts::kSavedInFile);
}

void PasswordKeeper::RemoveFile() {
    const QString path = SavedPassword::FilePath(settings_);
    QString error;
    if (!SavedPassword::Forget(path, &error))
        Tell(notices_.problem, SignInTexts::kPasswordNotDeleted.arg(path, error));
}

void PasswordKeeper::Tell(const std::function<void(const QString&)>& notice, const QString& text) const {
    if (notice)
        notice(text);
}

} // namespace tolvam
