// The block transform, the initial tables and the key schedule.
#include "BlowfishEngine.h"
#include "EngineAccess.h"
#include "clsBlowfish.h"

#define OPENSSL_SUPPRESS_DEPRECATED // Blowfish's low-level calls are the reference here
#include <openssl/blowfish.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace tolvam::cipher;

namespace {

// One expected S-box word. The checks name box and entry separately so that a failure message
// shows which slot is wrong.
struct TableWord {
    int box;
    int entry;
    std::uint32_t value;
};

// In this arrangement word n of the 1024 S-box words sits in box n % 4 at entry n / 4. Words 0 to
// 3 therefore open the four boxes, word 4 is S[0][1], word 256 is S[0][64] and word 1023 is
// S[3][255]. The P words are not rearranged.
TEST(BlowfishTables, OwnArrangementDealsTheWordsOutToTheBoxesInTurn) {
    const BlowfishTables& t = InitialTables(SBoxArrangement::Own);
    EXPECT_EQ(t.P[0], 0x243F6A88u);
    EXPECT_EQ(t.P[1], 0x85A308D3u);
    EXPECT_EQ(t.P[2], 0x13198A2Eu);
    EXPECT_EQ(t.P[17], 0x8979FB1Bu);
    const TableWord checks[] = {
        {0, 0, 0xD1310BA6}, {1, 0, 0x98DFB5AC},  {2, 0, 0x2FFD72DB},   {3, 0, 0xD01ADFB7},
        {0, 1, 0xB8E1AFED}, {0, 64, 0x4B7A70E9}, {0, 255, 0xB74E6132}, {3, 255, 0x3AC372E6},
    };
    for (const TableWord& c : checks) {
        EXPECT_EQ(t.S[c.box][c.entry], c.value) << "S(" << c.box << ", " << c.entry << ")";
    }
}

TEST(BlowfishTables, PublishedArrangementIsTheSameWordsBoxAfterBox) {
    const BlowfishTables& own = InitialTables(SBoxArrangement::Own);
    const BlowfishTables& published = InitialTables(SBoxArrangement::Published);
    EXPECT_EQ(own.P, published.P);
    for (int k = 0; k < 4; ++k) {
        for (int v = 0; v < 256; ++v) {
            // For example own.S[1][0] is word 1, published S[0][1], while own.S[0][64] is word
            // 256, published S[1][0].
            const int word = 4 * v + k; // position among the 1024 S-box words
            ASSERT_EQ(own.S[k][v], published.S[word / 256][word % 256]) << k << "," << v;
        }
    }
    // The loop only compares the two arrangements with each other, so this literal pins the
    // published one to a known word. It is the same value that the own arrangement holds at
    // S[0][64].
    EXPECT_EQ(published.S[1][0], 0x4B7A70E9u);
}

// No key is scheduled, so the results depend on the initial tables alone. The two arrangements
// give different ciphertexts for the same zero block, which is how a mix-up between them would
// show.
TEST(BlowfishBlock, UnkeyedZeroBlockInBothArrangements) {
    struct Case {
        SBoxArrangement arrangement;
        std::uint32_t left, right;
    };
    for (const Case& c : {Case{SBoxArrangement::Own, 0xF155B7CF, 0xC1E56C7B},
                          Case{SBoxArrangement::Published, 0x706D9FCC, 0x1792D23A}}) {
        BlowfishEngine engine(c.arrangement);
        std::uint32_t l = 0, r = 0;
        engine.EncipherBlock(l, r);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(r, c.right);
        // Both calls work in place, so deciphering starts from the ciphertext just checked and has
        // to return to zero.
        engine.DecipherBlock(l, r);
        EXPECT_EQ(l, 0u);
        EXPECT_EQ(r, 0u);
    }
}

// The tables are compared whole and the zero block is run as well, with the same expected words as
// the own arrangement above. A change to those vectors has to be made in both tests.
TEST(BlowfishBlock, NewObjectHoldsTheUnkeyedOwnTables) {
    clsBlowfish cipher;
    const BlowfishEngine& engine = EngineAccess::Of(cipher);
    EXPECT_EQ(engine.Tables(), InitialTables(SBoxArrangement::Own));
    std::uint32_t l = 0, r = 0;
    engine.EncipherBlock(l, r);
    EXPECT_EQ(l, 0xF155B7CFu);
    EXPECT_EQ(r, 0xC1E56C7Bu);
}

// Takes one generator output per byte and keeps its low eight bits, so zero bytes can occur.
// Callers must pass the length along and not treat the result as a C string.
std::string RandomBytes(std::mt19937& random, std::size_t length) {
    std::string bytes(length, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// With the published tables the transform and the key schedule must be the published algorithm.
TEST(BlowfishBlock, AgreesWithOpenSslUnderThePublishedArrangement) {
    // The seed is fixed and the standard defines this generator's sequence, so a failing key
    // length fails again on the next run.
    std::mt19937 random(20261216);
    // Going to 80 passes the 72-byte limit of the key schedule, beyond which OpenSSL ignores the
    // rest of the key. ScheduleKey has to cut at the same place.
    for (std::size_t keyLength = 1; keyLength <= 80; ++keyLength) {
        const std::string key = RandomBytes(random, keyLength);
        BlowfishEngine engine(SBoxArrangement::Published);
        engine.ScheduleKey(key);
        BF_KEY reference;
        BF_set_key(&reference, static_cast<int>(key.size()),
                   reinterpret_cast<const unsigned char*>(key.data()));
        for (int block = 0; block < 8; ++block) {
            BF_LONG words[2] = {static_cast<BF_LONG>(random()), static_cast<BF_LONG>(random())};
            // Copied before BF_encrypt overwrites words with its result, so both sides start from
            // the same plaintext.
            std::uint32_t l = words[0], r = words[1];
            engine.EncipherBlock(l, r);
            BF_encrypt(words, &reference);
            ASSERT_EQ(l, words[0]) << "key length " << keyLength;
            ASSERT_EQ(r, words[1]) << "key length " << keyLength;
            engine.DecipherBlock(l, r);
            BF_decrypt(words, &reference);
            ASSERT_EQ(l, words[0]);
            ASSERT_EQ(r, words[1]);
        }
    }
}

// The CBC loops (four blocks at a time when decrypting) against OpenSSL's, across pieces that do not
// fall on four-block boundaries.
TEST(BlowfishBlock, CbcAgreesWithOpenSslInPieces) {
    std::mt19937 random(7);
    const std::string key = RandomBytes(random, 16);
    BlowfishEngine engine(SBoxArrangement::Published);
    engine.ScheduleKey(key);
    BF_KEY reference;
    BF_set_key(&reference, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(key.data()));

    // A whole number of blocks, because BF_cbc_encrypt would otherwise pad the last one and write
    // past the end of expected.
    const std::string plain = RandomBytes(random, 8 * 4003);
    std::vector<unsigned char> expected(plain.size());
    unsigned char iv[8] = {};
    BF_cbc_encrypt(reinterpret_cast<const unsigned char*>(plain.data()), expected.data(),
                   static_cast<long>(plain.size()), &reference, iv, BF_ENCRYPT);

    std::vector<std::uint8_t> buffer(plain.begin(), plain.end());
    // Only the piece of 4 is a multiple of four. The others leave one or three blocks over, 3957
    // being 4 * 989 + 1, so the loops for leftover blocks run too.
    const std::size_t pieces[] = {1, 3, 4, 5, 7, 9, 17, 3957}; // blocks; 4003 in all
    // A new chain has to stand for the zero vector given to OpenSSL, or the first block would
    // already differ.
    CbcChain chain;
    std::size_t at = 0;
    for (std::size_t blocks : pieces) {
        // The chain carries the last cipher block into the next piece. Without that, the first
        // block of each later piece would not match a single pass over the whole buffer.
        engine.EncryptCbc(buffer.data() + at, blocks, chain);
        at += 8 * blocks;
    }
    // Guards the list of pieces: if their sum changed, the rest of the buffer would stay
    // unprocessed or the calls would run past its end.
    ASSERT_EQ(at, buffer.size());
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), expected.begin()));

