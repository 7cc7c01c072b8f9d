/*
 * Grants the gate by constructing an Entry, which sets running_ itself, or beeps and returns
 * nothing.
 */
#include "core/OperationGate.h"

#include "core/Desktop.h"

namespace tolvam {

std::optional<OperationGate::Entry> OperationGate::TryEnter(Desktop& desktop, Stop stop) {
    if (running_) {
        desktop.Beep();
        return std::nullopt;
    }
    return std::optional<Entry>(std::in_place, *this, stop);
}

} // namespace tolvam
