#pragma once

#include "core/ErrorReport.h"
#include "core/Failure.h"
#include "core/FunctionRef.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tolvam {

class Desktop;
struct Settings;

// What a step that reports its failure rather than throwing returns: nothing when it succeeded,
// otherwise the failure (or words that are not the program's) for the error report.
class StepFailure {
public:
    StepFailure(std::nullopt_t) {}                                      // NOLINT(google-explicit-constructor)
    StepFailure(const QString& message) : failure_(Failure(message)) {} // NOLINT(google-explicit-constructor)
    StepFailure(Failure failure) : failure_(std::move(failure)) {}      // NOLINT(google-explicit-constructor)
    explicit operator bool() const { return failure_.has_value(); }
    Failure& operator*() { return *failure_; }

private:
    std::optional<Failure> failure_;
};

// Runs the numbered steps of one long operation (sign-in, retrieval, submission) with the error report
// installed for the operation's procedure name. A step fails by throwing (a Failure, or any standard
// exception) or, through Check, by returning its message; the runner shows the report and, when the
// user resumes, returns so that the operation goes on with its next step. The failed step has no
// effect beyond what it did before it failed, so a step should compute first and assign last. When the
// user declines, the program ends.
//
// Operations are written as plain code whose statements are the steps:
//     run.Step([&] { ... });                       // a step
//     if (run.Test([&] { return condition; })) {}  // a condition; a failed test counts as passed
//     while (run.Test([&] { return more; })) {}    // a loop test; likewise
// so "the step after the failed one" is simply the next statement, also inside loops.
class StepRunner {
public:
    // reportFile: where each report is also saved; none when empty.
    StepRunner(Desktop& desktop, QWidget* owner, const QString& supportAddress, QString procedure,
               std::function<QString()> statusText, QString reportFile = QString());

    // Runs one step; returns true when it succeeded, false when it failed and the user resumed.
    bool Step(FunctionRef<void()> step);
    // The same for a step that returns its failure rather than throwing it, for steps that fail often:
    // a page with many unreadable records fails many steps in a row, and a throw costs far more than a
    // return. Such a step may still throw.
    bool Check(FunctionRef<StepFailure()> step);
    // Runs the test of a condition or loop; a failed test that the user resumes counts as passed.
    bool Test(FunctionRef<bool()> test);
    // Runs a step that yields a value; on a resumed failure the target keeps its former value.
    template <typename T, typename F> bool Assign(T& target, F&& compute) {
        return Step([&] { target = compute(); });
    }

    // Called when the user answers the resume question with Esc: the host stops the operation as its
    // Stop does; the runner then goes on as after Yes, so the operation reaches its stop check.
    void OnStopAsked(std::function<void()> stop) { stop_ = std::move(stop); }
    // Called before every report: what the operation has held back that comes before the failure in
    // the user's eyes is shown first, so the report quotes the status line as it would have stood.
    void BeforeReport(std::function<void()> due) { beforeReport_ = std::move(due); }

    const QString& Procedure() const { return procedure_; }
    // The part of the operation the next steps belong to; a failure carries it.
    void SetStage(FailureStage stage) { stage_ = std::move(stage); }
    // The last failed step since ForgetFailure(), for a record of what went wrong: its message, and
    // the failure itself (none when no step failed).
    QString LastFailure() const { return lastFailure_ ? lastFailure_->Message() : QString(); }
    const std::optional<Failure>& LastFailed() const { return lastFailure_; }
    void ForgetFailure() { lastFailure_.reset(); }

private:
    // Keeps the failure for LastFailure() and shows the report; returns only when the user resumes.
    void Fail(Failure failure);

    Desktop& desktop_;
    QWidget* owner_;
    QString procedure_;
    std::function<QString()> statusText_;
    ErrorReportBoxes boxes_;
    FailureStage stage_;
    std::optional<Failure> lastFailure_;
    std::function<void()> stop_;
    std::function<void()> beforeReport_;
};

// The step runner of a long operation of this program: its reports quote the status text, go to the
// clipboard and to "error-report.txt" in the data directory, and ask to be mailed to the support address.
StepRunner OperationSteps(Desktop& desktop, QWidget* owner, const Settings& settings,
                          const QString& procedure, std::function<QString()> statusText);

} // namespace tolvam
