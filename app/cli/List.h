#pragma once

#include "cli/Command.h"

namespace tolvam::cli {

// tolvam-cli list: the transactions awaiting feedback, as a table, CSV or JSON.
class List final : public Command {
public:
    List();

protected:
    int Run() override;
};

} // namespace tolvam::cli
