#include "core/StepRunner.h"

#include "core/ErrorReport.h"
#include "core/Failure.h"
#include "core/Settings.h"

#include <exception>
#include <utility>

namespace tolvam {

StepRunner::StepRunner(Desktop& desktop, QWidget* owner, QString supportAddress, QString procedure,
                       std::function<QString()> statusText, QString reportFile)
    : desktop_(desktop), owner_(owner), supportAddress_(std::move(supportAddress)),
      procedure_(std::move(procedure)), statusText_(std::move(statusText)),
      reportFile_(std::move(reportFile)) {}

bool StepRunner::Step(const std::function<void()>& step) {
    return Step(step, [](const Failure& failure) { return failure.Message(); });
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

StepRunner OperationSteps(Desktop& desktop, QWidget* owner, const Settings& settings,
                          const QString& procedure, std::function<QString()> statusText) {
    return StepRunner(desktop, owner, settings.supportAddress, procedure, std::move(statusText),
                      settings.FilePath(ErrorReportTexts::kReportFile));
}

} // namespace tolvam
