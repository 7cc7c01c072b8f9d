#include "BlowfishEngine.h"

#include "BlockWords.h"
#include "PiFractionWords.h"

namespace tolvam::cipher {
namespace {

constexpr std::size_t kSBoxWordsStart = 18;

BlowfishTables BuildInitialTables(SBoxArrangement arrangement) {
    BlowfishTables t{};
    for (std::size_t i = 0; i < t.P.size(); ++i) {
        t.P[i] = kPiFractionWords[i];
    }
    for (std::size_t k = 0; k < 4; ++k) {
        for (std::size_t v = 0; v < 256; ++v) {
            const std::size_t w = arrangement == SBoxArrangement::Own ? 4 * v + k : 256 * k + v;
            t.S[k][v] = kPiFractionWords[kSBoxWordsStart + w];
        }
    }
    return t;
}

// The round function: the four bytes of x, most significant first, index the four boxes.
inline std::uint32_t F(const BlowfishTables& t, std::uint32_t x) {
    return ((t.S[0][x >> 24] + t.S[1][(x >> 16) & 0xFF]) ^ t.S[2][(x >> 8) & 0xFF]) + t.S[3][x & 0xFF];
}

inline void Encipher(const BlowfishTables& t, std::uint32_t& left, std::uint32_t& right) {
    std::uint32_t l = left;
    std::uint32_t r = right;
    for (std::size_t i = 0; i < 16; i += 2) {
        l ^= t.P[i];
        r ^= F(t, l) ^ t.P[i + 1];
        l ^= F(t, r);
    }
    left = r ^ t.P[17];
    right = l ^ t.P[16];
}

inline void Decipher(const BlowfishTables& t, std::uint32_t& left, std::uint32_t& right) {
    std::uint32_t r = left ^ t.P[17];
    std::uint32_t l = right ^ t.P[16];
    for (std::size_t i = 16; i > 0; i -= 2) {
        l ^= F(t, r);
        r ^= F(t, l) ^ t.P[i - 1];
        l ^= t.P[i - 2];
    }
    left = l;
    right = r;
}

// Four independent blocks deciphered together: their table look-ups overlap, which is where CBC
// decryption gains over encryption (each encryption must wait for the block before it).
inline void Decipher4(const BlowfishTables& t, std::uint32_t (&l)[4], std::uint32_t (&r)[4]) {
    std::uint32_t l0 = r[0] ^ t.P[16], l1 = r[1] ^ t.P[16], l2 = r[2] ^ t.P[16], l3 = r[3] ^ t.P[16];
    std::uint32_t r0 = l[0] ^ t.P[17], r1 = l[1] ^ t.P[17], r2 = l[2] ^ t.P[17], r3 = l[3] ^ t.P[17];
    for (std::size_t i = 16; i > 0; i -= 2) {
        l0 ^= F(t, r0);
        l1 ^= F(t, r1);
        l2 ^= F(t, r2);
        l3 ^= F(t, r3);
        const std::uint32_t pOdd = t.P[i - 1];
        r0 ^= F(t, l0) ^ pOdd;
        r1 ^= F(t, l1) ^ pOdd;
        r2 ^= F(t, l2) ^ pOdd;
        r3 ^= F(t, l3) ^ pOdd;
        const std::uint32_t pEven = t.P[i - 2];
        l0 ^= pEven;
        l1 ^= pEven;
        l2 ^= pEven;
        l3 ^= pEven;
    }
    l[0] = l0, l[1] = l1, l[2] = l2, l[3] = l3;
    r[0] = r0, r[1] = r1, r[2] = r2, r[3] = r3;
}

} // namespace

const BlowfishTables& InitialTables(SBoxArrangement arrangement) {
    static const BlowfishTables own = BuildInitialTables(SBoxArrangement::Own);
    static const BlowfishTables published = BuildInitialTables(SBoxArrangement::Published);
    return arrangement == SBoxArrangement::Own ? own : published;
}

BlowfishEngine::BlowfishEngine(SBoxArrangement arrangement)
    : arrangement_(arrangement), tables_(InitialTables(arrangement)) {}

void BlowfishEngine::ResetTables() {
    tables_ = InitialTables(arrangement_);
}

void BlowfishEngine::ScheduleKey(std::string_view keyBytes) {
    ResetTables();
    if (keyBytes.empty()) {
        return;
    }
    std::size_t j = 0;
    for (std::uint32_t& p : tables_.P) {
        std::uint32_t d = 0;
        for (int byte = 0; byte < 4; ++byte) {
            d = (d << 8) | static_cast<std::uint8_t>(keyBytes[j]);
            if (++j == keyBytes.size()) {
                j = 0;
            }
        }
        p ^= d;
    }
    std::uint32_t l = 0;
    std::uint32_t r = 0;
    for (std::size_t i = 0; i < tables_.P.size(); i += 2) {
        Encipher(tables_, l, r);
        tables_.P[i] = l;
        tables_.P[i + 1] = r;
    }
    for (auto& box : tables_.S) {
        for (std::size_t v = 0; v < box.size(); v += 2) {
            Encipher(tables_, l, r);
            box[v] = l;
            box[v + 1] = r;
        }
    }
}

void BlowfishEngine::EncipherBlock(std::uint32_t& left, std::uint32_t& right) const {
    Encipher(tables_, left, right);
}

void BlowfishEngine::DecipherBlock(std::uint32_t& left, std::uint32_t& right) const {
    Decipher(tables_, left, right);
}

void BlowfishEngine::EncryptCbc(std::uint8_t* blocks, std::size_t count, CbcChain& chain) const {
    const BlowfishTables& t = tables_;
    std::uint32_t l = chain.left;
    std::uint32_t r = chain.right;
    for (std::uint8_t* p = blocks; count > 0; --count, p += 8) {
        l ^= ReadBlockWord(p);
        r ^= ReadBlockWord(p + 4);
        Encipher(t, l, r);
        WriteBlockWord(l, p);
        WriteBlockWord(r, p + 4);
    }
    chain = {l, r};
}

void BlowfishEngine::DecryptCbc(std::uint8_t* blocks, std::size_t count, CbcChain& chain) const {
    const BlowfishTables& t = tables_;
    std::uint32_t prevL = chain.left;
    std::uint32_t prevR = chain.right;
    std::uint8_t* p = blocks;
    for (; count >= 4; count -= 4, p += 32) {
        std::uint32_t cl[4], cr[4], l[4], r[4];
        for (int b = 0; b < 4; ++b) {
            cl[b] = l[b] = ReadBlockWord(p + 8 * b);
            cr[b] = r[b] = ReadBlockWord(p + 8 * b + 4);
        }
        Decipher4(t, l, r);
        WriteBlockWord(l[0] ^ prevL, p);
        WriteBlockWord(r[0] ^ prevR, p + 4);
        for (int b = 1; b < 4; ++b) {
            WriteBlockWord(l[b] ^ cl[b - 1], p + 8 * b);
            WriteBlockWord(r[b] ^ cr[b - 1], p + 8 * b + 4);
        }
        prevL = cl[3];
        prevR = cr[3];
    }
    for (; count > 0; --count, p += 8) {
        const std::uint32_t cl = ReadBlockWord(p);
        const std::uint32_t cr = ReadBlockWord(p + 4);
        std::uint32_t l = cl;
        std::uint32_t r = cr;
        Decipher(t, l, r);
        WriteBlockWord(l ^ prevL, p);
        WriteBlockWord(r ^ prevR, p + 4);
        prevL = cl;
        prevR = cr;
    }
    chain = {prevL, prevR};
}

} // namespace tolvam::cipher
