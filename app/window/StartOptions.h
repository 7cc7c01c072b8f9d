#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tolvam {

// What `tolvam` does with its command line before any window: --help and --version print and end
// the program; anything else opens the window.
struct StartOptions {
    // The exit code when the command line was answered (printed on stdout); nothing to open the window.
    static std::optional<int> Answer(int argc, char* argv[]);
    static QString HelpText();
    static QString VersionText();
};

// Makes the application object, or tells in one line on stderr that there is no display to open the
// window on and ends the program with kNoDisplayExit, instead of Qt's abort (a core dump, and advice to
// reinstall). What Qt says while it starts is held back, and passed on once it has started.
class DisplayCheck {
public:
    static constexpr int kNoDisplayExit = 2;
    // Runs `make` (which constructs the QApplication) with the check in place.
    static void Around(const std::function<void()>& make);
    // The line told when no display answers.
    static QString NoDisplayText();
};

} // namespace tolvam
