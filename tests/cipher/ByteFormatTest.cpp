// EncryptByte and DecryptByte: the frame, the chaining, the progress events and the quiet ends on
// unsound input.
#include "BlockWords.h"
#include "CipherFrame.h"
#include "EngineAccess.h"
#include "clsBlowfish.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using tolvam::cipher::CbcChain;
using tolvam::cipher::EngineAccess;
using tolvam::cipher::ReadLittleEndianWord;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr char kKey[] = "#%z407&*Wq61958!k?x";

// Bytes counting up from `first`, so that every byte value turns up across the buffers tested.
Bytes Pattern(std::size_t length, std::uint8_t first = 0) {
    // The counter is a byte and wraps from 255 to 0, so long buffers repeat every 256 bytes.
    Bytes bytes(length);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// The CBC decryption of every whole block, without taking the frame apart.
Bytes DecipherBlocks(const clsBlowfish& cipher, Bytes bytes) {
    // A new chain means that bytes must start at the beginning of a ciphertext. The cipher must
    // already hold the right key, and bytes after the last whole block are returned as they came.
    CbcChain chain;
    EngineAccess::Of(cipher).DecryptCbc(bytes.data(), bytes.size() / 8, chain);
    return bytes;
}

struct FrameCase {
    std::size_t plainLength;
    std::size_t frameLength;
};

TEST(ByteFormat, FrameHoldsRandomHeadSizeDescriptorDataAndZeroFill) {
    // The frame is the plaintext plus 12 bytes, rounded up to a multiple of 8. Length 4 gives
    // exactly 16 with no fill, length 5 gives 17 and so 24, and length 13 gives 25 and so 32.
    const FrameCase cases[] = {{0, 16}, {3, 16}, {4, 16}, {5, 24}, {11, 24}, {12, 24}, {13, 32}, {100, 112}};
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.plainLength);
        clsBlowfish cipher;
        Bytes buffer = Pattern(c.plainLength, 0x61);
        cipher.EncryptByte(buffer, kKey);
        ASSERT_EQ(buffer.size(), c.frameLength);

        // Works without naming the key again because EncryptByte leaves kKey in force in the
        // cipher.
        const Bytes frame = DecipherBlocks(cipher, buffer);
        // The two head words are random, so only their range can be checked: the top bit is clear
        // in both.
        EXPECT_LE(ReadLittleEndianWord(&frame[0]), 0x7FFFFFFFu);
        EXPECT_LE(ReadLittleEndianWord(&frame[4]), 0x7FFFFFFFu);
        EXPECT_EQ(ReadLittleEndianWord(&frame[8]), c.plainLength);
        EXPECT_EQ(Bytes(frame.begin() + 12, frame.begin() + 12 + c.plainLength),
                  Pattern(c.plainLength, 0x61));
        // The fill runs from the end of the data to the end of the frame: seven zero bytes for
        // length 5, none for length 4 or 12.
        EXPECT_EQ(Bytes(frame.begin() + 12 + c.plainLength, frame.end()),
                  Bytes(c.frameLength - 12 - c.plainLength, 0));
    }
}

TEST(ByteFormat, RoundTripsEveryLengthAndByteValue) {
    clsBlowfish cipher;
    for (std::size_t length = 0; length <= 40; ++length) {
        // The start value moves with the length, so that neighbouring lengths do not encrypt the
        // same leading bytes. It wraps past 255 from length 37 on.
        const Bytes plain = Pattern(length, static_cast<std::uint8_t>(length * 7));
        Bytes buffer = plain;
        cipher.EncryptByte(buffer, kKey);
        cipher.DecryptByte(buffer, kKey);
        EXPECT_EQ(buffer, plain) << "length " << length;
    }
    // These rounds pass no key and rely on kKey still being in force from the loop above.
    for (const std::size_t length : {256u, 1000003u}) {
        const Bytes plain = Pattern(length, 0x80);
        Bytes buffer = plain;
        cipher.EncryptByte(buffer);
        // Adding 7 before the division rounds up: 256 bytes need 268 and take 272, and 1000003
        // bytes need 1000015 and take 1000016.
        EXPECT_EQ(buffer.size(), (length + 12 + 7) / 8 * 8);
        cipher.DecryptByte(buffer);
        EXPECT_EQ(buffer, plain) << "length " << length;
    }
}

