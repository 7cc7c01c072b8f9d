/*
 * Decodes URL-encoded forms and Cookie headers, escapes text for HTML, and converts between UTF-8
 * and Windows-1252. DecodeForm splits a form into pairs and decodes each half, and FieldValue then
 * searches the result. Decoding yields raw bytes with no character set applied, so conversion is a
 * separate step for the caller. The two converters share one table, indexed by byte in one
 * direction and searched by code point in the other. Malformed input raises no error: it is kept
 * as it is or skipped.
 */
#include "FormCodec.h"

#include <algorithm>
#include <iterator>

namespace sitesim {
namespace {

// Returns -1 for anything but a hex digit, so a caller can check both digits of an escape before
// combining them.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Writes one to three bytes, which covers code points up to 0xFFFF; the largest in the table below
// is 0x2122. For example, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Code points of bytes 0x80..0x9F in Windows-1252.
const unsigned short kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

// An incomplete or invalid escape stays as literal text: "100%" and "%zz" come out unchanged.
std::string DecodeFormComponent(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. The index then skips the two digits, so
            // they are not read again as text.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Keeps the order of the fields and any duplicates. "a=1&&b" gives a with "1" and b with an empty
// value; the empty piece between is dropped.
FormFields DecodeForm(const std::string& text) {
    FormFields fields;
    std::size_t start = 0;
    // start may equal the size after a trailing "&"; that last piece is empty and ignored, and the
    // next step moves past the end.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            if (eq == std::string::npos) {
                fields.emplace_back(DecodeFormComponent(pair), std::string());
            } else {
                // Splitting comes before decoding, so an escaped "&" or "=" stays data: "a=1%262"
                // gives the value "1&2".
                fields.emplace_back(DecodeFormComponent(pair.substr(0, eq)),
                                    DecodeFormComponent(pair.substr(eq + 1)));
            }
        }
        start = end + 1;
    }
    return fields;
}

// The first of several equal names wins. Nothing means the field is absent, which differs from a
// field present with an empty value.
std::optional<std::string> FieldValue(const FormFields& fields, const std::string& name) {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Values are returned without percent-decoding, and a piece without "=" is passed over.
std::optional<std::string> CookieValue(const std::string& cookieHeader, const std::string& name) {
    std::size_t start = 0;
    while (start < cookieHeader.size()) {
        std::size_t end = cookieHeader.find(';', start);
        if (end == std::string::npos) {
            end = cookieHeader.size();
        }
        std::string pair = cookieHeader.substr(start, end - start);
        const std::size_t first = pair.find_first_not_of(' ');
        // Browsers send "a=1; b=2", so the space after the semicolon has to go before the names
        // are compared.
        pair = first == std::string::npos ? std::string() : pair.substr(first);
        const std::size_t eq = pair.find('=');
        // The whole name must match: a search for "sid" passes over "sid2=x".
        if (eq != std::string::npos && pair.compare(0, eq, name) == 0 && eq == name.size()) {
            std::string value = pair.substr(eq + 1);
            while (!value.empty() && value.back() == ' ') {
                value.pop_back();
            }
            return value;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Escapes both kinds of quote, so the result also fits inside a quoted attribute. Text that
// already holds entities is escaped again: "&amp;" becomes "&amp;amp;".
std::string HtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Converts all of the text or none: at the first malformed sequence or character without a
// Windows-1252 byte, the input comes back unchanged, and nothing tells the caller so.
std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length. Zero marks a stray continuation byte
        // or a four-byte lead, whose characters lie above 0xFFFF and have no Windows-1252 byte
        // anyway.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
        if (length == 0 || i + length > text.size()) {
            return text;
        }
        // Keeps the lead byte's payload bits; each continuation byte adds six more. E2 82 AC runs
        // through 0x2 and 0x82 to 0x20AC.
        unsigned codePoint = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : (lead & 0x0Fu);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) {
                return text;
            }
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        i += length;
        // These code points equal their Windows-1252 bytes. 0x80 to 0x9F must go through the table
        // instead.
        if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
            out += static_cast<char>(codePoint);
            continue;
        }
        const auto* found = std::find(std::begin(kCp1252High), std::end(kCp1252High), codePoint);
        if (found == std::end(kCp1252High)) {
            return text;
        }
        // The position in the table gives the byte: 0x20AC is at index 0 and becomes 0x80.
        out += static_cast<char>(0x80 + (found - std::begin(kCp1252High)));
    }
    return out;
}

// Cannot fail, since each byte has a code point: 0xE9 becomes C3 A9. Text that is already UTF-8
// would be encoded a second time.
std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            AppendUtf8(out, kCp1252High[b - 0x80]);
        } else {
            AppendUtf8(out, b);
        }
    }
    return out;
}

} // namespace sitesim
