#pragma once

#include <QNetworkProxyFactory>
#include <QString>

namespace tolvam {

// Which proxy a request to the site goes through, as the setting site/proxy says: "system" (or empty)
// the desktop's proxy settings, or http_proxy, https_proxy and no_proxy where the desktop has none;
// "none" never a proxy; otherwise the proxy at that address, with the user and password it holds.
// Loopback is never proxied.
class SiteProxyFactory final : public QNetworkProxyFactory {
public:
    explicit SiteProxyFactory(const QString& setting);

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;

private:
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
