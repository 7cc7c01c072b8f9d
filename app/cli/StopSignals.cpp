#include "cli/StopSignals.h"

#include "core/BackgroundWrites.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <semaphore.h>
#include <thread>
#include <unistd.h>

namespace tolvam::cli {
namespace {

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t endSignal = 0;
int wakeWrite = -1;
sem_t endNow;

// How long the second signal lets the history commit a row under way before it keeps the rest.
constexpr std::chrono::milliseconds kLastCommit{300};

// Waits for a second signal, then ends the program: outside the signal handler, where the rows the
// history has not committed can be kept in their file (whatever the main thread is doing meanwhile).
void EndOnSecondSignal() {
    while (::sem_wait(&endNow) != 0) {
    }
    BackgroundWrites::FinishAll(std::chrono::steady_clock::now() + kLastCommit);
    std::fflush(nullptr);
    ::_exit(128 + endSignal);
}

extern "C" void OnStopSignal(int signal) {
    if (stopSignal != 0) { // asked twice: at once, keeping what the history has not taken yet
        if (endSignal == 0) {
            endSignal = signal;
            ::sem_post(&endNow);
        }
        return;
    }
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
    if (static bool ender = false; !ender) {
        ender = true;
        ::sem_init(&endNow, 0, 0);
        std::thread(EndOnSecondSignal).detach();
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
