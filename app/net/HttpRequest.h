#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QUrl>

namespace tolvam {

// The address's port, or its scheme's default (443 for https, 80 otherwise).
int PortOf(const QUrl& address);
// Whether the two addresses have the same scheme, host and port: the same site to a connection.
bool SameOrigin(const QUrl& a, const QUrl& b);

// The bytes of one HTTP/1.1 request as they go on the wire: the request line for the address's path and
// query, the host, the cookies (already joined, may be empty) and, for a form post, its body.
QByteArray HttpRequestBytes(QByteArrayView method, const QUrl& address, const QByteArray& cookies,
                            const QByteArray* formBody);

} // namespace tolvam
