#pragma once

#include "BlowfishEngine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvam::cipher {
struct EngineAccess;
}

// The program's cipher: Blowfish with its S-boxes in an arrangement of their own, and a framed
// format (random head, size descriptor, data, zero fill) in CBC mode with a zero vector. Its
// ciphertext is readable only by this class. Text is bytes: one char per byte, NUL included; callers
// convert to and from Windows-1252. Unsound ciphertext decrypts quietly to whatever it gives, and the
// file operations answer false; only a plaintext too large for the frame is refused with an exception.
class clsBlowfish {
public:
    // The write-only property `Key`: runs the key schedule unless the key equals the one in force.
    // The empty text returns the object to its unkeyed tables.
    void SetKey(std::string_view New_Value);

    // A non-empty `Key` is set first; an empty one keeps the key in force. EncryptByte (and so
    // EncryptString) throws std::length_error, leaving everything as it was, for a buffer of more than
    // 2^31 - 20 bytes, whose frame size would not fit the 32-bit size descriptor.
    void EncryptByte(std::vector<std::uint8_t>& byteArray, std::string_view Key = {});
    void DecryptByte(std::vector<std::uint8_t>& byteArray, std::string_view Key = {});
    std::string EncryptString(std::string_view Text, std::string_view Key = {}, bool OutputInHex = false);
    std::string DecryptString(std::string_view Text, std::string_view Key = {}, bool IsTextInHex = false);

    // Streamed with constant memory into a temporary file beside `OutFile`, renamed over it when
    // complete: a failure leaves any old `OutFile` as it was. `InFile` may equal `OutFile`.
    bool EncryptFile(const std::string& InFile, const std::string& OutFile, bool Overwrite,
                     std::string_view Key = {});
    bool DecryptFile(const std::string& InFile, const std::string& OutFile, bool Overwrite,
                     std::string_view Key = {});

    // The event: raised by the byte operations (and so by all the others), on the calling thread.
    std::function<void(std::int32_t Percent)> Progress;

private:
    friend struct tolvam::cipher::EngineAccess;

    void UseKey(std::string_view Key);

    tolvam::cipher::BlowfishEngine engine_;
    std::string keyText_;
};
