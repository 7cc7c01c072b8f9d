#pragma once

#include <cstdint>
#include <cstring>

namespace tolvam::cipher {

// The cipher reads and writes every block as two big-endian words; the frame's head holds
// little-endian integers. memcpy keeps unaligned access defined; compilers turn these into single
// loads and byte swaps.

inline std::uint32_t ReadBlockWord(const std::uint8_t* at) {
    std::uint8_t b[4];
    std::memcpy(b, at, 4);
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

inline void WriteBlockWord(std::uint32_t word, std::uint8_t* at) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(word >> 24), static_cast<std::uint8_t>(word >> 16),
                               static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)};
    std::memcpy(at, b, 4);
}

inline std::uint32_t ReadLittleEndianWord(const std::uint8_t* at) {
    std::uint8_t b[4];
    std::memcpy(b, at, 4);
    return (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
}

inline void WriteLittleEndianWord(std::uint32_t word, std::uint8_t* at) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                               static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
    std::memcpy(at, b, 4);
}

} // namespace tolvam::cipher