    // Decryption begins again at the first block, so the chain left over from encryption must be
    // dropped, or that block would be combined with the wrong predecessor.
    chain = {};
    at = 0;
    for (std::size_t blocks : pieces) {
        engine.DecryptCbc(buffer.data() + at, blocks, chain);
        at += 8 * blocks;
    }
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), plain);
}

// Refers to the tables inside the cipher. Copy them, as the tests do, when they must outlast the
// object or its next SetKey.
const BlowfishTables& TablesOf(const clsBlowfish& cipher) {
    return EngineAccess::Of(cipher).Tables();
}

// Uses a new object for each key, so no earlier key can influence the result, and returns a copy
// because that object ends here.
BlowfishTables TablesForKey(std::string_view key) {
    clsBlowfish cipher;
    cipher.SetKey(key);
    return TablesOf(cipher);
}

TEST(BlowfishKey, SettingTheSameKeyAgainChangesNothing) {
    clsBlowfish cipher;
    cipher.SetKey("secret");
    const BlowfishTables first = TablesOf(cipher);
    // Without this check a SetKey that did nothing would pass the test as well.
    EXPECT_NE(first, InitialTables(SBoxArrangement::Own));
    cipher.SetKey("secret");
    EXPECT_EQ(TablesOf(cipher), first);
}

