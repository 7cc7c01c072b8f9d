#include "LoopbackServer.h"

#include <QTimer>

QByteArray LoopbackServer::Request::Header(const QByteArray& name) const {
    for (const QByteArray& line : headers.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

void LoopbackServer::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        ++connections;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
    }
}

QByteArray LoopbackServer::Response(const Request& request) const {
    const auto redirect = redirects.constFind(request.target);
    if (redirect != redirects.constEnd())
        return "HTTP/1.1 " + QByteArray::number(redirectStatus) + " Moved\r\nLocation: " + *redirect +
               "\r\nContent-Length: 0\r\n\r\n";
    const QByteArray& answer = bodies.contains(request.target) ? bodies[request.target] : body;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + " Canned\r\n";
    response += "Content-Length: " + QByteArray::number(answer.size()) + "\r\n";
    for (const QByteArray& header : extraHeaders)
        response += header + "\r\n";
    return response + "\r\n" + answer;
}

void LoopbackServer::Serve(QTcpSocket* socket) {
    if (dropKeptConnections && socket->property("served").toBool()) {
        socket->abort();
        return;
    }
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        Request request;
        const QByteArray head = buffer.left(headerEnd);
        const int firstLineEnd = head.indexOf("\r\n");
        const QList<QByteArray> firstLine =
            head.left(firstLineEnd < 0 ? head.size() : firstLineEnd).split(' ');
        request.method = firstLine.value(0);
        request.target = firstLine.value(1);
        request.headers = firstLineEnd < 0 ? QByteArray() : head.mid(firstLineEnd + 2);
        const int length = request.Header("Content-Length").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            break;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        requests.append(request);
        socket->setProperty("served", true);
        if (hangUp) {
            socket->disconnectFromHost();
            return;
        }
        if (!answer)
            continue;
        socket->write(Response(request));
        if (closeAfterAnswer) {
            socket->disconnect(this);
            QTimer::singleShot(5, socket, [socket] { socket->abort(); });
            return;
        }
    }
    socket->setProperty("buffer", buffer);
}
