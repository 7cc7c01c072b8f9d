#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tolvam {

class Failure;

// What a prompt shows under its box as the user types (a comment's counter): a short text, marked when
// what is typed would be refused, and a tip that says more.
struct PromptRemark {
    QString text;
    bool warning = false;
    QString tip;
};
using PromptRemarks = std::function<PromptRemark(const QString&)>;

// Everything the windows do to the outside world goes through this seam, so that every operation
// can be driven by a test without real modal boxes and without ending the test process.
class Desktop {
public:
    enum class Icon { None, Information, Exclamation, Question, Critical };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };
    // The questions the operations ask, so that a desktop that answers for the user (the command
    // line) answers the one it is asked, whatever the words and the language.
    enum class Question {
        ResumeAfterFailure, // "Attempt to resume?" after an error report
        MailReport,         // the request to mail the report to the support address
        LeftBeforeRows,     // whether to leave feedback again for rows left before
        NeverListedRow,     // whether to leave feedback for one partner on the never list after all
    };

    virtual ~Desktop() = default;

    // A modal message box. An empty title means the application's default title.
    virtual Answer MessageBox(QWidget* owner, const QString& text, const QString& title, Buttons buttons,
                              Icon icon) = 0;
    // A question of a known kind, so that a desktop that answers for the user (the command line)
    // answers the one it is asked. `enter` is its default answer (Enter), `escape` the answer of Esc
    // and of the box's close button, which may be one its buttons do not give (Cancel for a Yes/No
    // question: "neither"). A desktop without keys answers it as the message box.
    virtual Answer Ask(Question question, QWidget* owner, const QString& text, const QString& title,
                       Buttons buttons, Icon icon, Answer enter, Answer escape) {
        Q_UNUSED(question);
        Q_UNUSED(enter);
        Q_UNUSED(escape);
        return MessageBox(owner, text, title, buttons, icon);
    }
    // A modal one-line text prompt; false when the user cancels.
    virtual bool Prompt(QWidget* owner, const QString& title, const QString& label, QString& text) = 0;
    // The same prompt and an OK-only box, not waited for: `answered` gets the text, or nothing on
    // Cancel, once the prompt closes. A window that may be opened while a run waits (the comment
    // editor, a row's comment) asks this way, so that the run goes on beneath it. The plain versions
    // here answer before they return. `answered` by value: a desktop that answers later keeps it.
    // `remarks`, when given, says what to show under the box for the text typed so far.
    virtual void OpenPrompt(
        QWidget* owner, const QString& title, const QString& label, const QString& text,
        std::function<void(std::optional<QString>)> answered, // NOLINT(performance-unnecessary-value-param)
        const PromptRemarks& remarks = {}) {
        Q_UNUSED(remarks);
        QString answer = text;
        answered(Prompt(owner, title, label, answer) ? std::optional<QString>(answer) : std::nullopt);
    }
    // `closed`, when given, runs once the box is closed.
    virtual void
    OpenMessage(QWidget* owner, const QString& text, Icon icon,
                std::function<void()> closed = {}) { // NOLINT(performance-unnecessary-value-param)
        MessageBox(owner, text, QString(), Buttons::Ok, icon);
        if (closed)
            closed();
    }
    // A modal "save as" choice of a file, starting at `suggested`; empty when the user cancels. A
    // desktop without files chooses none.
    virtual QString SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                                 const QString& filter) {
        Q_UNUSED(owner);
        Q_UNUSED(title);
        Q_UNUSED(suggested);
        Q_UNUSED(filter);
        return QString();
    }
    // The desktop's "Open" action for a web or "mailto:" address. Failures are the caller's to ignore.
    virtual bool OpenAddress(const QString& address) = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    virtual QString ClipboardText() const = 0;
    virtual void Beep() = 0;
    // A step of a long operation failed: a desktop that tells the failure its own way (one line on a
    // terminal) returns true, and the report's box is not shown; the report still goes to the clipboard
    // and to its file.
    virtual bool TellFailure(const Failure& failure, const QString& statusText) {
        Q_UNUSED(failure);
        Q_UNUSED(statusText);
        return false;
    }
    // Ends the program at once: no window gets a closing step and nothing is saved.
    [[noreturn]] virtual void EndProgram(int exitCode) = 0;
};

} // namespace tolvam
