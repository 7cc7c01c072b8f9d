#pragma once

#include "core/UiText.h"

#include <QString>

class QWidget;

namespace tolvam {

class Desktop;
class Failure;

namespace ErrorReportTexts {
inline const QString kProcedure = QStringLiteral("Procedure: ");
inline const QString kError = QStringLiteral("Error: ");
inline const QString kStatusPoint = QStringLiteral("Status Point:");
inline constexpr UiText kMailRequest =
    TOLVAM_TEXT("ErrorReport", "This error has been pasted to your clipboard.  Please email it to ");
inline constexpr UiText kMailTitle = TOLVAM_TEXT("ErrorReport", "Application Error");
inline constexpr UiText kResumeQuestion = TOLVAM_TEXT("ErrorReport", "Attempt to resume?");
inline constexpr UiText kResumeTitle = TOLVAM_TEXT("ErrorReport", "Attempt to resume application");
// The report's file in the data directory, named after the address in the mail request.
inline const QString kReportFile = QStringLiteral("error-report.txt");
inline constexpr UiText kSavedIn = TOLVAM_TEXT("ErrorReport", "\n\nThe report has also been saved in %1");
} // namespace ErrorReportTexts

// The report text, to the letter: "Procedure: " name CR LF "Error: " message "Status Point:" status,
// with no separator before "Status Point:" and no line end after the status.
QString BuildErrorReport(const QString& procedure, const QString& message, const QString& statusText);

// Replaces the file whole with the report (Windows-1252, owner read/write only); false on failure.
bool SaveErrorReport(const QString& path, const QString& report);
// Adds the text after the report the file holds (a blank line between), so that a list made at the end
// of a run does not take the place of a report made during it; the file is still replaced whole.
bool AppendToErrorReport(const QString& path, const QString& text);

// The boxes that show the error reports of one operation: the report is put on the clipboard and, when
// a report file is given, into that file (the clipboard's text dies with the program on X11); shown;
// asked to be mailed to the support address, naming the file when it was written; and the user is
// offered to resume. The request's texts are made once: a page with many unreadable records reports a
// failure for almost every step.
class ErrorReportBoxes {
public:
    ErrorReportBoxes(const QString& supportAddress, QString reportFile = QString());

    // Returns only when the user chose to resume (false), or answered the question with Esc, the
    // program's Stop key (true: the operation is to stop as by Stop); No ends the program. The report
    // is the one BuildErrorReport makes of the procedure, the failure's message and the status text.
    bool Show(Desktop& desktop, QWidget* owner, const QString& procedure, const Failure& failure,
              const QString& statusText) const;

private:
    QString reportFile_;
    QString mailRequest_;
    QString mailRequestNamingFile_;
};

} // namespace tolvam
