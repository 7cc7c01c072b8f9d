// A small stand-in for the system registry, kept in the library's per-user INI file: keys under a root
// ("HKEY_LOCAL_MACHINE", ...) hold typed values of raw bytes. Key and value names are compared without
// regard to case. A value is written in the file as one of
//   sz:<text>                     a string (REG_SZ), stored with its terminating zero
//   dword:<up to 8 hex digits>    a 32-bit number (REG_DWORD), stored little-endian
//   hex(<type in hex>):<bytes>    any type with its raw bytes, e.g. hex(1):41,42 (a string without zero)
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace quivctl::registry {

constexpr std::uint32_t kTypeString = 1; // REG_SZ
constexpr std::uint32_t kTypeBinary = 3; // REG_BINARY
constexpr std::uint32_t kTypeDword = 4;  // REG_DWORD

struct Value {
    std::uint32_t type = 0;
    QByteArray data;
};

Value StringValue(const QString& text);
Value DwordValue(std::uint32_t number);

QString EncodeValue(const Value& value);
std::optional<Value> DecodeValue(const QString& text);

// An open key of the store; closed when destroyed.
class Key {
public:
    // Opens root\path (path's parts separated by backslashes). False when no such key exists.
    bool Open(const QString& storeFile, const QString& root, const QString& path);
    bool IsOpen() const { return open_; }
    // Reads a value into a buffer of bufferSize bytes: nothing when the value is missing, unreadable or
    // larger than the buffer.
    std::optional<Value> Query(const QString& name, int bufferSize) const;
    void Close();

private:
    bool open_ = false;
    QString storeFile_;
    QString group_; // root/path as found in the file
};

// Writes a value, creating its key (used by setup tools and tests).
bool SetValue(const QString& storeFile, const QString& root, const QString& path, const QString& name,
              const Value& value);

} // namespace quivctl::registry
