#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace tolvam::testing {

struct CommandLineRun {
    int exitCode = -1;
    QString err;
    qint64 elapsedMs = 0;
};

// tolvam-cli copied into `folder` (so that the folder, with its tolvam.ini, is its data folder) and
// run there with nothing on standard input: the saved password is all it has.
inline CommandLineRun RunCommandLine(const QString& folder, const QStringList& arguments) {
    const QString program = QDir(folder).filePath(QStringLiteral("tolvam-cli"));
    if (!QFile::exists(program))
        QFile::copy(QDir(qEnvironmentVariable("TOLVAM_BIN_DIR")).filePath(QStringLiteral("tolvam-cli")),
                    program);
    QProcess process;
    process.setWorkingDirectory(folder);
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, arguments);
    process.closeWriteChannel();
    CommandLineRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.elapsedMs = elapsed.elapsed();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace tolvam::testing
