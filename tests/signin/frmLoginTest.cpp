/*
 * Drives the sign-in dialog on its own, with no site behind it, and checks what it shows, what OK
 * and Cancel leave in loginCancelled, and what happens to the password file. A fixture gives each
 * test a fresh folder, a scripted desktop that records message boxes, and a keeper that works on
 * the file alone. The usual order is the sign-in's: Prepare fills the boxes, the user types, OK or
 * Cancel sets the outcome, and SavePasswordIfTicked is a separate later call that writes the file.
 * OK itself deletes the file when the box is unticked and otherwise leaves it alone.
 */
#include "window/frmLogin.h"
#include "ScriptedDesktop.h"
#include "core/CodePage.h"
#include "core/Settings.h"
#include "signin/PasswordKeeper.h"
#include "signin/SavedPassword.h"
#include "window/HoverButtons.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

class SignInDialog : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(HoverButtons::Load(&error)) << error.toStdString();
        settings.dataDirectory = dir.path();
    }

    QString PasswordFile() const { return settings.FilePath(QStringLiteral("qlux.pwd")); }
    // An empty result means no file as well as an empty one, so the tests that compare before and
    // after first ASSERT that Save worked.
    QByteArray PasswordFileContent() const {
        QFile file(PasswordFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Clicks one of the dialog's flat buttons as the user would.
    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }

    // The order of these members counts: they are built from the top and destroyed from the
    // bottom, so the folder, the settings and the desktop are there for as long as the keeper,
    // which uses them.
    QTemporaryDir dir;
    Settings settings;
    tolvam::testing::ScriptedDesktop desktop;
    // The file alone, as where no keyring is; its failures in a box, as the main window shows them.
    PasswordKeeper keeper{settings, nullptr, {{}, [this](const QString& text) {
                                                  desktop.MessageBox(nullptr, text, QString(),
                                                                     Desktop::Buttons::Ok,
                                                                     Desktop::Icon::Exclamation);
                                              }}};
};

} // namespace

