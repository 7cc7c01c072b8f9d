#pragma once

#include <functional>
#include <memory>

namespace tolvam {

// Files written on worker threads (the response cache, the feedback history) must not be cut off, or
// lose what was handed over, when the program ends at once (an error report's No, a signal). Each
// writer registers how to finish; ending the program finishes them all, each waiting a moment at most.
class BackgroundWrites {
public:
    // A writer's finish stays registered while the returned handle lives.
    [[nodiscard]] static std::shared_ptr<void> Register(std::function<void()> finish);
    // Before the program ends at once: runs every registered finish, then waits a little for the work
    // of Qt's global thread pool (a stuck disk must not keep the program from ending).
    static void FinishAll();
};

} // namespace tolvam
