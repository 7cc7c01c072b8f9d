#pragma once

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// An installed program's first start, offscreen, in a home of its own and without a session bus: it copies
// the shipped comment list into the user's data folder once it has loaded its control library. The program
// takes no arguments and never ends by itself, so the test waits for the copy, notes whether the program was
// still running, and stops it.
struct FirstStart {
    bool running = false;
    QString output;
    QString seeded; // where the user's comment list is
};

inline FirstStart StartForTheFirstTime(const QString& program, const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No session bus, and no display to start one on: the saved password has no keyring to go to.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    FirstStart start;
    start.seeded = home.filePath(QStringLiteral("data/Tolvamere/fb.txt"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
    if (!process.waitForStarted(10000)) {
        start.output = process.errorString();
        return start;
    }
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(start.seeded) && process.state() == QProcess::Running &&
           waited.elapsed() < 30000)
        process.waitForFinished(100);
    if (process.state() == QProcess::Running)
        process.waitForFinished(1000);
    start.running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished(10000);
    start.output = QString::fromLocal8Bit(process.readAll());
    return start;
}
