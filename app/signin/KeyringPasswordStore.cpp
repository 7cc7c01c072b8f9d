#include "signin/KeyringPasswordStore.h"

#include "core/SessionBus.h"
#include "signin/SignInTexts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QMap>
#include <QTimer>
#include <algorithm>
#include <qt6keychain/keychain.h>

namespace tolvam {
namespace {

using Answer = PasswordStore::Answer;
using Result = PasswordStore::Result;

// The Secret Service on the session bus, and the attributes QtKeychain files an entry under there
// (its libsecret schema: the key as "user", the service as "server").
const QString kSecretService = QStringLiteral("org.freedesktop.secrets");
const QString kSecretServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kSecretServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kPeerInterface = QStringLiteral("org.freedesktop.DBus.Peer");
const QString kSearchItems = QStringLiteral("SearchItems");

// The entry's key: the user id; the empty user id is the one entry of earlier versions.
QString KeyOf(const QString& userId) {
    return userId.isEmpty() ? SignInTexts::kKeyringKey : userId;
}

int TimeoutMs(std::chrono::milliseconds wait) {
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 1));
}

// Both kinds of denial count as Locked, and an error without a case of its own becomes
// Unavailable. The password stays empty here even on success; Read fills it in.
Result ResultOf(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoError:
        return {Answer::Done, {}, {}};
    case QKeychain::EntryNotFound:
        return {Answer::NotFound, {}, job.errorString()};
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return {Answer::Locked, {}, job.errorString()};
    default:
        return {Answer::Unavailable, {}, job.errorString()};
    }
}

template <typename Job> Job* NewJob(const QString& userId) {
    // Unparented: QtKeychain's backends keep pointers to a job until it finishes, so a job deletes
    // itself then and never with the store.
    auto* job = new Job(SignInTexts::kKeyringService);
    job->setKey(KeyOf(userId));
    job->setInsecureFallback(false);
    return job;
}

const Result kNoSessionBus{Answer::Unavailable, {}, QStringLiteral("no session bus")};

} // namespace

KeyringPasswordStore::KeyringPasswordStore(QObject* parent) : QObject(parent) {}

// Without a session bus no job starts: the libraries beneath would try to launch one.
void KeyringPasswordStore::AnswerLater(Done done, const Result& result) {
    QTimer::singleShot(0, this, [done = std::move(done), result] { done(result); });
}

void KeyringPasswordStore::Read(const QString& userId, Done done) {
    if (!SessionBusExists())
        return AnswerLater(std::move(done), kNoSessionBus);
    auto* job = NewJob<QKeychain::ReadPasswordJob>(userId);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        Result result = ResultOf(*job);
        if (result.answer == Answer::Done)
            result.password = job->textData();
        done(result);
    });
    job->start();
}

void KeyringPasswordStore::Write(const QString& userId, const QString& password, Done done) {
    if (!SessionBusExists())
        return AnswerLater(std::move(done), kNoSessionBus);
    auto* job = NewJob<QKeychain::WritePasswordJob>(userId);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] { done(ResultOf(*job)); });
    job->start();
}

void KeyringPasswordStore::Remove(const QString& userId, Done done) {
    if (!SessionBusExists())
        return AnswerLater(std::move(done), {Answer::Done, {}, {}});
    auto* job = NewJob<QKeychain::DeletePasswordJob>(userId);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        Result result = ResultOf(*job);
        if (result.answer == Answer::NotFound)
            result = {Answer::Done, {}, {}};
        done(result);
    });
    job->start();
}

void KeyringPasswordStore::Answers(std::chrono::milliseconds wait, Done done) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!SessionBusExists() || !bus.isConnected())
        return AnswerLater(std::move(done), kNoSessionBus);
    // A ping goes to the service itself: one that is stopped, or hangs, does not answer it, while one
    // showing its unlock prompt does.
    const QDBusMessage ping = QDBusMessage::createMethodCall(kSecretService, kSecretServicePath,
                                                             kPeerInterface, QStringLiteral("Ping"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ping, TimeoutMs(wait)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->isError() ? Result{Answer::Unavailable, {}, watcher->error().message()}
                                : Result{Answer::Done, {}, {}});
    });
}

bool KeyringPasswordStore::IsLocked(const QString& userId, std::chrono::milliseconds wait) {
    if (!SessionBusExists())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    using Attributes = QMap<QString, QString>;
    static const QMetaType registered = qDBusRegisterMetaType<Attributes>();
    Q_UNUSED(registered);
    QDBusMessage search = QDBusMessage::createMethodCall(kSecretService, kSecretServicePath,
                                                         kSecretServiceInterface, kSearchItems);
    search << QVariant::fromValue(Attributes{{QStringLiteral("server"), SignInTexts::kKeyringService},
                                             {QStringLiteral("user"), KeyOf(userId)}});
    // The search lists matching items as unlocked and locked ones; unlike a read, it never prompts.
    const QDBusMessage reply = bus.call(search, QDBus::Block, TimeoutMs(wait));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return false;
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0));
    const auto locked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1));
    return unlocked.isEmpty() && !locked.isEmpty();
}

} // namespace tolvam
