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
    std::optional<Failure> failed;
    try {
        StepFailure failure = step();
        if (!failure)
            return true;
        failed = std::move(*failure);
    } catch (const Failure& failure) {
        failed = failure;
    } catch (const std::exception& exception) {
        failed = Failure(QString::fromLocal8Bit(exception.what()));
    }
    Fail(std::move(*failed));
    return false;
}

bool StepRunner::Test(FunctionRef<bool()> test) {
    bool passed = true;
    Step([&] { passed = test(); });
    return passed;
}

void StepRunner::Fail(Failure failure) {
    if (beforeReport_)
        beforeReport_();
    failure.SetStage(stage_);
    lastFailure_ = std::move(failure);
    // The status text is read at the moment of the failure, dots of the busy indicator included.
    if (boxes_.Show(desktop_, owner_, procedure_, *lastFailure_, statusText_ ? statusText_() : QString()) &&
        stop_)
        stop_();
}

StepRunner OperationSteps(Desktop& desktop, QWidget* owner, const Settings& settings,
                          const QString& procedure, std::function<QString()> statusText) {
    return StepRunner(desktop, owner, settings.supportAddress, procedure, std::move(statusText),
                      settings.FilePath(ErrorReportTexts::kReportFile));
}

} // namespace tolvam
