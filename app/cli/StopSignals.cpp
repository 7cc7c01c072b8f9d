/*
 * Turns SIGINT and SIGTERM into a Qt signal by way of a pipe: the handler stores the number and
 * writes one byte, and the notifier on the read end emits Stopping from the event loop, where
 * ordinary code may run. The handler itself keeps to async-signal-safe calls.
 */
#include "cli/StopSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tolvam::cli {
namespace {

volatile std::sig_atomic_t stopSignal = 0;
int wakeWrite = -1;

extern "C" void OnStopSignal(int signal) {
    if (stopSignal != 0)
        ::_exit(128 + signal); // asked twice: at once
    // Stored before the byte is written, so that the number is there when the event loop wakes.
    stopSignal = signal;
    const char byte = 1;
    if (wakeWrite >= 0) [[maybe_unused]]
        const ssize_t written = ::write(wakeWrite, &byte, 1);
}

} // namespace

StopSignals& StopSignals::Instance() {
    static StopSignals instance;
    return instance;
}

void StopSignals::Install() {
    int pipe[2];
    // Non-blocking, so that the handler cannot hang on a full pipe and the read loop below ends
    // once the pipe is empty.
    if (notifier_ == nullptr && ::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeWrite = pipe[1];
        // Owned by the application, so that it goes while the event loop's machinery is still there.
        notifier_ = new QSocketNotifier(pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        connect(notifier_, &QSocketNotifier::activated, this, [this, readEnd = pipe[0]] {
            char byte = 0;
            while (::read(readEnd, &byte, 1) > 0) {
            }
            emit Stopping(stopSignal);
        });
    }
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::Number() {
    return stopSignal;
}

} // namespace tolvam::cli
