#include "FakeSystemctl.h"
#include "daily/DailyRunSetup.h"
#include "daily/DailyRunUnits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolvam::testing {
namespace {

TEST(DailyRunUnits, EveryWordIsQuotedSoThatSystemdHandsItOnAsItIs) {
    const struct {
        QString word;
        QString quoted;
    } cases[] = {
        {QStringLiteral("leave"), QStringLiteral("\"leave\"")},
        {QStringLiteral("Great deal, thanks!"), QStringLiteral("\"Great deal, thanks!\"")},
        {QStringLiteral("100% \"happy\""), QStringLiteral("\"100%% \\\"happy\\\"\"")},
        {QStringLiteral("$HOME ${X} \\n"), QStringLiteral("\"$$HOME $${X} \\\\n\"")},
        {QStringLiteral("a\nExecStartPre=/bin/rm"), QStringLiteral("\"a\\x0aExecStartPre=/bin/rm\"")},
        {QStringLiteral("x'; rm -rf ~; '"), QStringLiteral("\"x'; rm -rf ~; '\"")},
        {QStringLiteral("tab\there\x7f"), QStringLiteral("\"tab\\x09here\\x7f\"")},
        {QStringLiteral("Gr\u00fc\u00dfe"), QStringLiteral("\"Gr\u00fc\u00dfe\"")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExecStartWord(c.word), c.quoted) << c.word.toStdString();
}

class DailyRunSetup : public ::testing::Test {
protected:
    DailyRunPlaces Places() const {
        return {folder.filePath(QStringLiteral("systemd/user")),
                QDir(qEnvironmentVariable("TOLVAM_BIN_DIR")).filePath(QStringLiteral("tolvam-cli")),
                folder.filePath(QStringLiteral("data dir %h"))};
    }
    QString Unit(const QString& name) const {
        QFile file(QDir(Places().unitFolder).filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // systemd's own check of the two units in the folder: not even a warning (an unknown escape, a
    // quote out of place).
    static void Verify(const QString& unitFolder) {
        QProcess verify;
        verify.setWorkingDirectory(unitFolder);
        verify.start(QStringLiteral("systemd-analyze"),
                     {QStringLiteral("verify"), QStringLiteral("./") + kDailyService,
                      QStringLiteral("./") + kDailyTimer});
        ASSERT_TRUE(verify.waitForFinished(60000));
        EXPECT_EQ(verify.exitCode(), 0);
        EXPECT_EQ(verify.readAllStandardError(), QByteArray());
    }
    static DailyRunChoice Hostile() {
        DailyRunChoice choice;
        choice.on = true;
        choice.userId = QStringLiteral("-x\" --again $USER %u");
        choice.time = QTime(6, 45);
        choice.olderThanDays = 7;
        choice.random = false;
        choice.comment = QStringLiteral("A+ 100% \\ \"great\"\nExecStartPre=/bin/false ; $(id)");
        return choice;
    }

    QTemporaryDir folder;
};

TEST_F(DailyRunSetup, TheUnitsWrittenPassSystemdsCheckAndCarryNoPassword) {
    FakeSystemctl systemctl(FakeSystemctl::Manager::Running);
    const DailyRunApplied applied = ApplyDailyRun(Hostile(), Places(), UserSystemd());
    ASSERT_TRUE(applied.fileProblem.isEmpty()) << applied.fileProblem.toStdString();
    EXPECT_TRUE(applied.systemdAnswered);

    QProcess verify;
    verify.setWorkingDirectory(Places().unitFolder);
    verify.start(
        QStringLiteral("systemd-analyze"),
        {QStringLiteral("verify"), QStringLiteral("./") + kDailyService, QStringLiteral("./") + kDailyTimer});
    ASSERT_TRUE(verify.waitForFinished(60000));
    EXPECT_EQ(verify.exitCode(), 0);
    // Not even a warning (an unknown escape, a quote out of place).
    EXPECT_EQ(verify.readAllStandardError(), QByteArray());

    const QString service = Unit(kDailyService);
    const QStringList execStart = service.split(QLatin1Char('\n')).filter(QStringLiteral("ExecStart"));
    ASSERT_EQ(execStart.size(), 1) << service.toStdString();
    EXPECT_TRUE(execStart.first().contains(QStringLiteral("\"--user=-x\\\" --again $$USER %%u\"")))
        << execStart.first().toStdString();
    EXPECT_TRUE(execStart.first().endsWith(QStringLiteral("\"--notify\"")));
    EXPECT_FALSE(service.contains(QStringLiteral("password"), Qt::CaseInsensitive));
    EXPECT_FALSE(service.contains(QStringLiteral("YOUR_USER_ID")));
    EXPECT_TRUE(Unit(kDailyTimer).contains(QStringLiteral("\nOnCalendar=*-*-* 06:45:00\n")));
}

// The package's units filled in by hand as their comment says (the user id, and here the program's
// place) are good units too.
TEST_F(DailyRunSetup, ThePackagesUnitsFilledInByHandPassSystemdsCheck) {
    const QString byHand = folder.filePath(QStringLiteral("by-hand"));
    ASSERT_TRUE(QDir().mkpath(byHand));
    QString service = ServiceTemplate();
    ASSERT_TRUE(service.contains(QStringLiteral("YOUR_USER_ID")));
    service.replace(QStringLiteral("YOUR_USER_ID"), QStringLiteral("seller42"))
        .replace(QStringLiteral("/usr/bin/tolvam-cli"), Places().program);
    for (const auto& [name, text] :
         {std::pair{kDailyService, service}, std::pair{kDailyTimer, TimerTemplate()}}) {
        QFile file(QDir(byHand).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    ASSERT_NO_FATAL_FAILURE(Verify(byHand));
}

// The calls made to a user systemd that runs, and what is left to the user where none answers.
TEST_F(DailyRunSetup, OnAndOffGoThroughSystemctlOrToTheUserWhereNoUserSystemdAnswers) {
    const QString reload = QStringLiteral("--user daemon-reload");
    const struct {
        FakeSystemctl::Manager manager;
        QStringList onCalls;
        QStringList offCalls;
        QStringList onByHand;
        QStringList offByHand;
    } cases[] = {
        {FakeSystemctl::Manager::Running,
         {reload, QStringLiteral("--user enable --now tolvam-cli-leave.timer")},
         {QStringLiteral("--user disable --now tolvam-cli-leave.timer"), reload},
         {},
         {}},
        {FakeSystemctl::Manager::Absent,
         {reload},
         {QStringLiteral("--user disable --now tolvam-cli-leave.timer")},
         {QStringLiteral("systemctl --user daemon-reload"),
          QStringLiteral("systemctl --user enable --now tolvam-cli-leave.timer")},
         {QStringLiteral("systemctl --user stop tolvam-cli-leave.timer"),
          QStringLiteral("systemctl --user daemon-reload")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.manager));
        FakeSystemctl systemctl(c.manager);
        DailyRunChoice choice = Hostile();
        const DailyRunApplied on = ApplyDailyRun(choice, Places(), UserSystemd());
        EXPECT_EQ(systemctl.Changes(), c.onCalls);
        EXPECT_EQ(on.handCommands, c.onByHand);
        EXPECT_EQ(on.systemdAnswered, c.onByHand.isEmpty());
        EXPECT_FALSE(Unit(kDailyService).isEmpty()); // written either way, for the commands by hand

        choice.on = false;
        const DailyRunApplied off = ApplyDailyRun(choice, Places(), UserSystemd());
        EXPECT_EQ(systemctl.Changes(), c.onCalls + c.offCalls);
        EXPECT_EQ(off.handCommands, c.offByHand);
        EXPECT_TRUE(Unit(kDailyService).isEmpty());
        EXPECT_TRUE(Unit(kDailyTimer).isEmpty());
    }
}

} // namespace
} // namespace tolvam::testing
