#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A tiny HTTP/1.1 server on loopback for the transport's tests: every request gets the same canned
// answer (or none at all), and every request is recorded as received. Runs on the test's event loop.
class LoopbackServer : public QObject {
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target;
        QByteArray headers; // the raw header block
        QByteArray body;
        QByteArray Header(const QByteArray& name) const;
    };

    int status = 200;
    QByteArray body;
    // Targets answered with a body of their own instead of `body`.
    QMap<QByteArray, QByteArray> bodies;
    QList<QByteArray> extraHeaders;
    bool answer = true; // false: read the request and never answer
    // Closes the connection as soon as a request has arrived, without an answer.
    bool hangUp = false;
    // Closes a kept connection when the next request arrives on it, without reading it, as a site does
    // whose idle time-out ends the connection just as the request goes out.
    bool dropKeptConnections = false;
    // Closes every connection a moment after its answer is out, without saying so in the answer and
    // without reading another request, as tinyproxy does.
    bool closeAfterAnswer = false;
    int connections = 0; // accepted so far
    // Targets answered with redirectStatus and a Location header instead of the canned answer.
    QMap<QByteArray, QByteArray> redirects;
    int redirectStatus = 302;

    LoopbackServer() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, &LoopbackServer::Accept);
    }

    QUrl Url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    QString HostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

    QList<Request> requests;

private:
    void Accept();
    void Serve(QTcpSocket* socket);
    QByteArray Response(const Request& request) const;

    QTcpServer server_;
};
