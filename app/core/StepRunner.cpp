#include "core/StepRunner.h"

#include "core/ErrorReport.h"
#include "core/Failure.h"

#include <exception>
#include <utility>

namespace tolvam {

StepRunner::StepRunner(Desktop& desktop, QWidget* owner, QString supportAddress, QString procedure,
                       std::function<QString()> statusText, QString reportFile)
    : desktop_(desktop), owner_(owner), supportAddress_(std::move(supportAddress)),
      procedure_(std::move(procedure)), statusText_(std::move(statusText)),
      reportFile_(std::move(reportFile)) {}

bool StepRunner::Step(const std::function<void()>& step) {
    // The report is shown outside the catch blocks: it runs modal boxes and may end the program.
    QString message;
    try {
        step();
        return true;
    } catch (const Failure& failure) {
        message = failure.Message();
    } catch (const std::exception& exception) {
        message = QString::fromLocal8Bit(exception.what());
    }
    lastFailure_ = message;
    Report(message);
    return false;
}

bool StepRunner::Test(const std::function<bool()>& test) {
    bool passed = true;
    Step([&] { passed = test(); });
    return passed;
}

void StepRunner::Report(const QString& message) {
    // The status text is read at the moment of the failure, dots of the busy indicator included.
    const QString report = BuildErrorReport(procedure_, message, statusText_ ? statusText_() : QString());
    ShowErrorReport(desktop_, owner_, supportAddress_, report, reportFile_);
}

} // namespace tolvam
