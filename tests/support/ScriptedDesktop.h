#pragma once

#include "core/Desktop.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tolvam::testing {

// Thrown by ScriptedDesktop::EndProgram so that a test sees the program end without ending itself.
// Deliberately not a std::exception, so that no handler for ordinary failures (the step runner's
// included) can swallow the end of the program.
struct ProgramEnded {
    explicit ProgramEnded(int code) : exitCode(code) {}
    int exitCode;
};

// The desktop seam for tests: records every box, prompt, address and beep, answers from a script.
class ScriptedDesktop final : public Desktop {
public:
    struct Box {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    // Answers for the coming message boxes, in order; when empty, a box answers Ok (or Yes).
    std::deque<Answer> answers;
    // Answers for the coming prompts: the text, or an empty optional for Cancel.
    std::deque<std::optional<QString>> promptAnswers;
    // Called as each box is shown, before it is answered (lets a test act "while the box is open").
    std::function<void(const Box&)> onBox;

    std::vector<Box> boxes;
    QStringList prompts;
    QStringList promptDefaults; // the text each prompt offered as its default answer
    QStringList openedAddresses;
    bool openSucceeds = true;
    // Answers for the coming save-file choices, in order; when empty, the choice is cancelled.
    std::deque<QString> saveFileAnswers;
    QStringList saveFileSuggestions; // the name each save-file choice offered
    int beeps = 0;
    QString clipboard;

    Answer MessageBox(QWidget* owner, const QString& text, const QString& title, Buttons buttons,
                      Icon icon) override;
    bool Prompt(QWidget* owner, const QString& title, const QString& label, QString& text) override;
    QString SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                         const QString& filter) override;
    bool OpenAddress(const QString& address) override;
    void SetClipboardText(const QString& text) override { clipboard = text; }
    QString ClipboardText() const override { return clipboard; }
    void Beep() override { ++beeps; }
    [[noreturn]] void EndProgram(int exitCode) override { throw ProgramEnded(exitCode); }
};

} // namespace tolvam::testing
