/*
 * Builds the raw bytes of an HTTP/1.1 request from an address, and compares addresses by scheme,
 * host and effective port, so that an explicit :443 on https equals none given.
 */
#include "net/HttpRequest.h"

namespace tolvam {

namespace {

int DefaultPort(const QUrl& address) {
    return address.scheme() == QLatin1String("https") ? 443 : 80;
}

QByteArray HostField(const QUrl& address) {
    QByteArray host = address.host(QUrl::FullyEncoded).toLatin1();
    // QUrl gives an IPv6 host without brackets, and the port's colon would be ambiguous without
    // them: ::1 on http port 8080 becomes "[::1]:8080", on port 80 just "[::1]".
    if (host.contains(':'))
        host = '[' + host + ']';
    const int port = PortOf(address);
    return port == DefaultPort(address) ? host : host + ':' + QByteArray::number(port);
}

} // namespace

int PortOf(const QUrl& address) {
    return address.port(DefaultPort(address));
}

bool SameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           PortOf(a) == PortOf(b);
}

QByteArray HttpRequestBytes(QByteArrayView method, const QUrl& address, const QByteArray& cookies,
                            const QByteArray* formBody) {
    QByteArray target = address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    // An address with no path leaves an empty target or a bare query: "?q=1" becomes "/?q=1".
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray request;
    request.reserve(256 + target.size() + cookies.size() + (formBody ? formBody->size() : 0));
    request.append(method)
        .append(' ')
        .append(target)
        .append(" HTTP/1.1\r\nHost: ")
        .append(HostField(address));
    // Some sites turn away a request that names no browser.
    request.append("\r\nUser-Agent: Mozilla/5.0\r\n");
    if (!cookies.isEmpty())
        request.append("Cookie: ").append(cookies).append("\r\n");
    // The pointer decides, not the size: an empty form body still sends Content-Length: 0, while
    // null ends the request after the header fields.
    if (formBody) {
        request.append("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: ")
            .append(QByteArray::number(formBody->size()))
            .append("\r\n\r\n")
            .append(*formBody);
    } else {
        request.append("\r\n");
    }
    return request;
}

} // namespace tolvam
