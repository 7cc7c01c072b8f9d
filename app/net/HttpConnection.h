#pragma once

#include "net/HttpResponseReader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;

namespace tolvam {

// One request at a time over one kept-alive connection to the site, on the thread that uses it. Qt's
// network manager hands every request to a thread of its own and back, which, at a site that answers at
// once, costs more than the request itself.
class HttpConnection : public QObject {
    Q_OBJECT

public:
    explicit HttpConnection(qint64 maxBodyBytes, QObject* parent = nullptr);
    ~HttpConnection() override;

    // Sends the request (all its bytes) to the address's scheme, host and port, over the connection of
    // the last request when it went to the same place a moment ago and is still open. A `repeatable`
    // request (one that changes nothing on the site) goes again on a new connection when the site closed
    // the kept one as it went out. Finished or Failed follows from the event loop, never inside this call.
    void Send(const QUrl& address, const QByteArray& request, bool repeatable);
    // Abandons the request in flight, if any, with its connection; nothing is signalled for it.
    void Abort();
    // The response of the last request, once Finished has been signalled.
    HttpResponseReader& Response() { return *reader_; }

signals:
    void Finished();
    void Failed(const QString& message);

private:
    void Open(const QUrl& address);
    void OnConnected();
    void OnReadyRead();
    void OnClosed();
    void Fail(const QString& message);
    // The socket is not used again; it is deleted once no signal of it is being handled.
    void Retire();

    qint64 maxBody_;
    std::unique_ptr<QTcpSocket> socket_;
    std::vector<std::unique_ptr<QTcpSocket>> retired_;
    QUrl origin_;        // an address on socket_'s scheme, host and port
    bool ready_ = false; // socket_ is connected (and encrypted, for https)
    bool inFlight_ = false;
    QElapsedTimer idle_;  // since socket_ last finished a request
    bool reused_ = false; // the request went over a connection that had carried one before
    bool repeatable_ = false;
    bool retried_ = false; // and was sent again on a new one when that had been closed meanwhile
    QByteArray request_;
    std::optional<HttpResponseReader> reader_;
    int handling_ = 0;       // depth of socket signals being handled
    bool sending_ = false;   // inside Send
    quint64 generation_ = 0; // counts requests and aborts, so a late failure of an old one is dropped
};

} // namespace tolvam
