#include "window/QtDesktop.h"

#include "core/AppInfo.h"
#include "core/BackgroundWrites.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <cstdio>
#include <unistd.h>

namespace tolvam {
namespace {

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
    default:
        if (buttons == Buttons::YesNoCancel)
            return Answer::Cancel;
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

QString QtDesktop::SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                                const QString& filter) {
    return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}

bool QtDesktop::Prompt(QWidget* owner, const QString& title, const QString& label, QString& text) {
    QInputDialog prompt(owner);
    prompt.setWindowTitle(title);
    prompt.setLabelText(label);
    prompt.setTextValue(text);
    // Wide enough to show a whole comment of the usual length at once.
    if (auto* box = prompt.findChild<QLineEdit*>())
        box->setMinimumWidth(PromptBoxWidth(box->fontMetrics()));
    if (prompt.exec() != QDialog::Accepted)
        return false;
    text = prompt.textValue();
    return true;
}

int QtDesktop::PromptBoxWidth(const QFontMetrics& metrics) {
    // 80 letters "n" (as wide as a lower-case letter of ordinary text is on average, or wider), with
    // room for the box's frame and margins.
    constexpr int kCharacters = 80;
    constexpr int kFrameAndMargins = 12;
    return metrics.horizontalAdvance(QString(kCharacters, QLatin1Char('n'))) + kFrameAndMargins;
}

bool QtDesktop::OpenAddress(const QString& address) {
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
    std::fflush(nullptr);
    ::_exit(exitCode);
}

} // namespace tolvam
