// The About box's registry lookup and the start of the system information program.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quivctl {

// Reads a value from the library's key store as text: a string as it is, a 32-bit number as "&h" and
// its bytes in hexadecimal, last byte first. A last byte of zero is dropped first. Other types leave
// text as it was. On failure text is emptied and the result is false.
bool GetKeyValue(const QString& storeFile, const QString& keyRoot, const QString& keyName,
                 const QString& valueName, QString& text);

// What StartSysInfo needs from the outside world; tests replace it.
class SysInfoEnvironment {
public:
    virtual ~SysInfoEnvironment() = default;
    virtual QString KeyStoreFile() const;
    // The folders searched for a system information program, in order.
    virtual QStringList ProgramSearchPath() const;
    // Starts the program without waiting for it; false when it could not be started.
    virtual bool StartProgram(const QString& program);
    // A message box with an OK button.
    virtual void ShowMessage(QWidget* owner, const QString& text, const QString& title);
};

// The environment StartSysInfo uses; a test may install its own (nullptr restores the real one).
SysInfoEnvironment& ActiveSysInfoEnvironment();
void SetSysInfoEnvironment(SysInfoEnvironment* environment);

// Finds and starts the system information program; when there is none, or it does not start, says so
// in a message box titled with the library's title.
void StartSysInfo(QWidget* owner, SysInfoEnvironment& environment);

} // namespace quivctl
