// A stand-in for the desktop's notification service on a test's own session bus: owns
// org.freedesktop.Notifications, writes each Notify call as a JSON line to the file named first on
// its command line, and prints "ready" once it owns the name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

// With "silent" second on the command line it owns the name and never answers a call.
class Notifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    Notifications(QString path, bool silent) : path_(std::move(path)), silent_(silent) {}

public slots:
    QStringList GetCapabilities() {
        if (silent_)
            setDelayedReply(true);
        return {QStringLiteral("body"), QStringLiteral("body-markup")};
    }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("notification-server");
    }
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int expireTimeout) {
        Q_UNUSED(replacesId)
        Q_UNUSED(actions)
        Q_UNUSED(expireTimeout)
        QFile file(path_);
        if (file.open(QIODevice::Append)) {
            const QJsonObject call{
                {QStringLiteral("app"), appName},
                {QStringLiteral("icon"), appIcon},
                {QStringLiteral("summary"), summary},
                {QStringLiteral("body"), body},
                {QStringLiteral("urgency"), hints.value(QStringLiteral("urgency")).toInt()},
                {QStringLiteral("desktopEntry"), hints.value(QStringLiteral("desktop-entry")).toString()}};
            file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
        }
        return ++id_;
    }

private:
    QString path_;
    bool silent_;
    uint id_ = 0;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Notifications server(QString::fromLocal8Bit(argv[1]), argc > 2 && qstrcmp(argv[2], "silent") == 0);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "NotificationServer.moc"
