/*
 * Keeps one password entry in the desktop keyring through QtKeychain jobs, and asks the Secret
 * Service over D-Bus whether that entry is locked. Read, Write and Remove follow one pattern:
 * NewJob prepares the job, its finished signal is connected before it starts, and ResultOf turns
 * the job's error into the answer passed to the caller's callback. IsLocked goes round QtKeychain
 * and blocks its caller, though only for about the given wait.
 */
#include "signin/KeyringPasswordStore.h"

#include "signin/SignInTexts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMap>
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
const QString kSearchItems = QStringLiteral("SearchItems");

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

template <typename Job> Job* NewJob() {
    // Unparented: QtKeychain's backends keep pointers to a job until it finishes, so a job deletes
    // itself then and never with the store.
    auto* job = new Job(SignInTexts::kKeyringService);
    job->setKey(SignInTexts::kKeyringKey);
    // Without a keyring backend the job must fail, so that the caller learns of it; the insecure
    // fallback would put the password in plain-text settings instead.
    job->setInsecureFallback(false);
    return job;
}

} // namespace

KeyringPasswordStore::KeyringPasswordStore(QObject* parent) : QObject(parent) {}

void KeyringPasswordStore::Read(Done done) {
    auto* job = NewJob<QKeychain::ReadPasswordJob>();
    // The store is the connection's context object: once it is destroyed the callback can no
    // longer run, although the job itself carries on to its end.
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        Result result = ResultOf(*job);
        if (result.answer == Answer::Done)
            result.password = job->textData();
        done(result);
    });
    job->start();
}

void KeyringPasswordStore::Write(const QString& password, Done done) {
    auto* job = NewJob<QKeychain::WritePasswordJob>();
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] { done(ResultOf(*job)); });
    job->start();
}

void KeyringPasswordStore::Remove(Done done) {
    auto* job = NewJob<QKeychain::DeletePasswordJob>();
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        Result result = ResultOf(*job);
        // An entry that was already absent counts as removed, so the caller gets Done with no
        // error detail.
        if (result.answer == Answer::NotFound)
            result = {Answer::Done, {}, {}};
        done(result);
    });
    job->start();
}

bool KeyringPasswordStore::IsLocked(std::chrono::milliseconds wait) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    using Attributes = QMap<QString, QString>;
    // QtDBus can marshal this map type only after it is registered; the static makes that happen
    // once, on the first call that gets this far.
    static const QMetaType registered = qDBusRegisterMetaType<Attributes>();
    Q_UNUSED(registered);
    QDBusMessage search = QDBusMessage::createMethodCall(kSecretService, kSecretServicePath,
                                                         kSecretServiceInterface, kSearchItems);
    search << QVariant::fromValue(Attributes{{QStringLiteral("server"), SignInTexts::kKeyringService},
                                             {QStringLiteral("user"), SignInTexts::kKeyringKey}});
    // The search lists matching items as unlocked and locked ones; unlike a read, it never prompts.
    const int timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 1));
    // The timeout is at least 1 ms: a wait of 0 or -1 becomes 1, because QtDBus takes -1 to mean
    // its own, much longer default.
    const QDBusMessage reply = bus.call(search, QDBus::Block, timeoutMs);
    // A timeout arrives as an error message, so it too ends here as "not locked".
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return false;
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0));
    const auto locked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1));
    // One unlocked match is enough to answer false, even beside a locked one; no match at all is
    // false as well.
    return unlocked.isEmpty() && !locked.isEmpty();
}

} // namespace tolvam
