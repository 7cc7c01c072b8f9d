#pragma once

#include "core/Desktop.h"

#include <functional>

namespace tolvam::cli {

// The desktop seam without a desktop: every box is a line on stderr, nothing is asked. The error
// report's offer to resume is answered by the command's rule (a failed post is skipped, a failed
// page or sign-in ends the run), and declining ends the program with the command's exit code.
class CliDesktop final : public Desktop {
public:
    // Whether a failed step may be skipped; otherwise the run ends with declineExitCode.
    bool resumeAfterFailure = false;
    int declineExitCode = 4;
    // The answer to a Yes/No/Cancel question: whether to leave feedback again for transactions left
    // before. No, so that an unattended run never thanks a partner twice.
    Answer questionAnswer = Answer::No;

    Answer MessageBox(QWidget* owner, const QString& text, const QString& title, Buttons buttons,
                      Icon icon) override;
    bool Prompt(QWidget* owner, const QString& title, const QString& label, QString& text) override;
    bool OpenAddress(const QString& address) override;
    void SetClipboardText(const QString& text) override;
    QString ClipboardText() const override;
    void Beep() override {}
    // One line: "tolvam-cli: page 2: The request timed out after 60 seconds (Opening feedback page 2...)".
    bool TellFailure(const QString& procedure, const QString& message, const QString& statusText) override;
    // The part of the run a failed step belongs to, by its procedure; none: the procedure's name.
    std::function<QString(const QString& procedure)> stage;
    [[noreturn]] void EndProgram(int exitCode) override;

private:
    bool declined_ = false;
    QString clipboard_;
};

} // namespace tolvam::cli