// Key scheduling mixes the key into the tables, so starting from those of the previous key would
// give a different result. The second switch covers going back to a key used before.
TEST(BlowfishKey, EachKeyIsScheduledFromTheInitialTables) {
    clsBlowfish cipher;
    cipher.SetKey("key A");
    cipher.SetKey("key B");
    EXPECT_EQ(TablesOf(cipher), TablesForKey("key B"));
    cipher.SetKey("key A");
    EXPECT_EQ(TablesOf(cipher), TablesForKey("key A"));
}

TEST(BlowfishKey, KeyIsCaseSensitive) {
    EXPECT_NE(TablesForKey("Secret"), TablesForKey("secret"));
}

// 72 bytes are the 18 P words at four bytes each. The characters run from '!' to 'h' without a
// repeat, so replacing the last one with '#' really changes the key.
TEST(BlowfishKey, OnlyTheFirst72BytesCount) {
    std::string key;
    for (int i = 0; i < 72; ++i) {
        key += static_cast<char>('!' + i);
    }
    EXPECT_EQ(TablesForKey(key + "tail"), TablesForKey(key));
    // ... and the 72nd still does.
    EXPECT_NE(TablesForKey(key.substr(0, 71) + "#"), TablesForKey(key));
}

TEST(BlowfishKey, ShortKeysRepeatAsOneStream) {
    // A one-character key enters every P word as that byte four times over, as a key of 72 of them.
    EXPECT_EQ(TablesForKey("x"), TablesForKey(std::string(72, 'x')));
    // A three-byte key runs on across the word boundaries: abca bcab cabc ...
    std::string repeated;
    while (repeated.size() < 72) {
        repeated += "abc";
    }
    EXPECT_EQ(TablesForKey("abc"), TablesForKey(repeated));
    // The eight bytes start over after "ab", so the ninth byte of the stream is 'a' where "abc"
    // has 'c'.
    EXPECT_NE(TablesForKey("abc"), TablesForKey("abcabcab"));
}

// Tested on a new object and again after a real key, since the second case shows that the old key
// is discarded and not kept.
TEST(BlowfishKey, EmptyKeyReturnsToTheUnkeyedTables) {
    clsBlowfish cipher;
    cipher.SetKey("");
    EXPECT_EQ(TablesOf(cipher), InitialTables(SBoxArrangement::Own));
    cipher.SetKey("secret");
    cipher.SetKey("");
    EXPECT_EQ(TablesOf(cipher), InitialTables(SBoxArrangement::Own));
}

} // namespace
