#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A real HTTP proxy for tests: tinyproxy on a free loopback port, with a small configuration of its
// own that hands every request on to the simulator as its upstream proxy. The simulator answers a
// request in proxy form ("GET http://auction.invalid/... HTTP/1.1") as its own, so settings can name a
// host that does not resolve: only the proxy reaches it.
class Tinyproxy {
public:
    // Passes requests on to the upstream at 127.0.0.1:upstreamPort; with basicAuth ("user secret"), only
    // requests that carry those credentials (the others get 407).
    explicit Tinyproxy(quint16 upstreamPort, const QString& basicAuth = QString());
    ~Tinyproxy();
    Tinyproxy(const Tinyproxy&) = delete;
    Tinyproxy& operator=(const Tinyproxy&) = delete;

    bool Running() const { return port_ != 0; }
    QString Problem() const { return problem_; }
    quint16 Port() const { return port_; }
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    // The request lines tinyproxy has logged so far ("GET http://auction.invalid/... HTTP/1.1").
    QStringList Requests() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    QString problem_;
};

// A loopback port where nothing listens.
quint16 ClosedLoopbackPort();
