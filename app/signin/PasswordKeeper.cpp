#include "signin/PasswordKeeper.h"

#include "core/Settings.h"
#include "signin/SavedPassword.h"
#include "signin/SignInTexts.h"

#include <QDeadlineTimer>
#include <QEventLoop>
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
// did not answer in time. An answer that comes later finds nobody waiting and is dropped.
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

QString PasswordKeeper::Load() {
    if (PasswordStore* keyring = Keyring()) {
        const auto answer = AnswerBefore(QDeadlineTimer(keyringWait), [keyring](PasswordStore::Done done) {
            keyring->Read(std::move(done));
        });
        if (!answer)
            Tell(notices_.status, SignInTexts::kKeyringSilent);
        else if (answer->answer == Answer::Done)
            return answer->password;
    }
    return SavedPassword::LoadSaved(settings_);
}

PasswordKeeper::Unattended PasswordKeeper::LoadUnattended() {
    if (PasswordStore* keyring = Keyring()) {
        const QDeadlineTimer deadline(keyringWait);
        if (keyring->IsLocked(Remaining(deadline)))
            return {{}, Refusal::Locked};
        const auto answer =
            AnswerBefore(deadline, [keyring](PasswordStore::Done done) { keyring->Read(std::move(done)); });
        if (!answer)
            return {{}, Refusal::Silent};
        if (answer->answer == Answer::Done)
            return {answer->password};
        if (answer->answer == Answer::Locked)
            return {{}, Refusal::Locked};
    }
    return {SavedPassword::LoadSaved(settings_)};
}

void PasswordKeeper::Save(const QString& password) {
    const quint64 save = ++latest_;
    PasswordStore* keyring = Keyring();
    if (!keyring) {
        SaveInFile(password, false);
        return;
    }
    // Whichever comes first, a failure or the end of the wait, writes the file; once is enough.
    auto inFile = std::make_shared<bool>(false);
    const auto fallBack = [this, save, password, inFile] {
        if (save != latest_ || *inFile)
            return;
        *inFile = true;
        SaveInFile(password, true);
    };
    keyring->Write(password, [this, save, fallBack](const Result& result) {
        if (result.answer != Answer::Done) {
            fallBack();
            return;
        }
        // The keyring holds it now: a file from before, or one written while the keyring was silent,
        // would only be an older, weaker copy.
        if (save == latest_)
            RemoveFile();
    });
    // The wait's timer is this object's child: it goes with this object, or once it has fired.
    auto* wait = new QTimer(this);
    wait->setSingleShot(true);
    connect(wait, &QTimer::timeout, this, [wait, fallBack] {
        fallBack();
        wait->deleteLater();
    });
    wait->start(keyringWait);
}

void PasswordKeeper::Forget() {
    ++latest_;
    RemoveFile();
    PasswordStore* keyring = Keyring();
    if (!keyring)
        return;
    keyring->Remove([this](const Result& result) {
        // Without a keyring there is nothing to remove; a locked one keeps the password, and says so.
        if (result.answer == Answer::Locked)
            Tell(notices_.problem,
                 SignInTexts::kPasswordNotDeleted.arg(SignInTexts::kKeyring, result.detail));
    });
}

void PasswordKeeper::SaveInFile(const QString& password, bool becauseNoKeyring) {
    const QString path = SavedPassword::FilePath(settings_);
    QString error;
    if (!SavedPassword::Save(path, password, settings_.passwordFileKey, &error))
        Tell(notices_.problem, SignInTexts::kPasswordNotSaved.arg(path, error));
    else if (becauseNoKeyring)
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
