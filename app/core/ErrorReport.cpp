#include "core/ErrorReport.h"

#include "core/CodePage.h"
#include "core/Desktop.h"
#include "core/Failure.h"
#include "core/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringBuilder>
#include <utility>

namespace tolvam {

QString BuildErrorReport(const QString& procedure, const QString& message, const QString& statusText) {
    using namespace ErrorReportTexts;
    // Built in one allocation: a page with many unreadable records builds a report for each.
    return kProcedure % procedure % QLatin1String("\r\n") % kError % message % kStatusPoint % statusText;
}

bool SaveErrorReport(const QString& path, const QString& report) {
    QSaveFile file(path);
    return OpenPrivate(file) && file.write(ToAnsi(report)) >= 0 && file.commit();
}

bool AppendToErrorReport(const QString& path, const QString& text) {
    QByteArray before;
    // A file that cannot be opened counts as empty, so the text then starts without a blank line.
    if (QFile old(path); old.open(QIODevice::ReadOnly))
        before = old.readAll();
    if (!before.isEmpty())
        before += "\r\n\r\n";
    QSaveFile file(path);
    // The old bytes go back as read; only the new text needs encoding.
    return OpenPrivate(file) && file.write(before + ToAnsi(text)) >= 0 && file.commit();
}

ErrorReportBoxes::ErrorReportBoxes(const QString& supportAddress, QString reportFile)
    : reportFile_(std::move(reportFile)),
      mailRequest_(ErrorReportTexts::kMailRequest.Text() % supportAddress) {
    if (!reportFile_.isEmpty())
        mailRequestNamingFile_ =
            mailRequest_ % ErrorReportTexts::kSavedIn.arg(QDir::toNativeSeparators(reportFile_));
}

bool ErrorReportBoxes::Show(Desktop& desktop, QWidget* owner, const QString& procedure,
                            const Failure& failure, const QString& statusText) const {
    using namespace ErrorReportTexts;
    const QString report = BuildErrorReport(procedure, failure.Message(), statusText);
    desktop.SetClipboardText(report);
    const bool saved = !reportFile_.isEmpty() && SaveErrorReport(reportFile_, report);
    if (!desktop.TellFailure(failure, statusText))
        desktop.MessageBox(owner, report, QString(), Desktop::Buttons::Ok, Desktop::Icon::None);
    desktop.Ask(Desktop::Question::MailReport, owner, saved ? mailRequestNamingFile_ : mailRequest_,
                kMailTitle, Desktop::Buttons::Ok, Desktop::Icon::Critical, Desktop::Answer::Ok,
                Desktop::Answer::Ok);
    // No ends the program; Esc is the program's Stop key, never the end of it.
    const Desktop::Answer answer = desktop.Ask(Desktop::Question::ResumeAfterFailure, owner, kResumeQuestion,
                                               kResumeTitle, Desktop::Buttons::YesNo, Desktop::Icon::None,
                                               Desktop::Answer::Yes, Desktop::Answer::Cancel);
    if (answer != Desktop::Answer::Yes && answer != Desktop::Answer::Cancel)
        desktop.EndProgram(0);
    return answer == Desktop::Answer::Cancel;
}

} // namespace tolvam
