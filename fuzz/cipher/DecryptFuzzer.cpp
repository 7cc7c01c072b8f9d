// Fuzz target: DecryptByte and DecryptString on arbitrary input under an arbitrary key.
// Input: one byte giving the key length (modulo 80, so keys past the 72 bytes that count occur too),
// the key, then the ciphertext. Besides the sanitizers' own checks it asserts what callers rely on:
// decryption never grows the text, progress only rises within 0 ... 100 and ends in 100 exactly when
// the frame was sound and trimmed, and whatever came out encrypts and decrypts back to itself.
#include "clsBlowfish.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kKeyLengthModulus = 80;
constexpr std::size_t kLargestRoundTrip = 4096;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t keyLength = std::min(data[0] % kKeyLengthModulus, size - 1);
    const std::string_view key(reinterpret_cast<const char*>(data + 1), keyLength);
    const std::string_view text(reinterpret_cast<const char*>(data + 1 + keyLength), size - 1 - keyLength);

    clsBlowfish cipher;
    std::int32_t last = -1;
    cipher.Progress = [&](std::int32_t percent) {
        Require(percent > last && percent <= 100);
        last = percent;
    };

    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    cipher.DecryptByte(bytes, key);
    Require(bytes.size() <= text.size());
    Require((bytes.size() < text.size()) == (last == 100));

    last = -1;
    const std::string fromHex = cipher.DecryptString(text, key, true);
    Require(fromHex.size() <= (text.size() + 1) / 2);

    if (bytes.size() <= kLargestRoundTrip) {
        std::vector<std::uint8_t> again = bytes;
        last = -1;
        cipher.EncryptByte(again);
        last = -1;
        cipher.DecryptByte(again);
        Require(again == bytes);
    }
    return 0;
}
