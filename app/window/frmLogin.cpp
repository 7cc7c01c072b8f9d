#include "window/frmLogin.h"

#include "core/CodePage.h"
#include "core/Desktop.h"
#include "signin/PasswordKeeper.h"
#include "signin/SignInTexts.h"
#include "window/HoverButtons.h"
#include "window/KeyboardAccess.h"
#include "window/Look.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace tolvam {
namespace {

constexpr int kLabelGap = 6;

QLabel* WhiteBoldLabel(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    look::SetTextColour(label, Qt::white);
    return label;
}

} // namespace

frmLogin::frmLogin(Desktop& desktop, PasswordKeeper& savedPassword, QWidget* parent)
    : QDialog(parent), desktop_(desktop), savedPassword_(savedPassword) {
    using namespace SignInTexts;
    setWindowTitle(kDialogCaption);
    setFixedSize(312, 191);
    setFont(look::ApplicationFont());
    look::PaintWindow(this);
    look::CentreOnScreen(this);

    Label1 = WhiteBoldLabel(this, kUserIdLabel, QRect(37, 30, 57, 15));
    txtUID = new QLineEdit(this);
    txtUID->setGeometry(106, 25, 147, 24);
    Label2 = WhiteBoldLabel(this, kPasswordLabel, QRect(37, 76, 57, 15));
    txtPS = new QLineEdit(this);
    txtPS->setGeometry(106, 71, 147, 24);
    txtPS->setEchoMode(QLineEdit::Password);
    // Each character of the password shows as "*", whatever the style would draw.
    txtPS->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // Labels whose words need more room than the English ones end before their boxes.
    for (QLabel* label : {Label1, Label2})
        look::GiveRoomBefore(label, txtUID->x(), kLabelGap);
    chkPW = new QCheckBox(kSavePassword, this);
    chkPW->setGeometry(69, 114, 220, 19);
    look::GiveRoom(chkPW);
    look::SetTextColour(chkPW, Qt::white);
    cmdLogin = look::CommandButton(this, kOk, QRect(62, 154, 83, 26));
    cmdCancel = look::CommandButton(this, kCancel, QRect(169, 154, 83, 26));

    HoverButtons::OnClick(cmdLogin, this, [this] { cmdLogin_Click(); });
    HoverButtons::OnClick(cmdCancel, this, [this] { cmdCancel_Click(); });
    auto* keyboard = new KeyboardAccess(this);
    keyboard->AddButton(cmdLogin);
    keyboard->AddButton(cmdCancel);
}

void frmLogin::Prepare(const QString& userPassword, const QString& userId) {
    txtUID->setText(userId);
    txtPS->setText(userPassword);
    chkPW->setEnabled(true);
    if (!userPassword.isEmpty())
        chkPW->setChecked(true);
}

void frmLogin::SavedPasswordArrived(const QString& userId, const QString& password) {
    if (!txtPS->text().isEmpty() || txtUID->text() != userId)
        return;
    txtPS->setText(password);
    chkPW->setChecked(true);
}

bool frmLogin::Show() {
    loginCancelled = true;
    exec();
    return !loginCancelled;
}

QString frmLogin::UserId() const {
    return txtUID->text();
}

QString frmLogin::Password() const {
    return txtPS->text();
}

void frmLogin::SavePasswordIfTicked() {
    if (chkPW->isChecked())
        savedPassword_.Save(txtUID->text(), txtPS->text());
}

void frmLogin::ForgetPasswordIfUnticked() {
    if (!chkPW->isChecked())
        savedPassword_.Forget(txtUID->text());
}

bool frmLogin::TypedTextFitsTheSite() {
    using namespace SignInTexts;
    if (codePageKnown_ && !*codePageKnown_)
        return true;
    for (const auto& [box, name] : {std::pair{txtUID, kUserIdName}, std::pair{txtPS, kPasswordName}}) {
        const QString character =
            codePage_ ? codePage_->FirstUnencodable(box->text()) : FirstUnencodable(box->text());
        if (character.isEmpty())
            continue;
        desktop_.MessageBox(this, kCannotSend.arg(name.Text(), character), kDialogCaption,
                            Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
        box->setFocus();
        return false;
    }
    return true;
}

void frmLogin::cmdLogin_Click() {
    // A character the site's code page has no byte for would be changed on the way, and the sign-in
    // could never succeed: the dialog stays open, and nothing is posted, saved or deleted.
    if (!TypedTextFitsTheSite())
        return;
    ForgetPasswordIfUnticked();
    loginCancelled = false;
    accept();
}

void frmLogin::cmdCancel_Click() {
    loginCancelled = true;
    reject();
}

void frmLogin::keyPressEvent(QKeyEvent* event) {
    // Enter in a box or on the check box confirms, as users expect of a sign-in form; the boxes pass
    // it on to the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdLogin_Click();
        return;
    }
    QDialog::keyPressEvent(event); // Esc rejects: loginCancelled stays true, as for Cancel
}

bool frmLogin::event(QEvent* event) {
    // Whenever the dialog becomes the active window, typing starts in the user id box.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        txtUID->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
}

} // namespace tolvam
