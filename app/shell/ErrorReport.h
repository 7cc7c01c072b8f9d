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
} // namespace ErrorReportTexts

// The report text, to the letter: "Procedure: " name CR LF "Error: " message "Status Point:" status,
// with no separator before "Status Point:" and no line end after the status.
QString BuildErrorReport(const QString& procedure, const QString& message, const QString& statusText);

// Puts the report on the clipboard, shows it, asks for it to be mailed and offers to resume.
// Returns only when the user chose to resume; otherwise the program ends (the clipboard keeps the report).
void ShowErrorReport(Desktop& desktop, QWidget* owner, const QString& supportAddress, const QString& report);

} // namespace tolvam
