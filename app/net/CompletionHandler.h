#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tolvam {

class Desktop;
class ResponseCache;
class Transport;

// What the completion handling of a form post touches on the main window.
struct CompletionTarget {
    Desktop& desktop;
    QWidget* owner;
    std::function<void(const QString&)> status;
    bool& requestDone;
    bool& refused; // whether the last completed response said the sign-in was "not valid"
    ResponseCache& cache;
    // Set while a refused sign-in would be tried again in the charset its answer declares, when that
    // is not the one it was sent in: such a refusal shows no box (the second try decides).
    const bool* signInMayRetry = nullptr;
};

// Runs on every state change of the transport; acts on a completed response only: reads it piece by
// piece into the records of the response cache file (written off the poster's path), shows the
// progress, warns once when the response says the sign-in was "not valid" (and sets refused
// accordingly), and sets requestDone. A cache file that cannot be written is skipped: the program
// never reads it, and the poster must still learn that the post has completed.
void HandleStateChanged(Transport& transport, int state, const CompletionTarget& target);

} // namespace tolvam
