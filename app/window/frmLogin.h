#pragma once

#include "core/OperationHost.h"

#include <QDialog>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace tolvam {

class CodePage;
class Desktop;
class PasswordKeeper;

// The sign-in dialog: user id, password (masked) and the offer to remember the password. OK and
// Cancel only hide it; the sign-in reads its boxes and loginCancelled afterwards.
class frmLogin : public QDialog, public CredentialsDialog {
    Q_OBJECT

public:
    frmLogin(Desktop& desktop, PasswordKeeper& savedPassword, QWidget* parent = nullptr);

    // True unless the last showing ended with OK. The close box leaves it as it was.
    bool loginCancelled = true;

    // Readies the boxes for a sign-in: the user id last signed in with, the known password, the save box
    // enabled and ticked when there is a password (otherwise left as it was).
    void Prepare(const QString& userPassword, const QString& userId = {}) override;
    // The saved password of `userId` has come from the keyring while the dialog is open: it fills the
    // password box when the box is empty and the user id box names that user.
    void SavedPasswordArrived(const QString& userId, const QString& password);
    // Shows the dialog modally; false unless it ended with OK.
    bool Show() override;
    QString UserId() const override;
    QString Password() const override;
    // With "Save Password" ticked, replaces the saved password by the typed one (in the keyring, or
    // the file where none answers). Called once the site has answered and not refused the sign-in.
    void SavePasswordIfTicked() override;
    // The typed text is checked against the run's charset (Windows-1252 until this is called) once it
    // is the site's own (`known`). Before, nothing is refused: the first sign-in's answer tells the
    // site's charset, and a refused sign-in goes once more in it. Both must outlive the dialog.
    void CheckAgainst(const CodePage& codePage, const bool& known) {
        codePage_ = &codePage;
        codePageKnown_ = &known;
    }

    QLabel* Label1 = nullptr;
    QLineEdit* txtUID = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtPS = nullptr;
    QCheckBox* chkPW = nullptr;
    QWidget* cmdLogin = nullptr;
    QWidget* cmdCancel = nullptr;

public slots:
    void cmdLogin_Click();
    void cmdCancel_Click();

protected:
    bool event(QEvent* event) override;
    // Enter is OK wherever the focus is but on a button (which Enter clicks); Esc is Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // On OK with "Save Password" unticked the saved password goes, whatever the site answers.
    void ForgetPasswordIfUnticked();
    // True when both boxes fit the site's code page; otherwise tells the user which character does not.
    bool TypedTextFitsTheSite();

    Desktop& desktop_;
    PasswordKeeper& savedPassword_;
    const CodePage* codePage_ = nullptr;
    const bool* codePageKnown_ = nullptr;
};

} // namespace tolvam
