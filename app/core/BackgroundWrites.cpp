#include "core/BackgroundWrites.h"

#include <QThreadPool>
#include <list>
#include <mutex>

namespace tolvam {

namespace {

// A small file takes milliseconds.
constexpr int kLongestWaitMs = 2000;

struct Registry {
    std::mutex mutex;
    std::list<std::function<void()>> finishes;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

std::shared_ptr<void> BackgroundWrites::Register(std::function<void()> finish) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto entry = registry.finishes.insert(registry.finishes.end(), std::move(finish));
    return std::shared_ptr<void>(nullptr, [entry](void*) {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.finishes.erase(entry);
    });
}

void BackgroundWrites::FinishAll() {
    std::list<std::function<void()>> finishes;
    {
        std::lock_guard<std::mutex> lock(TheRegistry().mutex);
        finishes = TheRegistry().finishes;
    }
    for (const auto& finish : finishes)
        finish();
    QThreadPool::globalInstance()->waitForDone(kLongestWaitMs);
}

} // namespace tolvam
