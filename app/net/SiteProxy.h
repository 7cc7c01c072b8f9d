#pragma once

#include <QHash>
#include <QNetworkProxyFactory>
#include <QString>
#include <optional>

namespace tolvam {

// Which proxy a request to the site goes through, as the setting site/proxy says: "system" (or empty)
// the desktop's proxy settings, or http_proxy, https_proxy and no_proxy where the desktop has none;
// "none" never a proxy; otherwise the proxy at that address, with the user and password it holds.
// Loopback is never proxied.
class SiteProxyFactory final : public QNetworkProxyFactory {
public:
    explicit SiteProxyFactory(const QString& setting);

    // The proxies come without their user and password: those are handed over only when a proxy asks
    // for them (407), so that the transport knows the post went no further.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;
    struct Credentials {
        QString user;
        QString password;
    };
    // The user and password the setting or the environment gives for this proxy; nothing when none.
    std::optional<Credentials> CredentialsOf(const QNetworkProxy& proxy) const;

private:
    QList<QNetworkProxy> WithoutCredentials(QList<QNetworkProxy> proxies);

    // By "host:port" of each proxy handed out.
    QHash<QString, Credentials> credentials_;
    enum class Mode { System, None, Fixed };
    Mode mode_ = Mode::System;
    QNetworkProxy fixed_;
};

// 127.0.0.0/8, ::1, "localhost" and the names under it: never reached through a proxy.
bool IsLoopback(const QString& host);

// The proxy as a report may name it: "http://proxy.example:3128", never its user or password. Empty
// for no proxy.
QString ProxyName(const QNetworkProxy& proxy);

} // namespace tolvam