TEST_F(SignInDialog, IsLaidOutAsDesigned) {
    frmLogin dialog(desktop, keeper);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Login"));
    EXPECT_EQ(dialog.size(), QSize(312, 191));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("User ID"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Password"));
    EXPECT_EQ(dialog.chkPW->text(), QStringLiteral("Save Password For Future Use"));
    EXPECT_EQ(dialog.cmdLogin->property("Caption").toString(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.cmdCancel->property("Caption").toString(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.txtUID->geometry(), QRect(106, 25, 147, 24));
    EXPECT_EQ(dialog.txtPS->geometry(), QRect(106, 71, 147, 24));
    EXPECT_EQ(dialog.chkPW->geometry(), QRect(69, 114, 220, 19));
    EXPECT_EQ(dialog.cmdLogin->geometry(), QRect(62, 154, 83, 26));
    EXPECT_EQ(dialog.cmdCancel->geometry(), QRect(169, 154, 83, 26));
    EXPECT_EQ(dialog.txtPS->echoMode(), QLineEdit::Password);
    // Cancelled until OK says otherwise, so a dialog closed in another way counts as cancelled.
    EXPECT_TRUE(dialog.loginCancelled);
}

TEST_F(SignInDialog, PrepareEmptiesTheUserIdAndTicksTheBoxOnlyForAKnownPassword) {
    frmLogin dialog(desktop, keeper);
    // Prepare has to undo both of these: the old text goes, since no user id is passed, and the
    // box is enabled again.
    dialog.txtUID->setText(QStringLiteral("old"));
    dialog.chkPW->setEnabled(false);
    dialog.Prepare(QStringLiteral("secret"));
    EXPECT_EQ(dialog.txtUID->text(), QString());
    EXPECT_EQ(dialog.txtPS->text(), QStringLiteral("secret"));
    EXPECT_TRUE(dialog.chkPW->isEnabled());
    EXPECT_TRUE(dialog.chkPW->isChecked());

    // With no password the tick stays as the user left it, either way.
    for (bool ticked : {true, false}) {
        dialog.chkPW->setChecked(ticked);
        dialog.Prepare(QString());
        EXPECT_EQ(dialog.chkPW->isChecked(), ticked);
    }
}

TEST_F(SignInDialog, TheUserIdBoxTakesTheFocusOnEveryShowingAndActivation) {
    frmLogin dialog(desktop, keeper);
    dialog.Prepare(QStringLiteral("pw"));
    dialog.txtPS->setFocus();
    dialog.show();
    // hasFocus() is true only in the active window, hence the wait. The checks further down use
    // focusWidget(), which names the dialog's focused child whether or not the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(dialog.txtUID->hasFocus());

    // Back from another window of the program.
    dialog.txtPS->setFocus();
    ASSERT_EQ(dialog.focusWidget(), dialog.txtPS);
    // The event is sent straight to the dialog and handled before sendEvent returns, so no second
    // window is needed.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&dialog, &activate);
    EXPECT_EQ(dialog.focusWidget(), dialog.txtUID);

    // Shown again.
    dialog.txtPS->setFocus();
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), dialog.txtUID);
}

TEST_F(SignInDialog, OkWithTheBoxTickedLeavesTheSavedPasswordUntilTheSiteHasAnswered) {
    ASSERT_TRUE(
        SavedPassword::Save(PasswordFile(), QStringLiteral("old"), settings.passwordFileKey, nullptr));
    const QByteArray before = PasswordFileContent();
    frmLogin dialog(desktop, keeper);
    dialog.Prepare(QString());
    dialog.show();
    dialog.txtUID->setText(QStringLiteral("demo"));
    dialog.txtPS->setText(QStringLiteral("abcdefgh"));
    dialog.chkPW->setChecked(true);
    // With the box ticked OK only closes the dialog; the write is left to the caller, who learns
    // the site's answer, so that a refused password does not replace a good one.
    Click(dialog.cmdLogin);
    EXPECT_FALSE(dialog.loginCancelled);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(PasswordFileContent(), before);

    // The sign-in saves it once the site has not refused it.
    dialog.SavePasswordIfTicked();
    EXPECT_EQ(PasswordFileContent().size(), 26);
    EXPECT_EQ(SavedPassword::Load(PasswordFile(), settings.passwordFileKey), QStringLiteral("abcdefgh"));
    EXPECT_FALSE(PasswordFileContent().contains("demo"));
}

TEST_F(SignInDialog, SavingWithTheBoxUntickedWritesNothing) {
    frmLogin dialog(desktop, keeper);
    dialog.Prepare(QString());
    dialog.txtPS->setText(QStringLiteral("abcdefgh"));
    dialog.chkPW->setChecked(false);
    dialog.SavePasswordIfTicked();
    EXPECT_FALSE(QFile::exists(PasswordFile()));
}

TEST_F(SignInDialog, OkRefusesACharacterTheSiteCannotReceiveAndTouchesNothing) {
    struct Case {
        const char* name;
        bool inPassword;
        // `typed` goes into the box that inPassword picks; the other gets "demo". `character` is
        // the first one Windows-1252 lacks, which the message has to quote: in "éΩ" the first
        // letter passes and the second is named. U+1F600 takes two UTF-16 units, so the check has
        // to take the pair together to quote it.
        const char16_t* typed;
        const char16_t* character;
    };
    const Case cases[] = {
        {"user id, Latin Extended", false, u"d\u0113mo", u"\u0113"},
        {"user id, CJK", false, u"\u4e2d\u6587", u"\u4e2d"},
        {"password, outside the basic plane", true, u"pa\U0001F600ss", u"\U0001F600"},
        {"password, Greek after a Windows-1252 letter", true, u"\u00e9\u03a9", u"\u03a9"},
    };
    ASSERT_TRUE(
        SavedPassword::Save(PasswordFile(), QStringLiteral("kept"), settings.passwordFileKey, nullptr));
    const QByteArray before = PasswordFileContent();
    for (const Case& c : cases) {
        // Both ticks matter: an accepted OK with the box unticked deletes the file, so the refusal
        // has to come before that step.
        for (bool ticked : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.name << (ticked ? ", ticked" : ", unticked"));
            desktop.boxes.clear();
            frmLogin dialog(desktop, keeper);
            dialog.Prepare(QString());
            dialog.show();
            dialog.txtUID->setText(c.inPassword ? QStringLiteral("demo") : QString::fromUtf16(c.typed));
            dialog.txtPS->setText(c.inPassword ? QString::fromUtf16(c.typed) : QStringLiteral("demo"));
            dialog.chkPW->setChecked(ticked);
            Click(dialog.cmdLogin);

            // The dialog stays open for another try, and loginCancelled must not have been
            // cleared, or closing it now would count as a sign-in.
            EXPECT_TRUE(dialog.loginCancelled);
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_EQ(desktop.boxes.size(), 1u);
            EXPECT_TRUE(desktop.boxes[0].text.contains(QString::fromUtf16(c.character)))
                << desktop.boxes[0].text.toStdString();
            EXPECT_TRUE(desktop.boxes[0].text.contains(c.inPassword ? QStringLiteral("password")
                                                                    : QStringLiteral("user ID")));
            EXPECT_EQ(dialog.focusWidget(), c.inPassword ? dialog.txtPS : dialog.txtUID);
            EXPECT_EQ(PasswordFileContent(), before);
        }
    }
}

