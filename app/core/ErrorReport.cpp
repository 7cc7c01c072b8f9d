#include "core/ErrorReport.h"

#include "core/CodePage.h"
#include "core/Desktop.h"
#include "core/PrivateFile.h"

#include <QDir>
#include <QSaveFile>
#include <QStringBuilder>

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

void ShowErrorReport(Desktop& desktop, QWidget* owner, const QString& supportAddress, const QString& report,
                     const QString& reportFile) {
    using namespace ErrorReportTexts;
    desktop.SetClipboardText(report);
    const bool saved = !reportFile.isEmpty() && SaveErrorReport(reportFile, report);
    desktop.MessageBox(owner, report, QString(), Desktop::Buttons::Ok, Desktop::Icon::None);
    const QString mailRequest =
        saved ? QString(kMailRequest % supportAddress % kSavedIn.arg(QDir::toNativeSeparators(reportFile)))
              : QString(kMailRequest % supportAddress);
    desktop.MessageBox(owner, mailRequest, kMailTitle, Desktop::Buttons::Ok, Desktop::Icon::Critical);
    if (desktop.MessageBox(owner, kResumeQuestion, kResumeTitle, Desktop::Buttons::YesNo,
                           Desktop::Icon::None) != Desktop::Answer::Yes)
        desktop.EndProgram(0);
}

} // namespace tolvam
