/*
 * Plays the user's part of the desktop from queues that a test fills. Boxes, prompts and save-file
 * choices are recorded first and then take the front entry of their queue; an empty queue gives a
 * fixed default.
 */
#include "ScriptedDesktop.h"

namespace tolvam::testing {

Desktop::Answer ScriptedDesktop::MessageBox(QWidget*, const QString& text, const QString& title,
                                            Buttons buttons, Icon icon) {
    boxes.push_back({text, title, buttons, icon});
    if (onBox)
        onBox(boxes.back());
    // Looked at after onBox has run, so the hook can still queue the answer to the very box it was
    // shown.
    if (answers.empty())
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedDesktop::Prompt(QWidget*, const QString&, const QString& label, QString& text) {
    prompts << label;
    promptDefaults << text;
    if (promptAnswers.empty())
        return false;
    const std::optional<QString> answer = promptAnswers.front();
    promptAnswers.pop_front();
    // On Cancel the caller's text is left as it was.
    if (!answer)
        return false;
    text = *answer;
    return true;
}

QString ScriptedDesktop::SaveFileName(QWidget*, const QString&, const QString& suggested, const QString&) {
    saveFileSuggestions << suggested;
    if (saveFileAnswers.empty())
        return QString();
    const QString answer = saveFileAnswers.front();
    saveFileAnswers.pop_front();
    return answer;
}

bool ScriptedDesktop::OpenAddress(const QString& address) {
    openedAddresses << address;
    return openSucceeds;
}

} // namespace tolvam::testing
