#include "cli/CliDesktop.h"

#include "cli/CliTexts.h"
#include "core/BackgroundWrites.h"
#include "core/ErrorReport.h"
#include "core/Failure.h"

#include <cstdio>
#include <unistd.h>

namespace tolvam::cli {
Desktop::Answer CliDesktop::MessageBox(QWidget*, const QString& text, const QString&, Buttons buttons, Icon) {
    if (beforeLine)
        beforeLine();
    std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(text));
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

Desktop::Answer CliDesktop::Ask(Question question, QWidget* owner, const QString& text, const QString& title,
                                Buttons buttons, Icon icon, Answer, Answer) {
    switch (question) {
    case Question::ResumeAfterFailure:
        declined_ = !resumeAfterFailure;
        return resumeAfterFailure ? Answer::Yes : Answer::No;
    case Question::MailReport:
        // Says nothing a terminal user can act on; the failure's line did, and the file has the report.
        return Answer::Ok;
    case Question::NeverListedRow:
        // The command line never posts for one row alone; were it asked, a partner on the list stays so.
        return Answer::No;
    case Question::LeftBeforeRows: {
        const QString said = questionAnswer == Answer::Yes  ? CliTexts::kAnswerYes
                             : questionAnswer == Answer::No ? CliTexts::kAnswerNo
                                                            : CliTexts::kAnswerCancel;
        if (beforeLine)
            beforeLine();
        std::fprintf(stderr, "tolvam-cli: %s %s\n", qUtf8Printable(text), qUtf8Printable(said));
        return questionAnswer;
    }
    }
    return MessageBox(owner, text, title, buttons, icon);
}

QString CliDesktop::StageText(const FailureStage& stage) {
    using namespace CliTexts;
    switch (stage.part) {
    case FailureStage::Part::SignIn:
        return kStageSignIn;
    case FailureStage::Part::Page:
        return kStagePage.arg(stage.page);
    case FailureStage::Part::Feedback:
        return kStageFeedback;
    case FailureStage::Part::Retrieval:
    case FailureStage::Part::None:
        break;
    }
    return kStageRetrieval;
}

bool CliDesktop::TellFailure(const Failure& failure, const QString& statusText) {
    using namespace CliTexts;
    // One line, whatever line ends the site's or the system's texts hold; the status follows the
    // message in brackets, so the message's full stop goes.
    const auto oneLine = [](QString text) {
        return text.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '))
            .trimmed();
    };
    QString said = oneLine(failure.Message());
    const QString status = oneLine(statusText);
    if (!status.isEmpty() && said.endsWith(QLatin1Char('.')))
        said.chop(1);
    const QString where = StageText(failure.Stage());
    const QString line =
        status.isEmpty() ? kFailureLineWithoutStatus.arg(where, said) : kFailureLine.arg(where, said, status);
    if (beforeLine)
        beforeLine();
    std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(line));
    return true;
}

bool CliDesktop::Prompt(QWidget*, const QString&, const QString&, QString&) {
    return false; // no prompts: the command line says everything up front
}

bool CliDesktop::OpenAddress(const QString&) {
    return false;
}

void CliDesktop::SetClipboardText(const QString& text) {
    clipboard_ = text;
}

QString CliDesktop::ClipboardText() const {
    return clipboard_;
}

void CliDesktop::EndProgram(int exitCode) {
    // As the window does: files being written in the background (the response cache, the history) are
    // finished.
    BackgroundWrites::FinishAll();
    const int code = declined_ ? declineExitCode : exitCode;
    if (beforeEnd)
        beforeEnd(code);
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(code);
}

} // namespace tolvam::cli