TEST_F(SignInDialog, OkTakesEveryCharacterOfTheSitesCodePage) {
    frmLogin dialog(desktop, keeper);
    dialog.Prepare(QString());
    // The euro sign, Ÿ and the ellipsis lie between 0x80 and 0x9F in Windows-1252, where Latin-1
    // has no printable characters, so a check against Latin-1 would wrongly refuse them.
    dialog.txtUID->setText(QString::fromUtf16(u"J\u00fcrgen \u20ac\u0178"));
    dialog.txtPS->setText(QString::fromUtf16(u"\u00e6\u00f8\u00e5 \u2026"));
    dialog.cmdLogin_Click();
    EXPECT_FALSE(dialog.loginCancelled);
    EXPECT_TRUE(desktop.boxes.empty());
}

// On a site met for the first time the charset is a guess until the sign-in's answer declares the
// site's own: a password Windows-1252 cannot carry is refused only once the site is known to speak it.
TEST_F(SignInDialog, OkRefusesACharacterOnlyOnceTheSitesCharsetIsKnown) {
    const CodePage windows1252;
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "known" : "not known yet");
        desktop.boxes.clear();
        frmLogin dialog(desktop, keeper);
        dialog.CheckAgainst(windows1252, known);
        dialog.Prepare(QString());
        dialog.txtUID->setText(QStringLiteral("demo"));
        // The ł (U+0142) is not in Windows-1252. While the charset is not known OK lets it
        // through: loginCancelled becomes false and no box comes up. Once it is known OK refuses:
        // loginCancelled stays true, with one box. So `known` itself is the expected value.
        dialog.txtPS->setText(QString::fromUtf16(u"has\u0142o"));
        dialog.cmdLogin_Click();
        EXPECT_EQ(dialog.loginCancelled, known);
        EXPECT_EQ(desktop.boxes.size(), known ? 1u : 0u);
    }
}

