#include "BlowfishEngine.h"

#include "BlockWords.h"
#include "PiFractionWords.h"

#include <utility>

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

// Inlining the rounds into the loops matters for speed: the compiler would otherwise keep one
// out-of-line copy and pass every block through memory.
#if defined(__GNUC__)
#define TOLVAM_CIPHER_INLINE [[gnu::always_inline]] inline
#else
#define TOLVAM_CIPHER_INLINE inline
#endif

// The round function: the four bytes of x, most significant first, index the four boxes.
TOLVAM_CIPHER_INLINE std::uint32_t F(const BlowfishTables& t, std::uint32_t x) {
    return ((t.S[0][x >> 24] + t.S[1][(x >> 16) & 0xFF]) ^ t.S[2][(x >> 8) & 0xFF]) + t.S[3][x & 0xFF];
}

// The same on widened words (see WideTables): byte a is bits 24-31 of the low copy, byte b the top
// byte of the high copy, c and d the two lowest bytes; each comes out in one instruction.
TOLVAM_CIPHER_INLINE std::uint64_t F(const WideTables& t, std::uint64_t x) {
    return ((t.S[0][static_cast<std::uint32_t>(x) >> 24] + t.S[1][x >> 56]) ^ t.S[2][(x >> 8) & 0xFF]) +
           t.S[3][x & 0xFF];
}

// Four independent blocks' words, worked on side by side: CBC decryption of different blocks is
// independent, so their table look-ups overlap instead of waiting for each other.
struct FourWords {
    std::uint64_t w0, w1, w2, w3;
};

// One Feistel round: out ^= P(i) ^ F(in). P(i) is applied to `out` first, while F(in) is still being
// computed, which keeps it off the chain of dependent steps that bounds the speed.
template <class Tables, class Word>
TOLVAM_CIPHER_INLINE void Round(const Tables& t, Word in, Word& out, std::size_t i) {
    out = (out ^ t.P[i]) ^ F(t, in);
}

TOLVAM_CIPHER_INLINE void Round(const WideTables& t, const FourWords& in, FourWords& out, std::size_t i) {
    const std::uint64_t p = t.P[i];
    out.w0 = (out.w0 ^ p) ^ F(t, in.w0);
    out.w1 = (out.w1 ^ p) ^ F(t, in.w1);
    out.w2 = (out.w2 ^ p) ^ F(t, in.w2);
    out.w3 = (out.w3 ^ p) ^ F(t, in.w3);
}

template <class Word, class P> TOLVAM_CIPHER_INLINE void XorWith(Word& word, P p) {
    word ^= p;
}

TOLVAM_CIPHER_INLINE void XorWith(FourWords& words, std::uint64_t p) {
    words.w0 ^= p;
    words.w1 ^= p;
    words.w2 ^= p;
    words.w3 ^= p;
}

// The 16 rounds are written out (a fold over the 8 round pairs) rather than looped: as a loop the
// compiler moves P(i) back onto the dependency chain.
template <class Tables, class Word, std::size_t... Pair>
TOLVAM_CIPHER_INLINE void EncipherRounds(const Tables& t, Word& l, Word& r, std::index_sequence<Pair...>) {
    ((Round(t, l, r, 2 * Pair + 1), Round(t, r, l, 2 * Pair + 2)), ...);
}

template <class Tables, class Word, std::size_t... Pair>
TOLVAM_CIPHER_INLINE void DecipherRounds(const Tables& t, Word& l, Word& r, std::index_sequence<Pair...>) {
    ((Round(t, r, l, 16 - 2 * Pair), Round(t, l, r, 15 - 2 * Pair)), ...);
}

// L ^= P(0); then R ^= P(1) ^ F(L), L ^= P(2) ^ F(R), ... L ^= P(16) ^ F(R); the result is
// (R ^ P(17), L). This is the published order of steps, with each P(i) moved to the word it ends up in.
template <class Tables, class Word>
TOLVAM_CIPHER_INLINE void Encipher(const Tables& t, Word& left, Word& right) {
    Word l = left;
    Word r = right;
    XorWith(l, t.P[0]);
    EncipherRounds(t, l, r, std::make_index_sequence<8>());
    XorWith(r, t.P[17]);
    left = r;
    right = l;
}

// The same steps undone in reverse order.
template <class Tables, class Word>
TOLVAM_CIPHER_INLINE void Decipher(const Tables& t, Word& left, Word& right) {
    Word r = left;
    Word l = right;
    XorWith(r, t.P[17]);
    DecipherRounds(t, l, r, std::make_index_sequence<8>());
    XorWith(l, t.P[0]);
    left = l;
    right = r;
}

