#include "cli/DesktopNotification.h"

#include "cli/NotifyTexts.h"
#include "core/AppInfo.h"
#include "core/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QVariantMap>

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

} // namespace

bool SendDesktopNotification(const RunNotice& notice, QString* problem) {
    const QDeadlineTimer deadline(kWholeWaitMs);
    if (!SessionBusExists()) {
        *problem = NotifyTexts::kNoSessionBus.Text();
        return false;
    }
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

} // namespace tolvam::cli
