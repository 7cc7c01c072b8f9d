#pragma once

// Helpers many test programs share: QString in GoogleTest's messages, a file read whole, a program
// run to its end.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest prints a QString as its text (found by argument-dependent lookup: QString's namespace).
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tolvam::testing {

// The whole file; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Finished {
    int exitCode = -1; // -1: crashed or did not finish
    QString output;    // standard output, and standard error too when merged
    QString errors;    // standard error when kept apart
};

enum class Channels { Apart, Merged };

// Runs a program to its end, at most `timeoutMs`.
inline Finished RunProgram(const QString& program, const QStringList& arguments, int timeoutMs = 120000,
                           Channels channels = Channels::Apart) {
    QProcess process;
    if (channels == Channels::Merged)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Finished run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        (channels == Channels::Merged ? run.output : run.errors) =
            QStringLiteral("did not finish: ") + process.errorString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace tolvam::testing
