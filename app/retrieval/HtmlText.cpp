/*
 * Replaces the named and numeric HTML references in a text by their characters, in one pass from
 * left to right. DecodeCharacterReferences finds an "&" and hands its position to ReadReference,
 * which looks for the ";" and sends what lies between either through CodeOf and NumberedCharacter
 * or to the name table. What these refuse comes back as false, and the text then stays as written.
 * The only shared state is the name table, filled at the first lookup and not changed afterwards.
 */
#include "retrieval/HtmlText.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace tolvam {
namespace {

struct NamedReference {
    const char* name;
    char16_t character;
};

// HTML 4's Latin-1 and special references, and the punctuation titles commonly carry.
constexpr NamedReference kNamed[] = {
    {"quot", 0x22},     {"amp", 0x26},      {"apos", 0x27},     {"lt", 0x3C},       {"gt", 0x3E},
    {"nbsp", 0xA0},     {"iexcl", 0xA1},    {"cent", 0xA2},     {"pound", 0xA3},    {"curren", 0xA4},
    {"yen", 0xA5},      {"brvbar", 0xA6},   {"sect", 0xA7},     {"uml", 0xA8},      {"copy", 0xA9},
    {"ordf", 0xAA},     {"laquo", 0xAB},    {"not", 0xAC},      {"shy", 0xAD},      {"reg", 0xAE},
    {"macr", 0xAF},     {"deg", 0xB0},      {"plusmn", 0xB1},   {"sup2", 0xB2},     {"sup3", 0xB3},
    {"acute", 0xB4},    {"micro", 0xB5},    {"para", 0xB6},     {"middot", 0xB7},   {"cedil", 0xB8},
    {"sup1", 0xB9},     {"ordm", 0xBA},     {"raquo", 0xBB},    {"frac14", 0xBC},   {"frac12", 0xBD},
    {"frac34", 0xBE},   {"iquest", 0xBF},   {"Agrave", 0xC0},   {"Aacute", 0xC1},   {"Acirc", 0xC2},
    {"Atilde", 0xC3},   {"Auml", 0xC4},     {"Aring", 0xC5},    {"AElig", 0xC6},    {"Ccedil", 0xC7},
    {"Egrave", 0xC8},   {"Eacute", 0xC9},   {"Ecirc", 0xCA},    {"Euml", 0xCB},     {"Igrave", 0xCC},
    {"Iacute", 0xCD},   {"Icirc", 0xCE},    {"Iuml", 0xCF},     {"ETH", 0xD0},      {"Ntilde", 0xD1},
    {"Ograve", 0xD2},   {"Oacute", 0xD3},   {"Ocirc", 0xD4},    {"Otilde", 0xD5},   {"Ouml", 0xD6},
    {"times", 0xD7},    {"Oslash", 0xD8},   {"Ugrave", 0xD9},   {"Uacute", 0xDA},   {"Ucirc", 0xDB},
    {"Uuml", 0xDC},     {"Yacute", 0xDD},   {"THORN", 0xDE},    {"szlig", 0xDF},    {"agrave", 0xE0},
    {"aacute", 0xE1},   {"acirc", 0xE2},    {"atilde", 0xE3},   {"auml", 0xE4},     {"aring", 0xE5},
    {"aelig", 0xE6},    {"ccedil", 0xE7},   {"egrave", 0xE8},   {"eacute", 0xE9},   {"ecirc", 0xEA},
    {"euml", 0xEB},     {"igrave", 0xEC},   {"iacute", 0xED},   {"icirc", 0xEE},    {"iuml", 0xEF},
    {"eth", 0xF0},      {"ntilde", 0xF1},   {"ograve", 0xF2},   {"oacute", 0xF3},   {"ocirc", 0xF4},
    {"otilde", 0xF5},   {"ouml", 0xF6},     {"divide", 0xF7},   {"oslash", 0xF8},   {"ugrave", 0xF9},
    {"uacute", 0xFA},   {"ucirc", 0xFB},    {"uuml", 0xFC},     {"yacute", 0xFD},   {"thorn", 0xFE},
    {"yuml", 0xFF},     {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160},  {"scaron", 0x161},
    {"Yuml", 0x178},    {"fnof", 0x192},    {"circ", 0x2C6},    {"tilde", 0x2DC},   {"ndash", 0x2013},
    {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"sbquo", 0x201A},  {"ldquo", 0x201C},
    {"rdquo", 0x201D},  {"bdquo", 0x201E},  {"dagger", 0x2020}, {"Dagger", 0x2021}, {"bull", 0x2022},
    {"hellip", 0x2026}, {"permil", 0x2030}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},
    {"trade", 0x2122},
};

