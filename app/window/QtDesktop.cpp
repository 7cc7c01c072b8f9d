/*
 * Carries out the program's dialogs, clipboard access, address opening and final exit through Qt.
 * The blocking dialogs run a nested event loop in exec() and hand the answer straight back, while
 * OpenPrompt() and OpenMessage() return at once and report later through a callback. Both kinds of
 * prompt are built by NewPrompt(), so they look alike, and every message box takes its icon from
 * ToQt(). An exit passes through EndProgram(), which waits for background writes before it ends
 * the process.
 */
#include "window/QtDesktop.h"

#include "core/AppInfo.h"
#include "core/BackgroundWrites.h"
#include "window/CommentCounter.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace tolvam {
namespace {

// None and any value outside the enum leave the switch and give a box without an icon.
QMessageBox::Icon ToQt(Desktop::Icon icon) {
    switch (icon) {
    case Desktop::Icon::Information:
        return QMessageBox::Information;
    case Desktop::Icon::Exclamation:
        return QMessageBox::Warning;
    case Desktop::Icon::Question:
        return QMessageBox::Question;
    case Desktop::Icon::Critical:
        return QMessageBox::Critical;
    case Desktop::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Desktop::Answer QtDesktop::MessageBox(QWidget* owner, const QString& text, const QString& title,
                                      Buttons buttons, Icon icon) {
    QMessageBox box(ToQt(icon), title.isEmpty() ? QString::fromLatin1(kProductName) : title, text,
                    QMessageBox::NoButton, owner);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // OK ends up here, as does any result without a case above. A box that offered no OK button
    // must not report Ok, so Yes/No/Cancel gives Cancel and Yes/No gives No.
    default:
        if (buttons == Buttons::YesNoCancel)
            return Answer::Cancel;
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

// Works like MessageBox(), but the caller decides what Enter and Esc stand for. The first
// parameter has no influence on the box. If `enter` is an answer without a shown button, the
// choice of the default button stays with Qt; `escape` may be such an answer too.
Desktop::Answer QtDesktop::Ask(Question, QWidget* owner, const QString& text, const QString& title,
                               Buttons buttons, Icon icon, Answer enter, Answer escape) {
    QMessageBox box(ToQt(icon), title.isEmpty() ? QString::fromLatin1(kProductName) : title, text,
                    QMessageBox::NoButton, owner);
    const QMessageBox::StandardButtons shown =
        buttons == Buttons::YesNoCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
        : buttons == Buttons::OkCancel  ? QMessageBox::Ok | QMessageBox::Cancel
        : buttons == Buttons::Ok        ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                        : QMessageBox::Yes | QMessageBox::No;
    box.setStandardButtons(shown);
    const auto standard = [](Answer answer) {
        switch (answer) {
        case Answer::Ok:
            return QMessageBox::Ok;
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
        }
        return QMessageBox::NoButton;
    };
    if (QAbstractButton* byDefault = box.button(standard(enter)))
        box.setDefaultButton(qobject_cast<QPushButton*>(byDefault));
    // Esc and the close button: the shown button of that answer, or an unseen one of its own.
    QAbstractButton* onEscape = box.button(standard(escape));
    // With Yes/No buttons and `escape` set to Cancel, button(Cancel) is null. The hidden button
    // then gives Esc something to press, and the caller gets Cancel, which it can tell from a
    // click on No.
    if (onEscape == nullptr) {
        onEscape = box.addButton(QString(), QMessageBox::RejectRole);
        onEscape->hide();
    }
    box.setEscapeButton(onEscape);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // This test has to come before the lookup below: the hidden button is not a standard one, so
    // standardButton() would give NoButton and the default case would turn Esc into Ok.
    if (clicked == onEscape || clicked == nullptr)
        return escape;
    switch (box.standardButton(clicked)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

QString QtDesktop::SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                                const QString& filter) {
    return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}

namespace {

// Builds the dialog without showing it; the caller shows it and sees to its deletion. If no line
// edit is found in it, the dialog keeps Qt's own width.
QInputDialog* NewPrompt(QWidget* owner, const QString& title, const QString& label, const QString& text) {
    auto* prompt = new QInputDialog(owner);
    prompt->setWindowTitle(title);
    prompt->setLabelText(label);
    prompt->setTextValue(text);
    // Wide enough to show a whole comment of the usual length at once.
    if (auto* box = prompt->findChild<QLineEdit*>())
        box->setMinimumWidth(QtDesktop::PromptBoxWidth(box->fontMetrics()));
    return prompt;
}

} // namespace

bool QtDesktop::Prompt(QWidget* owner, const QString& title, const QString& label, QString& text) {
    const std::unique_ptr<QInputDialog> prompt(NewPrompt(owner, title, label, text));
    if (prompt->exec() != QDialog::Accepted)
        return false;
    // Reached only after OK, so a cancelled prompt leaves the caller's text as it was.
    text = prompt->textValue();
    return true;
}

void QtDesktop::OpenPrompt(QWidget* owner, const QString& title, const QString& label, const QString& text,
                           std::function<void(std::optional<QString>)> answered,
                           const PromptRemarks& remarks) {
    QInputDialog* prompt = NewPrompt(owner, title, label, text);
    // The prompt is also the connection's context, so if it is destroyed before it finishes,
    // `answered` is not called.
    QObject::connect(prompt, &QDialog::finished, prompt,
                     [prompt, answered = std::move(answered)](int result) {
                         // The dialog is still emitting its signal here, so it must not be deleted
                         // directly. deleteLater() waits for the event loop, which keeps
                         // textValue() valid on the next line.
                         prompt->deleteLater();
                         answered(result == QDialog::Accepted ? std::optional<QString>(prompt->textValue())
                                                              : std::nullopt);
                     });
    // Returns at once; the answer comes through the finished signal once the user closes the
    // prompt.
    prompt->open();
    if (remarks)
        AddRemark(prompt, remarks);
}

void QtDesktop::OpenMessage(QWidget* owner, const QString& text, Icon icon, std::function<void()> closed) {
    auto* box = new QMessageBox(ToQt(icon), QString::fromLatin1(kProductName), text, QMessageBox::Ok, owner);
    // Nobody holds the box after this function returns, so it deletes itself when it closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Bound to the owner too: a window closed meanwhile gets no call.
    if (closed)
        QObject::connect(box, &QDialog::finished, owner ? static_cast<QObject*>(owner) : box,
                         [closed = std::move(closed)] { closed(); });
    box->open();
}

int QtDesktop::PromptBoxWidth(const QFontMetrics& metrics) {
    // 80 letters "n" (as wide as a lower-case letter of ordinary text is on average, or wider), with
    // room for the box's frame and margins.
    constexpr int kCharacters = 80;
    constexpr int kFrameAndMargins = 12;
    // With a font whose "n" is 7 pixels wide, this gives 80 * 7 + 12 = 572 pixels.
    return metrics.horizontalAdvance(QString(kCharacters, QLatin1Char('n'))) + kFrameAndMargins;
}

bool QtDesktop::OpenAddress(const QString& address) {
    // TolerantMode lets QUrl mend small mistakes in the address, such as an unencoded space,
    // instead of rejecting it.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void QtDesktop::SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString QtDesktop::ClipboardText() const {
    return QGuiApplication::clipboard()->text();
}

void QtDesktop::Beep() {
    QApplication::beep();
}

void QtDesktop::EndProgram(int exitCode) {
    // "At once": no event loop unwinding, no closing steps, no destructors of windows. Only a file
    // being written in the background (the response cache, the history) is finished, not cut off halfway.
    BackgroundWrites::FinishAll();
    // _exit() does not flush the C streams, so buffered output would be lost without this. It
    // follows FinishAll() so that anything printed during those last writes gets out too.
    std::fflush(nullptr);
    ::_exit(exitCode);
}

} // namespace tolvam