// Nine bytes make a frame of three blocks. The head fills only the first, but chaining passes its
// difference on to the blocks after it.
TEST(ByteFormat, SamePlaintextTwiceGivesDifferentCiphertextsThatBothDecrypt) {
    clsBlowfish cipher;
    Bytes first = Pattern(9);
    Bytes second = Pattern(9);
    cipher.EncryptByte(first, kKey);
    cipher.EncryptByte(second, kKey);
    // The random head makes every block differ, the last one included.
    for (std::size_t block = 0; block < first.size(); block += 8) {
        EXPECT_NE(Bytes(first.begin() + block, first.begin() + block + 8),
                  Bytes(second.begin() + block, second.begin() + block + 8));
    }
    cipher.DecryptByte(first);
    cipher.DecryptByte(second);
    EXPECT_EQ(first, Pattern(9));
    EXPECT_EQ(second, Pattern(9));
}

// An empty key argument here means "use the current key", unlike SetKey(""), which goes back to
// the unkeyed tables.
TEST(ByteFormat, EmptyKeyKeepsTheKeyInForce) {
    clsBlowfish keyed;
    Bytes buffer = Pattern(20);
    keyed.EncryptByte(buffer, kKey);
    clsBlowfish other;
    other.SetKey(kKey);
    other.DecryptByte(buffer, "");
    EXPECT_EQ(buffer, Pattern(20));
}

// Takes the operation as a member pointer so that both directions share one recorder. Default
// arguments do not apply through such a pointer, hence the explicit key. The cipher is new on each
// call, so decryption depends on nothing but the buffer and kKey.
std::vector<std::int32_t> ProgressOf(void (clsBlowfish::*operation)(Bytes&, std::string_view),
                                     Bytes& buffer) {
    clsBlowfish cipher;
    std::vector<std::int32_t> events;
    cipher.Progress = [&](std::int32_t percent) { events.push_back(percent); };
    (cipher.*operation)(buffer, kKey);
    return events;
}

TEST(ByteFormat, ProgressStepsForEncryptionAndDecryption) {
    std::vector<std::int32_t> everyPercent(101);
    std::iota(everyPercent.begin(), everyPercent.end(), 0);
    // Each event is the share of the frame done before a block, rounded down, and 100 closes the
    // run. With 7 blocks the fourth step is 400 / 7 = 57. A percentage is reported once even if
    // several blocks share it: 1600 bytes are 200 blocks, two to a percent.
    const struct {
        std::size_t plainLength; // frame lengths 16, 24, 56, 1600, 8000
        std::vector<std::int32_t> events;
    } cases[] = {
        {4, {0, 50, 100}},    {12, {0, 33, 66, 100}}, {44, {0, 14, 28, 42, 57, 71, 85, 100}},
        {1588, everyPercent}, {7988, everyPercent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plainLength);
        Bytes buffer = Pattern(c.plainLength);
        EXPECT_EQ(ProgressOf(&clsBlowfish::EncryptByte, buffer), c.events);
        EXPECT_EQ(ProgressOf(&clsBlowfish::DecryptByte, buffer), c.events);
        EXPECT_EQ(buffer, Pattern(c.plainLength));
    }
}