constexpr qsizetype kLongestNumber = 7;    // digits of "&#1114111;"
constexpr qsizetype kLongestReference = 9; // "#1114111" and "#x10FFFF" and every name above fit

// The table is filled once, at the first call. Keys keep their case, because "Agrave" and "agrave"
// are different characters; "&AMP;" is therefore not found and stays as written.
const QHash<QString, char16_t>& NamedReferences() {
    static const QHash<QString, char16_t> table = [] {
        QHash<QString, char16_t> names;
        for (const NamedReference& named : kNamed)
            names.insert(QString::fromLatin1(named.name), named.character);
        return names;
    }();
    return table;
}

// The character a number stands for, as its UTF-16 text; empty when it is no character.
QString NumberedCharacter(char32_t code) {
    // "&#146;" is byte 0x92, which Windows-1252 gives as the right single quote U+2019; as a
    // Unicode number it would be an invisible control character.
    if (code >= 0x80 && code <= 0x9F) {
        QStringDecoder windows1252("windows-1252");
        return windows1252(QByteArray(1, static_cast<char>(code)));
    }
    // Surrogate halves are no characters by themselves. The empty result makes ReadReference
    // return false, so the reference stays in the text.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString();
    // Above U+FFFF this gives two UTF-16 units, which is why the result is a string and not a
    // QChar.
    return QString::fromUcs4(&code, 1);
}

// The value of a run of decimal or hexadecimal digits, or nothing when anything else is in it.
std::optional<char32_t> CodeOf(QStringView digits, int base) {
    // The limit also rules out overflow: the largest run, FFFFFFF in base 16, is 268435455.
    // Leading zeros count, so "&#00000039;" with its eight digits stays as written.
    if (digits.isEmpty() || digits.size() > kLongestNumber)
        return std::nullopt;
    char32_t code = 0;
    for (const QChar c : digits) {
        // QChar::isDigit also accepts the digits of other scripts, for which subtracting '0' would
        // give nonsense; hence the bound at 0x80.
        const int digit = c.isDigit() && c.unicode() < 0x80 ? c.unicode() - '0'
                          : base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')
                              ? c.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0)
            return std::nullopt;
        // "27" in base 16 gives 2, then 2 * 16 + 7 = 39, the apostrophe.
        code = code * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    }
    return code;
}

// The reference beginning at `at` (an "&"): its character and its length, or nothing.
bool ReadReference(const QString& text, qsizetype at, QString& character, qsizetype& length) {
    const QStringView rest = QStringView(text).sliced(at + 1);
    // Looks at no more than ten characters, nine of reference and the ";", so a stray "&" in a
    // long text costs little. The result is -1 without a ";" and 0 for "&;"; neither is a
    // reference.
    const qsizetype end = rest.first(std::min(rest.size(), kLongestReference + 1)).indexOf(QLatin1Char(';'));
    if (end <= 0)
        return false;
    const QStringView body = rest.first(end);
    if (body.front() == QLatin1Char('#')) {
        // For "&#;" and "&#x;" the slice below is empty, which CodeOf refuses.
        const bool hex = body.size() > 1 && (body[1] == QLatin1Char('x') || body[1] == QLatin1Char('X'));
        const auto code = CodeOf(body.sliced(hex ? 2 : 1), hex ? 16 : 10);
        if (!code)
            return false;
        character = NumberedCharacter(*code);
    } else {
        const auto found = NamedReferences().constFind(body.toString());
        if (found == NamedReferences().constEnd())
            return false;
        character = QChar(*found);
    }
    // Counts the "&" and the ";" as well: for "&amp;" the ";" is at 3 in the rest, so the length
    // is 5.
    length = end + 2;
    return !character.isEmpty();
}

} // namespace

QString DecodeCharacterReferences(const QString& text) {
    qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at < 0)
        return text;
    QString decoded;
    // Enough for the whole result, since a reference is longer than the one or two units that
    // replace it.
    decoded.reserve(text.size());
    qsizetype copied = 0;
    while (at >= 0) {
        QString character;
        qsizetype length = 0;
        if (ReadReference(text, at, character, length)) {
            decoded += QStringView(text).sliced(copied, at - copied);
            decoded += character;
            copied = at + length;
            // The search goes on behind the reference, so decoded text is not decoded again:
            // "&amp;lt;" becomes "&lt;", not "<".
            at = text.indexOf(QLatin1Char('&'), copied);
        } else {
            // Moves on by one character only, since a real reference may follow closely: in "R&D
            // &amp; x" the first "&" fails and the second is decoded. The skipped text is copied
            // later, as `copied` stays where it was.
            at = text.indexOf(QLatin1Char('&'), at + 1);
        }
    }
    decoded += QStringView(text).sliced(copied);
    return decoded;
}

} // namespace tolvam
