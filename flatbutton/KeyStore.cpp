/*
 * Stores typed byte values as text in an INI file and reads them back. Writing runs from
 * StringValue or DwordValue through SetValue, which calls EncodeValue; reading runs from
 * Key::Open, which fixes the group as the file spells it, through Query to DecodeValue. Open and
 * SetValue both build their paths with SettingsPath, so a change there moves both. A Key remembers
 * the file name and group, not an open QSettings object: Query builds its own each time.
 */
#include "KeyStore.h"

#include <QSettings>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace quivctl::registry {
namespace {

const QString kStringPrefix = QStringLiteral("sz:");
const QString kDwordPrefix = QStringLiteral("dword:");
const QString kHexPrefix = QStringLiteral("hex(");

// FromAnsi must keep the same code page and the same Latin-1 fallback, or text would change on its
// way through the store.
QByteArray ToAnsi(const QString& text) {
    QStringEncoder encoder("windows-1252");
    return encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
}

QString FromAnsi(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromLatin1(bytes);
}

// Turns a backslash path into a QSettings group: "HKEY_LOCAL_MACHINE" and "SOFTWARE\Microsoft\"
// give "HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft". Trailing slashes go because callers add their own
// before a name.
QString SettingsPath(const QString& root, const QString& path) {
    QString group = root + QLatin1Char('/') + path;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group;
}

// The value's entry in the file, found without regard to case: "group/name" as the file spells it.
std::optional<QString> FindEntry(QSettings& settings, const QString& group, const QString& name) {
    const QString wanted = (group + QLatin1Char('/') + name).toCaseFolded();
    for (const QString& key : settings.allKeys())
        if (key.toCaseFolded() == wanted)
            return key;
    return std::nullopt;
}

// A group shows up here just as the front part of some entry's key, so a group without values is
// not found. The slash added to the wanted text makes the match end at a whole path part:
// "root/soft" does not match "root/software/x".
std::optional<QString> FindGroup(QSettings& settings, const QString& group) {
    const QString wanted = group.toCaseFolded() + QLatin1Char('/');
    for (const QString& key : settings.allKeys())
        if (key.toCaseFolded().startsWith(wanted))
            return key.left(group.size());
    return std::nullopt;
}

} // namespace

// The terminating zero is part of the data and counts towards its size: "abc" takes 4 bytes.
Value StringValue(const QString& text) {
    return {kTypeString, ToAnsi(text) + QByteArray(1, '\0')};
}

// The lowest byte comes first: 300, or 0x12C, becomes 2C 01 00 00.
Value DwordValue(std::uint32_t number) {
    QByteArray data(4, '\0');
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<char>((number >> (8 * i)) & 0xFFu);
    return {kTypeDword, data};
}

QString EncodeValue(const Value& value) {
    // The sz form fits just when the sole zero is the last byte, since DecodeValue adds exactly
    // one back. A string with no zero or an inner one falls through to the hex form, which keeps
    // its bytes.
    if (value.type == kTypeString && value.data.endsWith('\0') && value.data.count('\0') == 1)
        return kStringPrefix + FromAnsi(value.data.chopped(1));
    if (value.type == kTypeDword && value.data.size() == 4) {
        std::uint32_t number = 0;
        // Starts at the highest byte, so 2C 01 00 00 gives "dword:0000012c". The unsigned cast
        // stops bytes from 0x80 up from being sign-extended over the higher bits.
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | static_cast<unsigned char>(value.data[i]);
        return kDwordPrefix + QStringLiteral("%1").arg(number, 8, 16, QLatin1Char('0'));
    }
    QStringList bytes;
    for (char byte : value.data)
        bytes << QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
    return kHexPrefix + QString::number(value.type, 16) + QStringLiteral("):") + bytes.join(QLatin1Char(','));
}

std::optional<Value> DecodeValue(const QString& text) {
    bool ok = false;
    if (text.startsWith(kStringPrefix))
        return StringValue(text.mid(kStringPrefix.size()));
    if (text.startsWith(kDwordPrefix)) {
        const QString digits = text.mid(kDwordPrefix.size()).trimmed();
        const uint number = digits.toUInt(&ok, 16);
        // More than eight digits are refused even if leading zeros keep the number small.
        if (!ok || digits.size() > 8)
            return std::nullopt;
        return DwordValue(number);
    }
    if (text.startsWith(kHexPrefix)) {
        const qsizetype close = text.indexOf(QStringLiteral("):"));
        if (close < 0)
            return std::nullopt;
        Value value;
        value.type = text.mid(kHexPrefix.size(), close - kHexPrefix.size()).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        const QString bytes = text.mid(close + 2).trimmed();
        // "hex(3):" is a valid value without bytes. Splitting the empty text would yield one empty
        // part, which does not parse as a number.
        if (bytes.isEmpty())
            return value;
        for (const QString& byte : bytes.split(QLatin1Char(','))) {
            const uint b = byte.trimmed().toUInt(&ok, 16);
            if (!ok || b > 0xFF)
                return std::nullopt;
            value.data.append(static_cast<char>(b));
        }
        return value;
    }
    return std::nullopt;
}

bool Key::Open(const QString& storeFile, const QString& root, const QString& path) {
    // Closing first means a failed Open leaves the key closed, not still pointing at the previous
    // group.
    Close();
    QSettings settings(storeFile, QSettings::IniFormat);
    const std::optional<QString> group = FindGroup(settings, SettingsPath(root, path));
    if (!group)
        return false;
    storeFile_ = storeFile;
    group_ = *group;
    open_ = true;
    return true;
}

std::optional<Value> Key::Query(const QString& name, int bufferSize) const {
    if (!open_)
        return std::nullopt;
    QSettings settings(storeFile_, QSettings::IniFormat);
    const std::optional<QString> entry = FindEntry(settings, group_, name);
    if (!entry)
        return std::nullopt;
    const QVariant stored = settings.value(*entry);
    // Unquoted commas in the file make a list of the text: put it back together.
    const QString text = stored.metaType().id() == QMetaType::QStringList
                             ? stored.toStringList().join(QLatin1Char(','))
                             : stored.toString();
    std::optional<Value> value = DecodeValue(text);
    // The size includes a string's terminating zero, so a buffer of 1024 bytes takes at most 1023
    // characters plus the zero.
    if (!value || value->data.size() > bufferSize)
        return std::nullopt;
    return value;
}

void Key::Close() {
    open_ = false;
    storeFile_.clear();
    group_.clear();
}

bool SetValue(const QString& storeFile, const QString& root, const QString& path, const QString& name,
              const Value& value) {
    QSettings settings(storeFile, QSettings::IniFormat);
    settings.setValue(SettingsPath(root, path) + QLatin1Char('/') + name, EncodeValue(value));
    // setValue changes the settings in memory; sync writes them out, so the status has to be read
    // after it to reflect a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace quivctl::registry
