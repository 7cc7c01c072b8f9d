#pragma once

#include <QJsonArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The auction-site simulator as a child process on a free loopback port, for end-to-end tests.
class Simulator {
public:
    explicit Simulator(const QStringList& arguments = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    bool Running() const { return port_ != 0; }
    // Why it is not running, for a failed test's message.
    QString Problem() const { return problem_; }
    QString HostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    quint16 Port() const { return port_; }
    // "https" when started with --tls, otherwise "http".
    QString Scheme() const { return tls_ ? QStringLiteral("https") : QStringLiteral("http"); }
    // Every request the simulator has received, oldest first: n, method, target, cookie, body.
    QJsonArray Requests() const;
    // Every feedback the site recorded, oldest first: userid, item, partner, transaction, comment, rating.
    QJsonArray Feedback() const;
    // The transactions awaiting feedback in page order: type, partner, title, item, endTime, transaction.
    QJsonArray Transactions() const;
    // The signed-in sessions: user, passToken (what the program must post back as "pass").
    QJsonArray Sessions() const;

private:
    // The JSON array a test hook (/_sim/...) answers with; empty when it does not answer.
    QJsonArray Hook(const QString& path) const;

    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    bool tls_ = false;
    QString problem_;
};

// What a test hook (/_sim/...) of a simulator at this origin ("http://127.0.0.1:8080") answers; empty
// when it does not answer. madeCertificate: the simulator's certificate is a test's own.
QJsonArray SimulatorHook(const QString& origin, const QString& path, bool madeCertificate = false);
