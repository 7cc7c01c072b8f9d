#pragma once

#include <QObject>

class QSocketNotifier;

namespace tolvam::cli {

// SIGINT and SIGTERM for tolvam-cli. The first asks the run to stop and wakes the event loop at once
// (the handler writes to a pipe that a socket notifier watches), so that a page in flight can be
// cancelled there and then instead of at its time limit; a post in flight is still finished, since the
// site may have acted on it. A second signal ends the program at once, with 128 + its number, once the
// rows handed to the history and not yet committed are kept in their file (a thread of its own does
// that, waiting for the second signal, whatever the main thread is busy with).
class StopSignals final : public QObject {
    Q_OBJECT

public:
    // The one instance; Install() makes it catch the signals (once the application object exists).
    static StopSignals& Instance();
    void Install();
    // The first signal's number; 0 while none has come.
    static int Number();

signals:
    void Stopping(int signal);

private:
    StopSignals() = default;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tolvam::cli
