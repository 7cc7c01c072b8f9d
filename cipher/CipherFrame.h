#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tolvam::cipher {

// The frame a plaintext of n bytes is enciphered in (m bytes, a multiple of the block size):
//   0  random integer, little-endian     4  second random integer, little-endian
//   8  n, 32-bit little-endian           12 the n plaintext bytes, then zero fill (0 to 7 bytes)
constexpr std::size_t kBlockSize = 8;
constexpr std::size_t kSizeDescriptorOffset = 8;
constexpr std::size_t kFrameHeadSize = 12;
constexpr std::uint64_t kLargestFrameLength = 0x7FFFFFFF; // lengths are 32-bit signed integers
// The largest plaintext whose frame still fits: 19 bytes below the limit at most are added.
constexpr std::uint64_t kLargestPlainLength = kLargestFrameLength - 19;

using FrameHead = std::array<std::uint8_t, kFrameHeadSize>;

// Throws std::length_error when a plaintext of this length has no frame whose size fits 32 bits: its
// size descriptor would be cut short, and the ciphertext would never decrypt to it.
void RequireFrameFits(std::uint64_t plainLength);

constexpr std::uint64_t FramedLength(std::uint64_t plainLength) {
    return (plainLength + kFrameHeadSize + kBlockSize - 1) / kBlockSize * kBlockSize;
}

// Two fresh random integers in 0 ... 2147483647 and the size descriptor.
FrameHead MakeFrameHead(std::uint32_t plainLength);

// The size descriptor of a decrypted frame of `frameLength` bytes is believed only when it leaves
// room for the head and at most 7 bytes of fill, and is not negative.
constexpr bool IsSoundDescriptor(std::uint64_t frameLength, std::int32_t descriptor) {
    if (descriptor < 0 || descriptor > static_cast<std::int64_t>(frameLength)) {
        return false;
    }
    const std::uint64_t overhead = frameLength - static_cast<std::uint64_t>(descriptor);
    return overhead >= kFrameHeadSize && overhead <= kFrameHeadSize + kBlockSize - 1;
}

} // namespace tolvam::cipher
