/*
 * Runs the auction-sim program as a child process and reads its state back over HTTP. The
 * constructor blocks until the child has reported its port or a time limit has passed; port_ stays
 * 0 on failure, with the reason in problem_. The queries build their origin from that port and end
 * in SimulatorHook, which turns one GET into a JSON array.
 */
#include "Simulator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

Simulator::Simulator(const QStringList& arguments) : tls_(arguments.contains(QStringLiteral("--tls"))) {
    // The simulator is built beside the test programs.
    const QString binDir = qEnvironmentVariableIsEmpty("TOLVAM_BIN_DIR")
                               ? QCoreApplication::applicationDirPath()
                               : qEnvironmentVariable("TOLVAM_BIN_DIR");
    const QString program = QDir(binDir).filePath(QStringLiteral("auction-sim"));
    const QString portFile = dir_.filePath(QStringLiteral("port"));
    process_.setProgram(program);
    process_.setArguments(
        QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--port-file"), portFile} +
        arguments);
    // Standard error goes straight to the test's own, so it cannot mix with the line awaited
    // below.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(30000)) {
        problem_ = program + QStringLiteral(": ") + process_.errorString();
        return;
    }
    // The simulator says "listening on ..." once the port is bound and written to the port file.
    QByteArray said;
    const QDeadlineTimer deadline(60000);
    // The line may arrive in pieces, so they are gathered until a line break. One deadline covers
    // all the waits, and a child that exits early ends the loop at once.
    while (!said.contains('\n') && !deadline.hasExpired() &&
           process_.waitForReadyRead(int(deadline.remainingTime())))
        said += process_.readAllStandardOutput();
    QFile file(portFile);
    if (said.startsWith("listening on") && file.open(QIODevice::ReadOnly))
        port_ = quint16(file.readAll().trimmed().toUInt());
    // toUInt gives 0 for text that is no number, so an unreadable port file ends here too.
    if (port_ == 0)
        problem_ =
            program + QStringLiteral(" said: ") + QString::fromLocal8Bit(said) + process_.errorString();
}

Simulator::~Simulator() {
    process_.kill();
    process_.waitForFinished(30000);
}

QJsonArray Simulator::Requests() const {
    return Hook(QStringLiteral("/_sim/requests"));
}

QJsonArray Simulator::Feedback() const {
    return Hook(QStringLiteral("/_sim/feedback"));
}

QJsonArray Simulator::Transactions() const {
    return Hook(QStringLiteral("/_sim/transactions"));
}

QJsonArray Simulator::Sessions() const {
    return Hook(QStringLiteral("/_sim/sessions"));
}

QJsonArray Simulator::Hook(const QString& path) const {
    return SimulatorHook(QStringLiteral("%1://%2").arg(Scheme(), HostAndPort()), path, tls_);
}

QJsonArray SimulatorHook(const QString& origin, const QString& path, bool madeCertificate) {
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(origin + path)));
    // The test's own questions to a simulator whose certificate a test made; the program under test
    // never passes over a certificate error.
    if (madeCertificate)
        reply->ignoreSslErrors();
    // Makes the request synchronous: the loop ends at the reply or after a minute, whichever is
    // first. Other events of the calling thread are handled meanwhile.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    // A body that is not a JSON array, or none after a timeout, gives an empty array.
    const QJsonArray list = QJsonDocument::fromJson(reply->readAll()).array();
    reply->deleteLater();
    return list;
}