TEST_F(SignInDialog, OkWithTheBoxUntickedForgetsThePassword) {
    ASSERT_TRUE(
        SavedPassword::Save(PasswordFile(), QStringLiteral("old"), settings.passwordFileKey, nullptr));
    frmLogin dialog(desktop, keeper);
    dialog.Prepare(QString());
    dialog.chkPW->setChecked(false);
    dialog.cmdLogin_Click();
    EXPECT_FALSE(QFile::exists(PasswordFile()));
    // The second OK finds no file left to delete, and that must not be reported as a failure.
    dialog.cmdLogin_Click();
    EXPECT_FALSE(QFile::exists(PasswordFile()));
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(SignInDialog, EnterInEitherBoxActsAsOk) {
    for (int box = 0; box < 2; ++box) {
        frmLogin dialog(desktop, keeper);
        dialog.Prepare(QString());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* edit = box == 0 ? dialog.txtUID : dialog.txtPS;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(dialog.loginCancelled) << "box " << box;
        EXPECT_FALSE(dialog.isVisible());
    }
}

// From the keyboard: Enter is OK wherever the focus is but on "Cancel", which Enter and Space click
// as they click "OK"; Esc is Cancel.
TEST_F(SignInDialog, TheKeyboardReachesOkAndCancel) {
    const struct {
        const char* name;
        int focus; // 0 the check box, 1 OK, 2 Cancel
        Qt::Key key;
        bool cancelled;
    } cases[] = {
        {"Enter on the check box", 0, Qt::Key_Return, false},
        {"Enter on OK", 1, Qt::Key_Return, false},
        {"Space on OK", 1, Qt::Key_Space, false},
        {"Enter on Cancel", 2, Qt::Key_Return, true},
        {"Space on Cancel", 2, Qt::Key_Space, true},
        {"Esc", 0, Qt::Key_Escape, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmLogin dialog(desktop, keeper);
        dialog.Prepare(QString());
        dialog.loginCancelled = true; // as the sign-in sets it before showing
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget* focus = c.focus == 0 ? static_cast<QWidget*>(dialog.chkPW)
                                      : (c.focus == 1 ? dialog.cmdLogin : dialog.cmdCancel);
        focus->setFocus();
        QTest::keyClick(focus, c.key);
        EXPECT_EQ(dialog.loginCancelled, c.cancelled);
        // loginCancelled was true from the start, so in the Cancel cases a key that did nothing
        // would pass the check above; only the closed dialog shows that the key worked.
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(SignInDialog, CancelAndTheCloseBoxNeverTouchTheSavedPassword) {
    ASSERT_TRUE(
        SavedPassword::Save(PasswordFile(), QStringLiteral("kept"), settings.passwordFileKey, nullptr));
    const QByteArray before = PasswordFileContent();
    frmLogin dialog(desktop, keeper);
    // One dialog goes through all four pairs of tick and way out. The unticked rounds are the
    // telling ones, as OK would delete the file there.
    for (bool ticked : {true, false}) {
        for (bool closeBox : {false, true}) {
            dialog.loginCancelled = true;
            dialog.Prepare(QString());
            dialog.chkPW->setChecked(ticked);
            dialog.txtPS->setText(QStringLiteral("typed"));
            dialog.show();
            if (closeBox)
                dialog.close();
            else
                Click(dialog.cmdCancel);
            EXPECT_TRUE(dialog.loginCancelled);
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(PasswordFileContent(), before);
        }
    }
    // The other way round: with no file and the box ticked, Cancel must not create one.
    QFile::remove(PasswordFile());
    dialog.chkPW->setChecked(true);
    dialog.cmdCancel_Click();
    EXPECT_FALSE(QFile::exists(PasswordFile()));
    // The tick survives a Cancel for the next showing in the same run.
    dialog.Prepare(QString());
    EXPECT_TRUE(dialog.chkPW->isChecked());
}

TEST_F(SignInDialog, APasswordFileThatCannotBeWrittenIsToldAndTheSignInGoesOn) {
    settings.dataDirectory = dir.filePath(QStringLiteral("no-such-folder"));
    frmLogin dialog(desktop, keeper);
    dialog.Prepare(QString());
    dialog.txtPS->setText(QStringLiteral("secret-value"));
    dialog.chkPW->setChecked(true);
    dialog.cmdLogin_Click();
    EXPECT_FALSE(dialog.loginCancelled);
    dialog.SavePasswordIfTicked();
    // OK touches no file with the box ticked, so the failure belongs to the save that follows; it
    // is told in a single box, whose text must not give the password away.
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_FALSE(desktop.boxes[0].text.contains(QStringLiteral("secret-value")));
}

TEST_F(SignInDialog, ASavedPasswordArrivingLaterFillsOnlyAnEmptyBoxOfItsUser) {
    struct Case {
        const char* name;
        QString shownUser;
        QString typed;
        QString arrivingFor;
        QString after;
    };
    const QString pw = QStringLiteral("saved");
    // The password is filled in only when its user is the one shown and the box is still empty, so
    // typing in the meantime wins and "other" leaves demo's box empty.
    for (const Case& c : {Case{"empty box, same user", "demo", "", "demo", pw},
                          Case{"typed already", "demo", "typed", "demo", "typed"},
                          Case{"another user", "demo", "", "other", ""}}) {
        SCOPED_TRACE(c.name);
        frmLogin dialog(desktop, keeper);
        dialog.Prepare(QString(), c.shownUser);
        EXPECT_EQ(dialog.txtUID->text(), c.shownUser);
        dialog.txtPS->setText(c.typed);
        dialog.SavedPasswordArrived(c.arrivingFor, pw);
        EXPECT_EQ(dialog.txtPS->text(), c.after);
        // The tick follows the fill: with "saved" put in, the box is ticked; with "typed" or
        // nothing it stays as a new dialog has it, unticked.
        EXPECT_EQ(dialog.chkPW->isChecked(), c.after == pw);
    }
}
