#pragma once

#include <optional>

namespace tolvam {

class Desktop;

// Lets one long operation (sign-in, retrieval, submission) run at a time. While one waits for the
// network the window keeps serving clicks; a click that would start another is refused with a beep.
class OperationGate {
public:
    // Held for the length of one operation; leaving the scope (also by an exception) frees the gate.
    class Entry {
    public:
        explicit Entry(OperationGate& gate) : gate_(&gate) { gate_->running_ = true; }
        Entry(Entry&& other) noexcept : gate_(other.gate_) { other.gate_ = nullptr; }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        Entry& operator=(Entry&&) = delete;
        ~Entry() {
            if (gate_)
                gate_->running_ = false;
        }

    private:
        OperationGate* gate_;
    };

    // The entry for a new operation, or nothing (after a beep) while another one runs.
    std::optional<Entry> TryEnter(Desktop& desktop);
    bool Running() const { return running_; }

private:
    bool running_ = false;
};

} // namespace tolvam
