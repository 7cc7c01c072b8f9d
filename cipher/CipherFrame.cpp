#include "CipherFrame.h"

#include "BlockWords.h"

#include <chrono>
#include <random>
#include <stdexcept>

namespace tolvam::cipher {

FrameHead MakeFrameHead(std::uint32_t plainLength) {
    // Seeded anew on every call from the clock and the system's entropy source, so that two
    // encryptions within one clock tick still get different heads.
    const auto now =
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::uint32_t> draw(0, 0x7FFFFFFF);

    FrameHead head{};
    WriteLittleEndianWord(draw(generator), head.data());
    WriteLittleEndianWord(draw(generator), head.data() + 4);
    WriteLittleEndianWord(plainLength, head.data() + kSizeDescriptorOffset);
    return head;
}

void RequireFrameFits(std::uint64_t plainLength) {
    if (plainLength > kLargestPlainLength) {
        throw std::length_error("clsBlowfish: the plaintext is too large for the 32-bit frame");
    }
}

} // namespace tolvam::cipher
