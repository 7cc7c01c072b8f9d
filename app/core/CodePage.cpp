#include "core/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace tolvam {
namespace {

constexpr const char* kCodePage = "windows-1252";
constexpr const char* kUtf8 = "utf-8";

bool IsAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool Encodes(const char* name, const QString& text, QByteArray* bytes) {
    // Plain ASCII, what nearly every text is, has the same bytes in the code page: no converter to
    // look up (which costs more than encoding a feedback body).
    if (IsAscii(text)) {
        if (bytes)
            *bytes = text.toLatin1();
        return true;
    }
    QStringEncoder encoder(name);
    const QByteArray encoded = encoder(text);
    if (bytes)
        *bytes = encoded;
    return !encoder.hasError();
}

// The first character `encodes` refuses, one character at a time (rare and short), a surrogate pair
// as one character.
template <typename Encodes> QString FirstRefused(const QString& text, Encodes encodes) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QString character = text.mid(i, length);
        if (!encodes(character))
            return character;
        i += length;
    }
    return {};
}

// Labels that browsers read as Windows-1252, whatever the system's converters would make of them.
bool MeansWindows1252(const QByteArray& label) {
    static const char* const kLabels[] = {"windows-1252",   "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1",
                                          "iso_8859-1",     "latin1", "l1",       "us-ascii",   "ascii",
                                          "ansi_x3.4-1968", "cp819",  "ibm819",   "iso-ir-100"};
    return std::any_of(std::begin(kLabels), std::end(kLabels),
                       [&label](const char* known) { return label == known; });
}

} // namespace

QString FirstUnencodable(const QString& text) {
    if (Encodes(kCodePage, text, nullptr))
        return {};
    return FirstRefused(text, [](const QString& c) { return Encodes(kCodePage, c, nullptr); });
}

QByteArray ToAnsi(const QString& text, QString* unencodable) {
    QByteArray bytes;
    const bool whole = Encodes(kCodePage, text, &bytes);
    if (unencodable)
        *unencodable = whole ? QString() : FirstUnencodable(text);
    return bytes;
}

QString FromAnsi(const QByteArray& bytes) {
    // Looking the code page up costs more than decoding a grid cell: one decoder a thread, kept, its
    // state cleared before each text.
    thread_local QStringDecoder decoder(kCodePage);
    decoder.resetState();
    return decoder(bytes);
}

std::optional<CodePage> CodePage::Named(QByteArrayView label) {
    const QByteArray name = label.trimmed().toByteArray().toLower();
    if (MeansWindows1252(name))
        return CodePage();
    if (name == "utf-8" || name == "utf8" || name == "unicode-1-1-utf-8")
        return CodePage(kUtf8);
    if (name.isEmpty() || !QStringDecoder(name.constData()).isValid())
        return std::nullopt;
    return CodePage(name);
}

QByteArray CodePage::Name() const {
    return IsWindows1252() ? QByteArray(kCodePage) : name_;
}

QString CodePage::Decode(QByteArrayView bytes) const {
    if (IsWindows1252())
        return FromAnsi(bytes.toByteArray());
    if (name_ == kUtf8)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(name_.constData());
    return decoder(bytes);
}

bool CodePage::Encodes(const QString& text, QByteArray* bytes) const {
    if (name_ == kUtf8) {
        // UTF-8 carries every character; only a surrogate without its pair is no character at all.
        QStringEncoder encoder(QStringConverter::Utf8);
        const QByteArray encoded = encoder(text);
        if (bytes)
            *bytes = encoded;
        return !encoder.hasError();
    }
    return tolvam::Encodes(Name().constData(), text, bytes);
}

QByteArray CodePage::Encode(const QString& text) const {
    if (IsWindows1252())
        return ToAnsi(text);
    QByteArray bytes;
    Encodes(text, &bytes);
    return bytes;
}

QString CodePage::FirstUnencodable(const QString& text) const {
    if (IsWindows1252())
        return tolvam::FirstUnencodable(text);
    if (Encodes(text, nullptr))
        return {};
    return FirstRefused(text, [this](const QString& c) { return Encodes(c, nullptr); });
}

} // namespace tolvam
