#include "core/StepRunner.h"

#include "core/ErrorReport.h"
#include "core/Failure.h"
#include "core/Settings.h"

#include <exception>
#include <utility>

namespace tolvam {

StepRunner::StepRunner(Desktop& desktop, QWidget* owner, const QString& supportAddress, QString procedure,
                       std::function<QString()> statusText, QString reportFile)
    : desktop_(desktop), owner_(owner), procedure_(std::move(procedure)), statusText_(std::move(statusText)),
      boxes_(supportAddress, std::move(reportFile)) {}

bool StepRunner::Step(FunctionRef<void()> step) {
    return Check([&step]() -> StepFailure {
        step();
        return std::nullopt;
    });
}

bool StepRunner::Check(FunctionRef<StepFailure()> step) {
    // The report is shown outside the catch blocks: it runs modal boxes and may end the program.
    QString message;
    try {
        StepFailure failure = step();
        if (!failure)
            return true;
        message = std::move(*failure);
    } catch (const Failure& failure) {
        message = failure.Message();
    } catch (const std::exception& exception) {
        message = QString::fromLocal8Bit(exception.what());
    }
    Fail(message);
    return false;
}

bool StepRunner::Test(FunctionRef<bool()> test) {
    bool passed = true;
    Step([&] { passed = test(); });
    return passed;
}

void StepRunner::Fail(const QString& message) {
    lastFailure_ = message;
    // The status text is read at the moment of the failure, dots of the busy indicator included.
    if (boxes_.Show(desktop_, owner_, procedure_, message, statusText_ ? statusText_() : QString()) && stop_)
        stop_();
}

StepRunner OperationSteps(Desktop& desktop, QWidget* owner, const Settings& settings,
                          const QString& procedure, std::function<QString()> statusText) {
    return StepRunner(desktop, owner, settings.supportAddress, procedure, std::move(statusText),
                      settings.FilePath(ErrorReportTexts::kReportFile));
}

} // namespace tolvam
