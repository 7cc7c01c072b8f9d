/*
 * Turns the proxy setting into a mode once, at construction, then answers each of Qt's proxy
 * queries from that mode, after letting loopback hosts go direct. Configured and system proxies
 * lose their user and password on the way out; these are filed by host and port, and CredentialsOf
 * looks them up when a proxy asks. A lookup therefore finds something only after a query has
 * returned that proxy.
 */
#include "net/SiteProxy.h"

#include <QHostAddress>
#include <QUrl>

namespace tolvam {
namespace {

constexpr quint16 kHttpProxyPort = 8080;
constexpr quint16 kSocksPort = 1080;

} // namespace

bool IsLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

SiteProxyFactory::SiteProxyFactory(const QString& setting) {
    const QString value = setting.trimmed();
    if (value.isEmpty() || value.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0)
        return;
    if (value.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
        mode_ = Mode::None;
        return;
    }
    // The settings accept only an http:// or socks5:// address with a host.
    const QUrl url(value);
    const bool socks = url.scheme() == QLatin1String("socks5");
    mode_ = Mode::Fixed;
    fixed_ = QNetworkProxy(socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, url.host(),
                           quint16(url.port(socks ? kSocksPort : kHttpProxyPort)),
                           url.userName(QUrl::FullyDecoded), url.password(QUrl::FullyDecoded));
}

QList<QNetworkProxy> SiteProxyFactory::queryProxy(const QNetworkProxyQuery& query) {
    // As Qt, curl and browsers do: this machine is reached directly, whatever proxy is set.
    if (IsLoopback(query.peerHostName()))
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    switch (mode_) {
    case Mode::None:
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    case Mode::Fixed:
        return WithoutCredentials({fixed_});
    case Mode::System:
        break;
    }
    return WithoutCredentials(systemProxyForQuery(query));
}

namespace {
QString KeyOf(const QNetworkProxy& proxy) {
    // Lower case, so that a host spelled differently still finds its entry. The proxy's type is
    // not part of the key.
    return proxy.hostName().toLower() + QLatin1Char(':') + QString::number(proxy.port());
}
} // namespace

QList<QNetworkProxy> SiteProxyFactory::WithoutCredentials(QList<QNetworkProxy> proxies) {
    for (QNetworkProxy& proxy : proxies) {
        if (proxy.user().isEmpty() && proxy.password().isEmpty())
            continue;
        // A later query for the same host and port overwrites the entry, so the newest credentials
        // count.
        credentials_.insert(KeyOf(proxy), {proxy.user(), proxy.password()});
        proxy.setUser(QString());
        proxy.setPassword(QString());
    }
    return proxies;
}

std::optional<SiteProxyFactory::Credentials>
SiteProxyFactory::CredentialsOf(const QNetworkProxy& proxy) const {
    const auto found = credentials_.constFind(KeyOf(proxy));
    if (found == credentials_.constEnd())
        return std::nullopt;
    return *found;
}

QString ProxyName(const QNetworkProxy& proxy) {
    QString scheme;
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        scheme = QStringLiteral("http");
        break;
    case QNetworkProxy::Socks5Proxy:
        scheme = QStringLiteral("socks5");
        break;
    default:
        return {};
    }
    QUrl url;
    url.setScheme(scheme);
    url.setHost(proxy.hostName());
    url.setPort(proxy.port());
    return url.toString();
}

} // namespace tolvam
