// The "Daily run..." dialog opened from the real window on a real X server with its key, filled in and
// confirmed; what it asked of systemctl, and what it tells where no user systemd answers. The pictures
// are written for people to look at.
#include "FakeSystemctl.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "core/Language.h"
#include "daily/DailyRunUnits.h"
#include "signin/PasswordKeeper.h"
#include "window/frmDailyRun.h"
#include "window/frmLogin.h"
#include "window/frmMain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

class DailyRunWindow : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        settings.dataDirectory = data.path();
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        window = std::make_unique<frmMain>(desktop, settings);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));
    }

    // Ctrl+D in the window: the dialog, shown.
    frmDailyRun* Open() {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), 30000));
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        auto* dialog = window->findChild<frmDailyRun*>();
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog, 30000));
        }
        return dialog;
    }
    void TearDown() override { window.reset(); }

    static void Confirm(frmDailyRun* dialog) {
        QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    QString UnitFolder() const { return config.filePath(QStringLiteral("systemd/user")); }

    QTemporaryDir data;
    QTemporaryDir config;
    std::unique_ptr<frmMain> window;
};

TEST_F(DailyRunWindow, OnAndOffThroughTheDialogReachSystemctl) {
    FakeSystemctl systemctl(FakeSystemctl::Manager::Running);
    frmDailyRun* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The schedule as the user systemd reports it.
    EXPECT_TRUE(dialog->lblNextRun->text().contains(
        QLocale().toString(QDateTime::fromSecsSinceEpoch(1798707600), QLocale::ShortFormat)))
        << dialog->lblNextRun->text().toStdString();
    dialog->chkOn->setChecked(true);
    dialog->txtUserId->setText(QStringLiteral("demo"));
    dialog->txtTime->setTime(QTime(6, 30));
    dialog->optFixed->setChecked(true);
    dialog->txtComment->setText(QStringLiteral("Great partner, thanks!"));
    GrabShown(*dialog, "daily-run.png");
    Confirm(dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(systemctl.Changes(),
              (QStringList{QStringLiteral("--user daemon-reload"),
                           QStringLiteral("--user enable --now tolvam-cli-leave.timer")}));
    EXPECT_TRUE(QFile::exists(QDir(UnitFolder()).filePath(kDailyService)));

    // Opened again it shows the choice; off disables the timer and removes the units.
    QTest::qWait(50); // the closed dialog is deleted
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->chkOn->isChecked());
    EXPECT_EQ(dialog->txtComment->text(), QStringLiteral("Great partner, thanks!"));
    dialog->chkOn->setChecked(false);
    Confirm(dialog);
    EXPECT_EQ(systemctl.Changes().mid(2),
              (QStringList{QStringLiteral("--user disable --now tolvam-cli-leave.timer"),
                           QStringLiteral("--user daemon-reload")}));
    EXPECT_FALSE(QFile::exists(QDir(UnitFolder()).filePath(kDailyService)));
}

TEST_F(DailyRunWindow, WithoutAUserSystemdTheDialogSaysSoAndShowsTheTwoCommands) {
    FakeSystemctl systemctl(FakeSystemctl::Manager::Absent);
    frmDailyRun* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->chkOn->setChecked(true);
    dialog->txtUserId->setText(QStringLiteral("demo"));
    Confirm(dialog);
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_TRUE(dialog->lblProblem->isVisible());
    const QString said = dialog->lblProblem->text();
    EXPECT_TRUE(
        said.contains(QStringLiteral("No user systemd answered (Failed to connect to bus: No medium found)")))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("\n\nsystemctl --user daemon-reload\n"
                                             "systemctl --user enable --now tolvam-cli-leave.timer")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(UnitFolder()));
    EXPECT_TRUE(QFile::exists(QDir(UnitFolder()).filePath(kDailyTimer)));
    GrabShown(*dialog, "daily-run-no-systemd.png");
}

// A comment whose braces are wrong would make every day's run end before it posts: the dialog says
// so, naming the piece, and changes nothing.
TEST_F(DailyRunWindow, AFixedCommentWithWrongBracesIsRefused) {
    FakeSystemctl systemctl(FakeSystemctl::Manager::Running);
    frmDailyRun* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->chkOn->setChecked(true);
    dialog->txtUserId->setText(QStringLiteral("demo"));
    dialog->optFixed->setChecked(true);
    dialog->txtComment->setText(QStringLiteral("Thanks {naem}!"));
    Confirm(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->lblProblem->text().contains(QStringLiteral("{naem}")));
    EXPECT_FALSE(QFile::exists(QDir(UnitFolder()).filePath(kDailyTimer)));
}

// Without a saved password the dialog names the sign-in's box to tick as that box reads, in every
// language.
TEST_F(DailyRunWindow, TheHintWithoutASavedPasswordNamesTheSignInBoxAsItReads) {
    FakeSystemctl systemctl(FakeSystemctl::Manager::Running);
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Language::Install(QLatin1String(language)));
        PasswordKeeper keeper(settings, nullptr);
        const frmLogin login(desktop, keeper);
        const frmDailyRun dialog(settings, QStringLiteral("nobody-saved"), {});
        EXPECT_TRUE(dialog.lblPassword->text().contains(login.chkPW->text()))
            << dialog.lblPassword->text().toStdString();
        // What it shows of the user's and systemctl's words is never read as markup.
        for (const QLabel* label :
             {dialog.lblPassword, dialog.lblProblem, dialog.lblNextRun, dialog.lblLastRun})
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    Language::Install(Language::kEnglish);
}

} // namespace
