#include "cli/CliDesktop.h"

#include "cli/CliTexts.h"
#include "core/BackgroundWrites.h"
#include "core/ErrorReport.h"

#include <cstdio>
#include <unistd.h>

namespace tolvam::cli {
Desktop::Answer CliDesktop::MessageBox(QWidget*, const QString& text, const QString& title, Buttons buttons,
                                       Icon) {
    if (buttons == Buttons::YesNoCancel) {
        const char* said = questionAnswer == Answer::Yes  ? "yes"
                           : questionAnswer == Answer::No ? "no"
                                                          : "cancel";
        std::fprintf(stderr, "tolvam-cli: %s %s\n", qUtf8Printable(text), said);
        return questionAnswer;
    }
    if (buttons == Buttons::YesNo) {
        // The one question the operations ask is whether to resume after a failed step.
        declined_ = !resumeAfterFailure;
        return resumeAfterFailure ? Answer::Yes : Answer::No;
    }
    // The request to mail the report says nothing a terminal user can act on; the report itself did.
    if (title == ErrorReportTexts::kMailTitle)
        return Answer::Ok;
    std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(text));
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

bool CliDesktop::TellFailure(const QString& procedure, const QString& message, const QString& statusText) {
    using namespace CliTexts;
    // One line, whatever line ends the site's or the system's texts hold; the status follows the
    // message in brackets, so the message's full stop goes.
    const auto oneLine = [](QString text) {
        return text.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '))
            .trimmed();
    };
    QString said = oneLine(message);
    const QString status = oneLine(statusText);
    if (!status.isEmpty() && said.endsWith(QLatin1Char('.')))
        said.chop(1);
    const QString where = stage ? stage(procedure) : procedure;
    const QString line =
        status.isEmpty() ? kFailureLineWithoutStatus.arg(where, said) : kFailureLine.arg(where, said, status);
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
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(declined_ ? declineExitCode : exitCode);
}

} // namespace tolvam::cli
