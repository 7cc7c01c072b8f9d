#pragma once

#include "cli/Command.h"

namespace tolvam::cli {

// tolvam-cli never add|remove|list PARTNER: the partners feedback is never left for ("never.txt" in
// the data folder), edited as the window's grid menu edits it. Needs no sign-in.
class Never final : public Command {
public:
    Never();

protected:
    int Run() override;
};

} // namespace tolvam::cli
