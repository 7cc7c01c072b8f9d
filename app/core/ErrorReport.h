#pragma once

#include <QString>

class QWidget;

namespace tolvam {

class Desktop;

namespace ErrorReportTexts {
inline const QString kProcedure = QStringLiteral("Procedure: ");
inline const QString kError = QStringLiteral("Error: ");
inline const QString kStatusPoint = QStringLiteral("Status Point:");
inline const QString kMailRequest =
    QStringLiteral("This error has been pasted to your clipboard.  Please email it to ");
inline const QString kMailTitle = QStringLiteral("Application Error");
inline const QString kResumeQuestion = QStringLiteral("Attempt to resume?");
inline const QString kResumeTitle = QStringLiteral("Attempt to resume application");
// The report's file in the data directory, named after the address in the mail request.
inline const QString kReportFile = QStringLiteral("error-report.txt");
inline const QString kSavedIn = QStringLiteral("\n\nThe report has also been saved in %1");
} // namespace ErrorReportTexts

// The report text, to the letter: "Procedure: " name CR LF "Error: " message "Status Point:" status,
// with no separator before "Status Point:" and no line end after the status.
QString BuildErrorReport(const QString& procedure, const QString& message, const QString& statusText);

// Replaces the file whole with the report (Windows-1252, owner read/write only); false on failure.
bool SaveErrorReport(const QString& path, const QString& report);

// Puts the report on the clipboard and, when reportFile is given, into that file (the clipboard's text
// dies with the program on X11); shows it, asks for it to be mailed, naming the file when it was
// written, and offers to resume. Returns only when the user chose to resume; otherwise the program ends.
void ShowErrorReport(Desktop& desktop, QWidget* owner, const QString& supportAddress, const QString& report,
                     const QString& reportFile = QString());

} // namespace tolvam
