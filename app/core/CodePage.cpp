#include "core/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace tolvam {
namespace {

constexpr const char* kCodePage = "windows-1252";

bool Encodes(const QString& text, QByteArray* bytes = nullptr) {
    // Plain ASCII, what nearly every text is, has the same bytes in the code page: no converter to
    // look up (which costs more than encoding a feedback body).
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        if (bytes)
            *bytes = text.toLatin1();
        return true;
    }
    QStringEncoder encoder(kCodePage);
    const QByteArray encoded = encoder(text);
    if (bytes)
        *bytes = encoded;
    return !encoder.hasError();
}

} // namespace

QString FirstUnencodable(const QString& text) {
    if (Encodes(text))
        return {};
    // Rare and short: find the culprit one character at a time, a surrogate pair as one character.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QString character = text.mid(i, length);
        if (!Encodes(character))
            return character;
        i += length;
    }
    return {};
}

QByteArray ToAnsi(const QString& text, QString* unencodable) {
    QByteArray bytes;
    const bool whole = Encodes(text, &bytes);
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

} // namespace tolvam
