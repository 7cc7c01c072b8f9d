#pragma once

#include <optional>

namespace tolvam {

class Desktop;

// Lets one long operation (sign-in, retrieval, submission) run at a time. While one waits for the
// network the window keeps serving clicks; a click that would start another is refused with a beep
// at the moment it is made, never held back for later.
class OperationGate {
public:
    // What a stop request (Esc, the Stop button) does to the running operation.
    enum class Stop {
        None,        // it cannot be stopped (the sign-in)
        CancelPage,  // the page in flight is abandoned at once: a page fetch changes nothing
        AfterThePost // the post in flight completes first: a post cannot be taken back
    };

    // Held for the length of one operation; leaving the scope (also by an exception) frees the gate.
    class Entry {
    public:
        Entry(OperationGate& gate, Stop stop) : gate_(&gate) {
            gate_->running_ = true;
            gate_->stop_ = stop;
        }
        Entry(Entry&& other) noexcept : gate_(other.gate_) { other.gate_ = nullptr; }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        Entry& operator=(Entry&&) = delete;
        ~Entry() {
            if (gate_) {
                gate_->running_ = false;
                gate_->stop_ = Stop::None;
            }
        }

    private:
        OperationGate* gate_;
    };

    // The entry for a new operation, or nothing (after a beep) while another one runs.
    std::optional<Entry> TryEnter(Desktop& desktop, Stop stop = Stop::None);
    bool Running() const { return running_; }
    // How the running operation stops; None when nothing runs.
    Stop StopKind() const { return stop_; }

private:
    bool running_ = false;
    Stop stop_ = Stop::None;
};

} // namespace tolvam
