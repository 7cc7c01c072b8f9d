#include "cli/DesktopNotification.h"

#include "cli/NotifyTexts.h"
#include "core/AppInfo.h"
#include "core/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QVariantMap>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace tolvam::cli {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// The window's desktop entry: a server that knows it shows our icon and name, and opens the window
// when the notification is clicked.
const QString kDesktopEntry = QStringLiteral("example.tolvamere.Tolvamere");
constexpr int kWholeWaitMs = 2000;
constexpr int kCapabilitiesWaitMs = 800;
constexpr unsigned char kNormal = 1;
constexpr unsigned char kCritical = 2;
// -1: the server decides how long it shows.
constexpr int kServerDecides = -1;

QDBusMessage Call(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

// The exchange with the bus: connect, ask the capabilities, notify, each call bounded by `deadline`.
bool Exchange(const RunNotice& notice, const QDeadlineTimer& deadline, QString* problem) {
    // A connection of its own: the keyring's connection may be busy or gone by now.
    const QString name = QStringLiteral("tolvam-notify");
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    const auto disconnect = qScopeGuard([&name] { QDBusConnection::disconnectFromBus(name); });
    if (!bus.isConnected()) {
        *problem = NotifyTexts::kNoSessionBus.Text();
        return false;
    }

    // The capabilities say whether the body's markup is read: then the partners' ids and the path are
    // escaped, so that nothing in them is taken for markup.
    const QDBusReply<QStringList> capabilities =
        bus.call(Call(QStringLiteral("GetCapabilities")), QDBus::Block, kCapabilitiesWaitMs);
    if (!capabilities.isValid()) {
        *problem = NotifyTexts::kNoService.arg(capabilities.error().name());
        return false;
    }
    const bool markup = capabilities.value().contains(QStringLiteral("body-markup"));

    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(notice.critical ? kCritical : kNormal));
    hints.insert(QStringLiteral("desktop-entry"), kDesktopEntry);
    QDBusMessage notify = Call(QStringLiteral("Notify"));
    notify << QString::fromLatin1(kProductName) << 0U << kDesktopEntry << notice.summary
           << (markup ? notice.body.toHtmlEscaped() : notice.body) << QStringList() << hints
           << kServerDecides;
    const int left = int(std::max<qint64>(deadline.remainingTime(), 1));
    const QDBusReply<uint> sent = bus.call(notify, QDBus::Block, left);
    if (!sent.isValid()) {
        *problem = NotifyTexts::kNoService.arg(sent.error().name());
        return false;
    }
    return true;
}

// What the exchange's thread hands back; shared, since a thread still held by the bus outlives the wait.
struct Handover {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool sent = false;
    QString problem;
};

} // namespace

NotificationResult SendDesktopNotification(const RunNotice& notice) {
    NotificationResult result;
    if (!SessionBusExists()) {
        result.problem = NotifyTexts::kNoSessionBus.Text();
        return result;
    }
    // Qt's connection to a bus that takes the socket but never answers (a stopped or hung daemon) waits
    // without a limit of its own: the exchange runs on a thread of its own, and the run waits for it
    // 2 s at most.
    const QDeadlineTimer deadline(kWholeWaitMs);
    const auto handover = std::make_shared<Handover>();
    std::thread([handover, notice, deadline] {
        QString problem;
        const bool sent = Exchange(notice, deadline, &problem);
        const std::lock_guard lock(handover->mutex);
        handover->done = true;
        handover->sent = sent;
        handover->problem = problem;
        handover->finished.notify_all();
    }).detach();
    std::unique_lock lock(handover->mutex);
    if (!handover->finished.wait_for(lock, std::chrono::milliseconds(kWholeWaitMs),
                                     [&handover] { return handover->done; })) {
        result.problem = NotifyTexts::kNoService.arg(QStringLiteral("org.freedesktop.DBus.Error.Timeout"));
        result.busHeld = true;
        return result;
    }
    result.sent = handover->sent;
    result.problem = handover->problem;
    return result;
}

} // namespace tolvam::cli