// Ciphertext that is not sound: DecryptByte stops quietly, leaves the buffer as far as it got and
// raises no closing 100.
TEST(ByteFormat, UnsoundCiphertextEndsQuietly) {
    clsBlowfish encryptor;
    Bytes valid = Pattern(20);
    encryptor.EncryptByte(valid, kKey); // 32 bytes
    // The percentages relate to the shortened length, not to the original 32 bytes: 8 of 20 is 40,
    // and 8 and 16 of 31 are 25 and 51. At 24 bytes the blocks are whole, but the descriptor still
    // says 20, which needs a frame of 32.
    const struct {
        const char* what;
        std::size_t length;      // taken from the front of the valid ciphertext
        std::size_t wholeBlocks; // decrypted in place
        std::vector<std::int32_t> events;
    } cases[] = {
        {"empty", 0, 0, {}},
        {"shorter than a block", 5, 0, {}},
        {"one block, no descriptor", 8, 1, {0}},
        {"incomplete second block", 13, 1, {0}},
        {"incomplete third block", 20, 2, {0, 40}},
        {"one block short", 24, 3, {0, 33, 66}},
        {"one byte short", 31, 3, {0, 25, 51}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes buffer(valid.begin(), valid.begin() + c.length);
        // The expected buffer is plaintext for the whole blocks followed by the untouched
        // ciphertext tail.
        Bytes expected = DecipherBlocks(encryptor, Bytes(buffer.begin(), buffer.begin() + 8 * c.wholeBlocks));
        expected.insert(expected.end(), buffer.begin() + 8 * c.wholeBlocks, buffer.end());
        EXPECT_EQ(ProgressOf(&clsBlowfish::DecryptByte, buffer), c.events);
        EXPECT_EQ(buffer, expected);
    }
}

TEST(ByteFormat, WrongKeyGivesEveryDecryptedByte) {
    clsBlowfish cipher;
    Bytes buffer = Pattern(30);
    cipher.EncryptByte(buffer, kKey);
    clsBlowfish wrong;
    wrong.SetKey("another key");
    // Worked out before DecryptByte changes the buffer. Under the wrong key the descriptor is a
    // meaningless number that does not fit the length, so the frame is not taken apart and all 48
    // bytes stay, 30 + 12 rounded up.
    const Bytes expected = DecipherBlocks(wrong, buffer);
    std::vector<std::int32_t> events;
    wrong.Progress = [&](std::int32_t percent) { events.push_back(percent); };
    wrong.DecryptByte(buffer);
    EXPECT_EQ(buffer, expected);
    EXPECT_EQ(buffer.size(), 48u);
    EXPECT_FALSE(events.empty());
    EXPECT_NE(events.back(), 100);
}

// A frame whose descriptor is negative: 16 - (-3) = 19 would pass the length test alone.
TEST(ByteFormat, NegativeDescriptorIsNotBelieved) {
    // Followed by three 0xFF bytes, these make the little-endian descriptors -3 and -1.
    for (const std::uint8_t descriptor : {0xFD, 0xFF}) {
        clsBlowfish cipher;
        cipher.SetKey(kKey);
        Bytes frame = {1, 2, 3, 4, 5, 6, 7, 8, descriptor, 0xFF, 0xFF, 0xFF, 9, 9, 9, 9};
        const Bytes plainFrame = frame;
        CbcChain chain;
        // Encrypts the blocks directly, because EncryptByte would write a correct descriptor of
        // its own.
        EngineAccess::Of(cipher).EncryptCbc(frame.data(), 2, chain);
        cipher.DecryptByte(frame);
        // The frame is decrypted but not cut down: head, descriptor and data are all still there.
        EXPECT_EQ(frame, plainFrame);
    }
}

} // namespace

TEST(ByteFormat, APlaintextWhoseFrameWouldPass32BitsIsRefused) {
    // Such buffers would take gigabytes, so the guard that EncryptByte runs first is tested alone.
    const struct {
        std::uint64_t length;
        bool refused;
    } cases[] = {
        {0, false},
        {tolvam::cipher::kLargestPlainLength, false},
        {tolvam::cipher::kLargestPlainLength + 1, true},
        {std::uint64_t{1} << 32, true},
        {UINT64_MAX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        if (c.refused) {
            EXPECT_THROW(tolvam::cipher::RequireFrameFits(c.length), std::length_error);
        } else {
            EXPECT_NO_THROW(tolvam::cipher::RequireFrameFits(c.length));
            // Checked on the accepted lengths because rounding up to a whole block must not push
            // the largest one over the limit.
            EXPECT_LE(tolvam::cipher::FramedLength(c.length), tolvam::cipher::kLargestFrameLength);
        }
    }
}
