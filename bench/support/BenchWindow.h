#pragma once

// What the window benchmarks share: the real main window on a simulator, signed in through its dialog,
// a desktop that answers every box, and the process's CPU time and resident size.
#include "ScriptedDesktop.h"
#include "core/Settings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class Simulator;

namespace tolvam {
class frmMain;
}

namespace bench {

double CpuSeconds();
// The resident size now, and the most it has been, in MiB.
double ResidentMiB();
double PeakResidentMiB();
[[noreturn]] void Fail(const char* what);

// The simulator's arguments for an account of this many transactions.
QStringList SimArguments(int transactions, int perPage, int latencyMs);

// The tests' desktop, answering every box with OK or Yes and saying on stderr what it showed.
void SayBoxes(tolvam::testing::ScriptedDesktop& desktop);

struct Timing {
    double wall = 0;
    double cpu = 0;
    double residentMiB = 0;        // when the results window showed, the report in it
    double residentAfterPosts = 0; // when the results window got its caption, before the report
    qsizetype reportChars = 0;
};

// The real main window, shown, signed in through the dialog.
class Window {
public:
    explicit Window(const Simulator& simulator);
    ~Window();

    // "Get Feedback", clicked.
    void Retrieve();
    // "Leave Feedback For All Listed" with a fixed comment, from the click until the results window
    // shows (which is then closed).
    Timing LeaveForAll();

    std::unique_ptr<tolvam::frmMain> main;

private:
    QTemporaryDir dir_;
    tolvam::testing::ScriptedDesktop desktop_;
    tolvam::Settings settings_;
};

} // namespace bench
