/*
 * Declares the Qt implementation of the Desktop interface, through which callers reach dialogs,
 * clipboard, browser and program exit. It adds no fields, so calls share no state here.
 */
#pragma once

#include "core/Desktop.h"

class QFontMetrics;

namespace tolvam {

// The desktop seam on Qt: QMessageBox, QInputDialog, QFileDialog, QDesktopServices, QClipboard.
class QtDesktop final : public Desktop {
public:
    Answer MessageBox(QWidget* owner, const QString& text, const QString& title, Buttons buttons,
                      Icon icon) override;
    Answer Ask(Question question, QWidget* owner, const QString& text, const QString& title, Buttons buttons,
               Icon icon, Answer enter, Answer escape) override;
    // `text` goes in as the suggested value and is replaced only when the user accepts; false
    // means cancelled.
    bool Prompt(QWidget* owner, const QString& title, const QString& label, QString& text) override;
    // `answered` gets nullopt for a cancelled prompt, so an accepted empty text can be told from a
    // cancel.
    void OpenPrompt(QWidget* owner, const QString& title, const QString& label, const QString& text,
                    std::function<void(std::optional<QString>)> answered,
                    const PromptRemarks& remarks = {}) override;
    void OpenMessage(QWidget* owner, const QString& text, Icon icon,
                     std::function<void()> closed = {}) override;
    QString SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                         const QString& filter) override;
    bool OpenAddress(const QString& address) override;
    void SetClipboardText(const QString& text) override;
    QString ClipboardText() const override;
    void Beep() override;
    // Does not return, so callers need no code after it.
    [[noreturn]] void EndProgram(int exitCode) override;

    // The width of the prompt's text box: room for a comment of 80 characters.
    static int PromptBoxWidth(const QFontMetrics& metrics);
};

} // namespace tolvam
