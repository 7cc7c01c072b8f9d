#pragma once

#include "core/RunInputs.h"

#include <QString>

namespace tolvam::cli {

// The choices a command's options make for a run, handed over as values; no row is ever selected.
struct CliInputs final : RunInputs {
    bool random = false;
    QString fixedComment;
    QString dateText;

    bool RandomChosen() const override { return random; }
    QString FixedComment() const override { return fixedComment; }
    QString DateText() const override { return dateText; }
    int SelectedRow() const override { return -1; }
};

} // namespace tolvam::cli
