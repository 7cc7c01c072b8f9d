#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolvam::testing {

// A `systemctl` first on PATH while it lives: records each call's arguments, a line per call. With a
// user systemd it answers `show` with a next run and a last run; without one it fails as systemctl
// does where no user manager runs.
class FakeSystemctl {
public:
    enum class Manager { Running, Absent };

    explicit FakeSystemctl(Manager manager) : oldPath_(qgetenv("PATH")) {
        const QByteArray answer =
            manager == Manager::Running
                ? QByteArray("if [ \"$2\" = show ]; then\n"
                             "  echo NextElapseUSecRealtime=@1798707600\n"
                             "  echo ExecMainStartTimestamp=@1798621200\n"
                             "  echo ExecMainExitTimestamp=@1798621260\n"
                             "  echo ExecMainStatus=1\n"
                             "fi\nexit 0\n")
                : QByteArray("echo 'Failed to connect to bus: No medium found' >&2\nexit 1\n");
        QFile script(bin_.filePath(QStringLiteral("systemctl")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + CallsFile().toLocal8Bit() + "'\n" + answer);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin_.path().toLocal8Bit() + ':' + oldPath_);
    }
    ~FakeSystemctl() { qputenv("PATH", oldPath_); }
    FakeSystemctl(const FakeSystemctl&) = delete;
    FakeSystemctl& operator=(const FakeSystemctl&) = delete;

    // The calls other than `show`, the questions the dialog asks to show the schedule.
    QStringList Changes() const {
        QFile file(CallsFile());
        QStringList calls;
        if (file.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n')))
                if (!line.isEmpty() && !line.startsWith(QLatin1String("--user show")))
                    calls << line;
        return calls;
    }

private:
    QString CallsFile() const { return bin_.filePath(QStringLiteral("calls.txt")); }

    QTemporaryDir bin_;
    QByteArray oldPath_;
};

} // namespace tolvam::testing
