#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

namespace tolvam::cipher {

// The progress rule of the byte operations, over a buffer of `total` bytes worked on in 8-byte blocks.
// After the block at offset o, when o has reached nextAt: percent = floor(o / total * 100) and
// nextAt = round-half-even((percent + 1) / 100 * total + 1), both in double precision, and the
// percent is reported. The arithmetic is kept exactly as stated because listeners see every value.
class ProgressSteps {
public:
    ProgressSteps(std::uint64_t total, const std::function<void(std::int32_t)>& listener)
        : total_(total), listener_(listener) {}

    // The offset of the first block at or after `offset` whose step reports.
    std::uint64_t NextReportingBlock(std::uint64_t offset) const;
    // The step after the block at `offset`.
    void AfterBlock(std::uint64_t offset);
    // The closing step: 100 unless it was already reported.
    void Close();

private:
    std::uint64_t total_;
    const std::function<void(std::int32_t)>& listener_;
    std::int32_t percent_ = 0;
    std::uint64_t nextAt_ = 0;
};

// Calls work(offset, count) over the blocks at offsets [begin, end) (multiples of 8) in as few runs
// as the progress steps allow, taking each step right after its block.
template <class Work>
void RunBlocks(std::uint64_t begin, std::uint64_t end, ProgressSteps& steps, Work&& work) {
    while (begin < end) {
        const std::uint64_t reporting = steps.NextReportingBlock(begin);
        const std::uint64_t stop = std::min(end, reporting + 8);
        work(begin, static_cast<std::size_t>((stop - begin) / 8));
        if (stop == reporting + 8) {
            steps.AfterBlock(reporting);
        }
        begin = stop;
    }
}

} // namespace tolvam::cipher
