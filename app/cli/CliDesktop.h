#pragma once

#include "core/Desktop.h"
#include "core/Failure.h"

#include <functional>

namespace tolvam::cli {

// The desktop seam without a desktop: every box is a line on stderr, nothing is asked. Each question
// is answered by its kind: the error report's offer to resume by the command's rule (a failed post is
// skipped, a failed page or sign-in ends the run; declining ends the program with the command's exit
// code), the request to mail the report is passed over, and the question about rows left before by
// --again; a partner on the never list is never posted for.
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
    Answer Ask(Question question, QWidget* owner, const QString& text, const QString& title, Buttons buttons,
               Icon icon, Answer enter, Answer escape) override;
    bool Prompt(QWidget* owner, const QString& title, const QString& label, QString& text) override;
    bool OpenAddress(const QString& address) override;
    void SetClipboardText(const QString& text) override;
    QString ClipboardText() const override;
    void Beep() override {}
    // One line: "tolvam-cli: page 2: The request timed out after 60 seconds (Opening feedback page 2...)".
    bool TellFailure(const Failure& failure, const QString& statusText) override;
    // Called before a line goes to stderr: a progress bar drawn there ends its line first.
    std::function<void()> beforeLine;
    // Called with the exit code as the program ends here: a run that asked to be told how it ended
    // (--notify) is told also when a failed page or sign-in ends it.
    std::function<void(int)> beforeEnd;
    [[noreturn]] void EndProgram(int exitCode) override;

    // Which part of the run a failure belongs to, for its line: "sign-in", "page 2", "feedback".
    static QString StageText(const FailureStage& stage);

private:
    bool declined_ = false;
    QString clipboard_;
};

} // namespace tolvam::cli
