/*
 * Decides after which blocks a percentage is reported, keeping the next threshold in nextAt_ so
 * that the blocks between two reports can run uninterrupted.
 */
#include "ProgressSteps.h"

#include <cmath>

namespace tolvam::cipher {

namespace {
constexpr std::int32_t kComplete = 100;
}

std::uint64_t ProgressSteps::NextReportingBlock(std::uint64_t offset) const {
    // Rounds up to a block boundary: with a total of 1000, the step at 0 sets nextAt_ to 11, so
    // offset 16 reports next.
    const std::uint64_t firstBlockAtNextAt = (nextAt_ + 7) / 8 * 8;
    return std::max(offset, firstBlockAtNextAt);
}

void ProgressSteps::AfterBlock(std::uint64_t offset) {
    if (offset < nextAt_) {
        return;
    }
    const double total = static_cast<double>(total_);
    percent_ = static_cast<std::int32_t>(std::floor(static_cast<double>(offset) / total * 100.0));
    // nearbyint rounds halves to even under the default rounding mode.
    nextAt_ = static_cast<std::uint64_t>(std::nearbyint((percent_ + 1) / 100.0 * total + 1.0));
    if (listener_) {
        listener_(percent_);
    }
}

void ProgressSteps::Close() {
    if (percent_ != kComplete) {
        percent_ = kComplete;
        if (listener_) {
            listener_(kComplete);
        }
    }
}

} // namespace tolvam::cipher
