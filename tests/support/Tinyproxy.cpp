/*
 * Runs tinyproxy as a child process and reads back what passed through it. The constructor picks a
 * port, writes the configuration, starts the process and polls until a connection succeeds. Only
 * then is the port stored, so a failure at any step leaves it 0 and a reason in the problem text.
 * Requests are recovered from the log file in the same temporary folder.
 */
#include "Tinyproxy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

quint16 ClosedLoopbackPort() {
    // Listening without a port number lets the system pick a free one.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

Tinyproxy::Tinyproxy(quint16 upstreamPort, const QString& basicAuth) {
    const quint16 port = ClosedLoopbackPort();
    const QString log = dir_.filePath(QStringLiteral("tinyproxy.log"));
    const QString config = dir_.filePath(QStringLiteral("tinyproxy.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        problem_ = QStringLiteral("cannot write ") + config;
        return;
    }
    file.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nLogFile \"%2\"\nLogLevel Info\n"
                              "MaxClients 20\nAllow 127.0.0.1\nDisableViaHeader Yes\n"
                              "Upstream http 127.0.0.1:%3\n")
                   .arg(port)
                   .arg(log)
                   .arg(upstreamPort)
                   .toUtf8());
    if (!basicAuth.isEmpty())
        file.write(QStringLiteral("BasicAuth %1\n").arg(basicAuth).toUtf8());
    // Closing flushes the configuration to disk before the child reads it.
    file.close();
    process_.setProgram(QStringLiteral("tinyproxy"));
    // With -d tinyproxy stays in the foreground, so the process watched and stopped here is the
    // proxy itself.
    process_.setArguments({QStringLiteral("-d"), QStringLiteral("-c"), config});
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start();
    if (!process_.waitForStarted(30000)) {
        problem_ = QStringLiteral("tinyproxy: ") + process_.errorString();
        return;
    }
    // Ready once it accepts a connection.
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(1000)) {
            port_ = port;
            return;
        }
        // A refused connection fails at once; the pause keeps the loop from spinning.
        QThread::msleep(50);
    }
    problem_ = QStringLiteral("tinyproxy did not start: ") + QString::fromLocal8Bit(process_.readAll());
}

Tinyproxy::~Tinyproxy() {
    process_.terminate();
    if (!process_.waitForFinished(10000))
        process_.kill();
    // Also waits out a kill, so the proxy has its chance to exit before the members, and with them
    // its folder, are destroyed.
    process_.waitForFinished(10000);
}

// Reads the log afresh on each call, keeping what follows the "Request (file descriptor 7): "
// prefix.
QStringList Tinyproxy::Requests() const {
    static const QRegularExpression kRequest(QStringLiteral("Request \\(file descriptor \\d+\\): (.*)$"));
    QFile file(dir_.filePath(QStringLiteral("tinyproxy.log")));
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = kRequest.match(QString::fromUtf8(line.trimmed()));
        if (match.hasMatch())
            lines << match.captured(1);
    }
    return lines;
}
