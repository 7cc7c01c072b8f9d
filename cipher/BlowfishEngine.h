#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tolvam::cipher {

// Where the 1024 S-box words of pi go. This class's own arrangement deals them out to the four boxes
// in turn, S(k, v) = W(18 + 4v + k); the published algorithm fills one box after the other,
// S(k, v) = W(18 + 256k + v). Stored ciphertext depends on the own arrangement; the published one
// lets the transform and the key schedule be checked against other Blowfish implementations.
enum class SBoxArrangement { Own, Published };

struct BlowfishTables {
    std::array<std::uint32_t, 18> P;
    std::array<std::array<std::uint32_t, 256>, 4> S;

    bool operator==(const BlowfishTables& other) const { return P == other.P && S == other.S; }
    bool operator!=(const BlowfishTables& other) const { return !(*this == other); }
};

// The working copy of the tables used by the block loops. Each 32-bit word w is held in 64 bits as
// w | w << 40: the top byte then holds bits 16-23 of w, so all four bytes that index the S-boxes are
// taken out with one instruction each instead of two for that byte, which shortens every round's chain
// of dependent steps by one of about ten; that chain is what bounds CBC encryption. Sums stay exact in
// both copies: the low copy's carries collect in bits 32-39 (two at most per round function, and
// XOR never moves them) and never reach the high copy, whose own carries past bit 63 drop as those
// past bit 31 do. Only the low 32 bits are ever written out.
struct WideTables {
    std::array<std::uint64_t, 18> P;
    std::array<std::array<std::uint64_t, 256>, 4> S;
};

constexpr std::uint64_t Widen(std::uint32_t word) {
    return word | (std::uint64_t{word} << 40);
}

// The unkeyed tables: P(i) = W(i), and the S-boxes in the given arrangement.
const BlowfishTables& InitialTables(SBoxArrangement arrangement);

// The chaining value of cipher block chaining: the previous ciphertext block, zero before the first.
struct CbcChain {
    std::uint32_t left = 0;
    std::uint32_t right = 0;
};

// The Blowfish state and transform. Blocks are two big-endian words; buffers are worked on in place.
class BlowfishEngine {
public:
    explicit BlowfishEngine(SBoxArrangement arrangement = SBoxArrangement::Own);

    // Back to the unkeyed tables.
    void ResetTables();
    // The key schedule, from the unkeyed tables. The key bytes repeat as one stream over the P-array,
    // so only the first 72 can matter. An empty key leaves the unkeyed tables.
    void ScheduleKey(std::string_view keyBytes);

    void EncipherBlock(std::uint32_t& left, std::uint32_t& right) const;
    void DecipherBlock(std::uint32_t& left, std::uint32_t& right) const;

    // CBC over `count` whole blocks at `blocks`, continuing from `chain` and leaving it at the last
    // ciphertext block, so a long buffer may be processed in pieces.
    void EncryptCbc(std::uint8_t* blocks, std::size_t count, CbcChain& chain) const;
    void DecryptCbc(std::uint8_t* blocks, std::size_t count, CbcChain& chain) const;

    const BlowfishTables& Tables() const { return tables_; }

private:
    void WidenTables();

    SBoxArrangement arrangement_;
    BlowfishTables tables_;
    WideTables wide_;
};

} // namespace tolvam::cipher
