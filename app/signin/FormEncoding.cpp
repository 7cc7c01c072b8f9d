/*
 * Converts text to Windows-1252 bytes and back, and encodes form values from those bytes.
 */
#include "FormEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tolvam {

QByteArray ToAnsi(const QString& text) {
    QStringEncoder encoder("windows-1252");
    return encoder(text);
}

QString FromAnsi(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder(bytes);
}

QByteArray FormValue(const QString& text) {
    // Space is spared here so that the next step can make it "+"; a typed "+" is already %2B by
    // then: "a b+c" becomes "a+b%2Bc".
    QByteArray encoded = ToAnsi(text).toPercentEncoding(QByteArrayLiteral(" *"), QByteArrayLiteral("~"));
    encoded.replace(' ', '+');
    return encoded;
}

} // namespace tolvam
