#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tolvam {

class Desktop;
class Transport;

// What the completion handling of a form post touches on the main window.
struct CompletionTarget {
    Desktop& desktop;
    QWidget* owner;
    std::function<void(const QString&)> status;
    bool& requestDone;
    bool& refused; // whether the last completed response said the sign-in was "not valid"
    QString cacheFile;
};

// Runs on every state change of the transport; acts on a completed response only: writes it to the
// response cache file piece by piece, shows the progress, warns once when the response says the
// sign-in was "not valid" (and sets refused accordingly), and sets requestDone. A cache file that
// cannot be written is skipped: the program never reads it, and the poster must still learn that the
// post has completed.
void HandleStateChanged(Transport& transport, int state, const CompletionTarget& target);

} // namespace tolvam
