#pragma once

#include "cli/Command.h"

namespace tolvam::cli {

// tolvam-cli leave: positive feedback for the transactions awaiting it, posted one after another as
// the window's "Leave Feedback For All Listed" does; the report on stdout. Rows left before are
// skipped (the question the window asks is answered No) unless --again; partners on the never list
// always are. The dry run shows them.
class Leave final : public Command {
public:
    Leave();

protected:
    int Run() override;

private:
    const QCommandLineOption commentOption;
    const QCommandLineOption randomOption;
    const QCommandLineOption dryRunOption;
    const QCommandLineOption limitOption;
    const QCommandLineOption againOption;
    const QCommandLineOption skipTooLongOption;
};

} // namespace tolvam::cli
