#pragma once

// What the window benchmarks share: the real main window on a simulator, signed in through its dialog,
// a desktop that answers every box, and the process's CPU time and resident size.
#include "core/Desktop.h"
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

// Answers every box with OK or Yes and says on stderr what it showed.
class BenchDesktop final : public tolvam::Desktop {
public:
    Answer MessageBox(QWidget*, const QString& text, const QString&, Buttons buttons, Icon) override;
    bool Prompt(QWidget*, const QString&, const QString&, QString&) override { return false; }
    bool OpenAddress(const QString&) override { return false; }
    void SetClipboardText(const QString&) override {}
    QString ClipboardText() const override { return {}; }
    void Beep() override {}
    [[noreturn]] void EndProgram(int exitCode) override;
};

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
    BenchDesktop desktop_;
    tolvam::Settings settings_;
};

} // namespace bench
