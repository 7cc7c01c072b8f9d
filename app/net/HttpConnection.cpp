#include "net/HttpConnection.h"

#include "net/HttpRequest.h"
#include "net/NetTexts.h"

#include <QScopedValueRollback>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace tolvam {

namespace {

// A site ends a kept connection after some seconds of quiet (five is common); a request sent just then
// is lost with it. A connection quiet for longer than this is not used again.
constexpr qint64 kReuseWithinMs = 2000;

} // namespace

HttpConnection::HttpConnection(qint64 maxBodyBytes, QObject* parent)
    : QObject(parent), maxBody_(maxBodyBytes) {}

HttpConnection::~HttpConnection() {
    if (socket_)
        socket_->disconnect(this);
}

void HttpConnection::Retire() {
    if (!socket_)
        return;
    socket_->disconnect(this);
    socket_->abort();
    retired_.push_back(std::move(socket_));
    ready_ = false;
    idle_.invalidate();
    origin_.clear();
}

void HttpConnection::Abort() {
    ++generation_;
    inFlight_ = false;
    Retire();
}

void HttpConnection::Send(const QUrl& address, const QByteArray& request, bool repeatable) {
    const QScopedValueRollback<bool> sending(sending_, true);
    if (handling_ == 0)
        retired_.clear();
    ++generation_;
    inFlight_ = true;
    retried_ = false;
    repeatable_ = repeatable;
    request_ = request;
    reader_.emplace(maxBody_);
    reused_ = socket_ && ready_ && SameOrigin(origin_, address) &&
              socket_->state() == QAbstractSocket::ConnectedState && idle_.isValid() &&
              idle_.elapsed() < kReuseWithinMs;
    if (reused_) {
        socket_->write(request_);
        socket_->flush();
        return;
    }
    Retire();
    Open(address);
}

void HttpConnection::Open(const QUrl& address) {
    const bool secure = address.scheme() == QLatin1String("https");
    origin_ = address;
    const auto port = static_cast<quint16>(PortOf(address));
    if (secure) {
        auto* socket = new QSslSocket;
        socket_.reset(socket);
        connect(socket, &QSslSocket::encrypted, this, &HttpConnection::OnConnected);
    } else {
        socket_ = std::make_unique<QTcpSocket>();
        connect(socket_.get(), &QTcpSocket::connected, this, &HttpConnection::OnConnected);
    }
    connect(socket_.get(), &QTcpSocket::readyRead, this, &HttpConnection::OnReadyRead);
    connect(socket_.get(), &QTcpSocket::disconnected, this, &HttpConnection::OnClosed);
    connect(socket_.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        const QScopedValueRollback<int> handling(handling_, handling_ + 1);
        if (error == QAbstractSocket::RemoteHostClosedError)
            OnClosed();
        else if (inFlight_)
            Fail(socket_->errorString());
        else
            Retire();
    });
    if (secure)
        static_cast<QSslSocket*>(socket_.get())->connectToHostEncrypted(address.host(), port);
    else
        socket_->connectToHost(address.host(), port);
}

void HttpConnection::OnConnected() {
    const QScopedValueRollback<int> handling(handling_, handling_ + 1);
    ready_ = true;
    // A request is one write; waiting to fill a packet would only delay it.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (inFlight_) {
        socket_->write(request_);
        socket_->flush();
    }
}

void HttpConnection::OnReadyRead() {
    const QScopedValueRollback<int> handling(handling_, handling_ + 1);
    const QByteArray bytes = socket_->readAll();
    if (!inFlight_) {
        // Nothing was asked: whatever this is, the connection cannot be trusted with the next request.
        Retire();
        return;
    }
    switch (reader_->Feed(bytes)) {
    case HttpResponseReader::State::Reading:
        return;
    case HttpResponseReader::State::Done:
        inFlight_ = false;
        idle_.start();
        if (!reader_->KeepAlive())
            Retire();
        emit Finished();
        return;
    case HttpResponseReader::State::TooLarge:
        Fail(NetTexts::kTooLarge);
        return;
    case HttpResponseReader::State::Malformed:
        Fail(NetTexts::kBadResponse);
        return;
    }
}

void HttpConnection::OnClosed() {
    const QScopedValueRollback<int> handling(handling_, handling_ + 1);
    if (!inFlight_) {
        Retire();
        return;
    }
    if (!reader_->Started() && reused_ && repeatable_ && !retried_) {
        // The site closed the kept connection as the request went out on it. A post is not sent twice
        // on a guess (the site may have taken it); anything else goes again on a new connection, once.
        retried_ = true;
        const QUrl address = origin_;
        Retire();
        Open(address);
        return;
    }
    if (reader_->End() == HttpResponseReader::State::Done) {
        inFlight_ = false;
        Retire();
        emit Finished();
        return;
    }
    const QString said = socket_->errorString();
    Fail(socket_->error() == QAbstractSocket::RemoteHostClosedError && !said.isEmpty()
             ? said
             : NetTexts::kClosedEarly);
}

void HttpConnection::Fail(const QString& message) {
    inFlight_ = false;
    Retire();
    if (!sending_) {
        emit Failed(message);
        return;
    }
    // Said from inside Send (a refused connection on loopback is known at once): the caller learns of
    // it from the event loop, as of every other end of a request.
    QTimer::singleShot(0, this, [this, message, generation = generation_] {
        if (generation == generation_)
            emit Failed(message);
    });
}

} // namespace tolvam
