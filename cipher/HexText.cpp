/*
 * Turns bytes into hexadecimal text and back; the decoder cuts its input into two-character groups
 * and has each read digit by digit.
 */
#include "HexText.h"

namespace tolvam::cipher {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The value of the hexadecimal digits a group of one or two characters begins with.
char GroupValue(std::string_view group) {
    int value = 0;
    for (char c : group) {
        const int digit = DigitValue(c);
        // Stopping here keeps the digits read so far: "4G" gives 4, while "G4" gives 0 because its
        // first character already ends the loop.
        if (digit < 0) {
            break;
        }
        value = value * 16 + digit;
    }
    return static_cast<char>(value);
}

} // namespace

std::string ToHexText(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // Unsigned, so that bytes from 0x80 up don't give a negative index where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0x0F];
    }
    return hex;
}

std::string FromHexText(std::string_view text) {
    std::string bytes;
    bytes.reserve((text.size() + 1) / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        bytes += GroupValue(text.substr(i, 2));
    }
    return bytes;
}

} // namespace tolvam::cipher
