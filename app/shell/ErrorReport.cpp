/*
 * Composes the plain-text error report and takes the user through it, from the clipboard copy to
 * the choice between resuming and ending the program.
 */
#include "ErrorReport.h"

#include "Desktop.h"

namespace tolvam {

QString BuildErrorReport(const QString& procedure, const QString& message, const QString& statusText) {
    using namespace ErrorReportTexts;
    return kProcedure + procedure + QStringLiteral("\r\n") + kError + message + kStatusPoint + statusText;
}

void ShowErrorReport(Desktop& desktop, QWidget* owner, const QString& supportAddress, const QString& report) {
    using namespace ErrorReportTexts;
    // The copy comes before the boxes because the second one tells the user that the report is
    // already on the clipboard.
    desktop.SetClipboardText(report);
    desktop.MessageBox(owner, report, QString(), Desktop::Buttons::Ok, Desktop::Icon::None);
    desktop.MessageBox(owner, kMailRequest + supportAddress, kMailTitle, Desktop::Buttons::Ok,
                       Desktop::Icon::Critical);
    if (desktop.MessageBox(owner, kResumeQuestion, kResumeTitle, Desktop::Buttons::YesNo,
                           Desktop::Icon::None) != Desktop::Answer::Yes)
        desktop.EndProgram(0);
}

} // namespace tolvam
