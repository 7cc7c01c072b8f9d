// EncryptString and DecryptString, with and without the hexadecimal form.
#include "HexText.h"
#include "clsBlowfish.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

constexpr char kKey[] = "#%z407&*Wq61958!k?x";

TEST(StringFormat, CiphertextLengths) {
    const struct {
        std::string text;
        std::size_t length;
    } cases[] = {{"", 16},         {"abcd", 16},         {"abcde", 24},
                 {"password", 24}, {"twelve chars", 24}, {"thirteen char", 32}};
    clsBlowfish cipher;
    for (const auto& c : cases) {
        EXPECT_EQ(cipher.EncryptString(c.text, kKey).size(), c.length) << c.text;
        EXPECT_EQ(cipher.EncryptString(c.text, kKey, true).size(), 2 * c.length) << c.text;
    }
}

TEST(StringFormat, RoundTripsTextsWithAnyByte) {
    std::string everyByte;
    for (int b = 255; b >= 0; --b) {
        everyByte += static_cast<char>(b);
    }
    clsBlowfish cipher;
    for (const std::string& text : {""s, "abc"s, "a\0b\r\n"s, everyByte}) {
        EXPECT_EQ(cipher.DecryptString(cipher.EncryptString(text, kKey), kKey), text);
        EXPECT_EQ(cipher.DecryptString(cipher.EncryptString(text, kKey, true), kKey, true), text);
    }
}

TEST(StringFormat, SameTextTwiceGivesTwoCiphertextsThatBothDecrypt) {
    clsBlowfish cipher;
    const std::string first = cipher.EncryptString("secret", kKey);
    const std::string second = cipher.EncryptString("secret", kKey);
    EXPECT_NE(first, second);
    EXPECT_EQ(clsBlowfish().DecryptString(first, kKey), "secret");
    EXPECT_EQ(clsBlowfish().DecryptString(second, kKey), "secret");
}

TEST(StringFormat, HexFormIsUpperCaseAndLowerCaseIsAccepted) {
    clsBlowfish cipher;
    const std::string hex = cipher.EncryptString("hex", kKey, true);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
    std::string lower = hex;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(cipher.DecryptString(lower, kKey, true), "hex");
}

TEST(StringFormat, WrongKeyGivesTextAsLongAsTheCiphertext) {
    clsBlowfish cipher;
    const std::string cipherText = cipher.EncryptString("my password", kKey);
    EXPECT_EQ(clsBlowfish().DecryptString(cipherText, "not the key").size(), cipherText.size());
}

TEST(StringFormat, ShortAndOddLengthCiphertextsComeBackWithoutError) {
    clsBlowfish cipher;
    const std::string valid = cipher.EncryptString("abcdefgh", kKey); // 24 bytes
    for (std::size_t length : {0, 1, 7, 8, 9, 15, 23}) {
        EXPECT_EQ(cipher.DecryptString(valid.substr(0, length), kKey).size(), length);
    }
    EXPECT_EQ(cipher.DecryptString("ABC", kKey, true).size(), 2u); // "AB", "C"
}

TEST(HexText, ToHexTextWritesTwoUpperCaseDigitsPerByte) {
    EXPECT_EQ(tolvam::cipher::ToHexText(""), "");
    EXPECT_EQ(tolvam::cipher::ToHexText("\x00\x0a\x7f\x80\xff"s), "000A7F80FF");
}

TEST(HexText, FromHexTextReadsWhatEachPairBeginsWith) {
    const struct {
        std::string hex;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"00ff7F", "\x00\xff\x7f"s},
        {"A", "\x0a"}, // an odd last character alone
        {"1", "\x01"},
        {"4G", "\x04"},  // a digit, then not: the value of the digit
        {"G4", "\x00"s}, // begins with no digit
        {"  ", "\x00"s},
        {"-1", "\x00"s},
        {"zz41", "\x00\x41"s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tolvam::cipher::FromHexText(c.hex), c.bytes) << '"' << c.hex << '"';
    }
}

} // namespace
