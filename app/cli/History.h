#pragma once

#include "cli/Command.h"

namespace tolvam::cli {

// tolvam-cli history: the feedback history the window and the command line keep, newest first, as a
// table, CSV or JSON; the rows the window's history lists.
class History final : public Command {
public:
    History();

protected:
    int Run() override;

private:
    const QCommandLineOption sinceOption;
};

} // namespace tolvam::cli
