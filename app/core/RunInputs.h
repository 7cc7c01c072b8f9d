#pragma once

#include <QString>

namespace tolvam {

// What the user chose for a run, read by the operation when it needs it: the comment mode and the
// fixed comment (read for each transaction, so a change made while a run posts applies from its next
// transaction), the date box and the selected row. The main window reads its controls; the command
// line hands its options over as values.
class RunInputs {
public:
    virtual ~RunInputs() = default;
    // Random comments from the list, or the fixed comment.
    virtual bool RandomChosen() const = 0;
    virtual QString FixedComment() const = 0;
    // The threshold date box as typed.
    virtual QString DateText() const = 0;
    // The selected transaction's row in the list, -1 when none.
    virtual int SelectedRow() const = 0;
};

} // namespace tolvam
