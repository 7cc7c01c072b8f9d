/*
 * Encrypts and decrypts byte buffers in place; the string operations copy their text into a
 * buffer, call the byte operation and copy the result out. Encryption puts a head before the data
 * and extends it to whole blocks, while decryption runs over the blocks first and only then uses
 * the head to cut out the plaintext. The key in force stays in the object and carries over to
 * later calls that pass none.
 */
#include "clsBlowfish.h"

#include "BlockWords.h"
#include "CipherFrame.h"
#include "HexText.h"
#include "ProgressSteps.h"

#include <cstring>

using namespace tolvam::cipher;

void clsBlowfish::SetKey(std::string_view New_Value) {
    // On a new object an empty key returns here, which is right because the engine is constructed
    // with the unkeyed tables that an empty keyText_ stands for.
    if (New_Value == keyText_) {
        return;
    }
    keyText_ = New_Value;
    engine_.ScheduleKey(New_Value);
}

void clsBlowfish::UseKey(std::string_view Key) {
    if (!Key.empty()) {
        SetKey(Key);
    }
}

void clsBlowfish::EncryptByte(std::vector<std::uint8_t>& byteArray, std::string_view Key) {
    const std::size_t plainLength = byteArray.size();
    RequireFrameFits(plainLength);
    UseKey(Key);
    const std::size_t frameLength = FramedLength(plainLength);
    byteArray.reserve(frameLength); // exactly: growing by resize alone would double the capacity
    // The bytes added by resize are zero, which supplies the fill: 5 data bytes and the 12-byte
    // head make 17, framed to 24 with 7 zeros.
    byteArray.resize(frameLength);
    std::uint8_t* frame = byteArray.data();
    std::memmove(frame + kFrameHeadSize, frame, plainLength);
    const FrameHead head = MakeFrameHead(static_cast<std::uint32_t>(plainLength));
    std::memcpy(frame, head.data(), head.size());

    ProgressSteps steps(frameLength, Progress);
    CbcChain chain;
    RunBlocks(0, frameLength, steps, [&](std::uint64_t offset, std::size_t count) {
        engine_.EncryptCbc(frame + offset, count, chain);
    });
    steps.Close();
}

void clsBlowfish::DecryptByte(std::vector<std::uint8_t>& byteArray, std::string_view Key) {
    UseKey(Key);
    const std::size_t length = byteArray.size();
    std::uint8_t* frame = byteArray.data();

    ProgressSteps steps(length, Progress);
    CbcChain chain;
    RunBlocks(0, length / kBlockSize * kBlockSize, steps, [&](std::uint64_t offset, std::size_t count) {
        engine_.DecryptCbc(frame + offset, count, chain);
    });
    // An incomplete last block, or no room for the size descriptor: the complete blocks stay decrypted.
    if (length % kBlockSize != 0 || length <= kBlockSize) {
        // Returning here or at the descriptor check skips Close, so the listener gets no closing
        // 100.
        return;
    }
    const auto descriptor = static_cast<std::int32_t>(ReadLittleEndianWord(frame + kSizeDescriptorOffset));
    if (!IsSoundDescriptor(length, descriptor)) {
        return;
    }
    std::memmove(frame, frame + kFrameHeadSize, static_cast<std::size_t>(descriptor));
    byteArray.resize(static_cast<std::size_t>(descriptor));
    steps.Close();
}

std::string clsBlowfish::EncryptString(std::string_view Text, std::string_view Key, bool OutputInHex) {
    std::vector<std::uint8_t> bytes(Text.begin(), Text.end());
    EncryptByte(bytes, Key);
    std::string cipherText(bytes.begin(), bytes.end());
    return OutputInHex ? ToHexText(cipherText) : cipherText;
}

std::string clsBlowfish::DecryptString(std::string_view Text, std::string_view Key, bool IsTextInHex) {
    std::vector<std::uint8_t> bytes;
    if (IsTextInHex) {
        const std::string raw = FromHexText(Text);
        bytes.assign(raw.begin(), raw.end());
    } else {
        bytes.assign(Text.begin(), Text.end());
    }
    DecryptByte(bytes, Key);
    return std::string(bytes.begin(), bytes.end());
}