TOLVAM_CIPHER_INLINE std::uint32_t Narrow(std::uint64_t word) {
    return static_cast<std::uint32_t>(word);
}

} // namespace

const BlowfishTables& InitialTables(SBoxArrangement arrangement) {
    static const BlowfishTables own = BuildInitialTables(SBoxArrangement::Own);
    static const BlowfishTables published = BuildInitialTables(SBoxArrangement::Published);
    return arrangement == SBoxArrangement::Own ? own : published;
}

BlowfishEngine::BlowfishEngine(SBoxArrangement arrangement) : arrangement_(arrangement) {
    ResetTables();
}

void BlowfishEngine::ResetTables() {
    tables_ = InitialTables(arrangement_);
    WidenTables();
}

void BlowfishEngine::WidenTables() {
    for (std::size_t i = 0; i < tables_.P.size(); ++i) {
        wide_.P[i] = Widen(tables_.P[i]);
    }
    for (std::size_t k = 0; k < tables_.S.size(); ++k) {
        for (std::size_t v = 0; v < tables_.S[k].size(); ++v) {
            wide_.S[k][v] = Widen(tables_.S[k][v]);
        }
    }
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
    WidenTables();
}

void BlowfishEngine::EncipherBlock(std::uint32_t& left, std::uint32_t& right) const {
    Encipher(tables_, left, right);
}

void BlowfishEngine::DecipherBlock(std::uint32_t& left, std::uint32_t& right) const {
    Decipher(tables_, left, right);
}

void BlowfishEngine::EncryptCbc(std::uint8_t* blocks, std::size_t count, CbcChain& chain) const {
    const WideTables& t = wide_;
    std::uint64_t l = Widen(chain.left);
    std::uint64_t r = Widen(chain.right);
    for (std::uint8_t* p = blocks; count > 0; --count, p += 8) {
        l ^= Widen(ReadBlockWord(p));
        r ^= Widen(ReadBlockWord(p + 4));
        Encipher(t, l, r);
        WriteBlockWord(Narrow(l), p);
        WriteBlockWord(Narrow(r), p + 4);
    }
    chain = {Narrow(l), Narrow(r)};
}

void BlowfishEngine::DecryptCbc(std::uint8_t* blocks, std::size_t count, CbcChain& chain) const {
    const WideTables& t = wide_;
    std::uint32_t prevL = chain.left;
    std::uint32_t prevR = chain.right;
    std::uint8_t* p = blocks;
    for (; count >= 4; count -= 4, p += 32) {
        const std::uint32_t cl0 = ReadBlockWord(p), cl1 = ReadBlockWord(p + 8), cl2 = ReadBlockWord(p + 16),
                            cl3 = ReadBlockWord(p + 24);
        const std::uint32_t cr0 = ReadBlockWord(p + 4), cr1 = ReadBlockWord(p + 12),
                            cr2 = ReadBlockWord(p + 20), cr3 = ReadBlockWord(p + 28);
        FourWords l = {Widen(cl0), Widen(cl1), Widen(cl2), Widen(cl3)};
        FourWords r = {Widen(cr0), Widen(cr1), Widen(cr2), Widen(cr3)};
        Decipher(t, l, r);
        WriteBlockWord(Narrow(l.w0) ^ prevL, p);
        WriteBlockWord(Narrow(r.w0) ^ prevR, p + 4);
        WriteBlockWord(Narrow(l.w1) ^ cl0, p + 8);
        WriteBlockWord(Narrow(r.w1) ^ cr0, p + 12);
        WriteBlockWord(Narrow(l.w2) ^ cl1, p + 16);
        WriteBlockWord(Narrow(r.w2) ^ cr1, p + 20);
        WriteBlockWord(Narrow(l.w3) ^ cl2, p + 24);
        WriteBlockWord(Narrow(r.w3) ^ cr2, p + 28);
        prevL = cl3;
        prevR = cr3;
    }
    for (; count > 0; --count, p += 8) {
        const std::uint32_t cl = ReadBlockWord(p);
        const std::uint32_t cr = ReadBlockWord(p + 4);
        std::uint64_t l = Widen(cl);
        std::uint64_t r = Widen(cr);
        Decipher(t, l, r);
        WriteBlockWord(Narrow(l) ^ prevL, p);
        WriteBlockWord(Narrow(r) ^ prevR, p + 4);
        prevL = cl;
        prevR = cr;
    }
    chain = {prevL, prevR};
}

} // namespace tolvam::cipher
