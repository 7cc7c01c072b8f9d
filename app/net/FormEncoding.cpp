/*
 * Percent-encodes one form value; text is first turned into bytes by the code page.
 */
#include "net/FormEncoding.h"

namespace tolvam {

QByteArray FormValue(const QByteArray& bytes) {
    // Spaces are spared until a literal plus has become %2B, so the two stay distinct.
    QByteArray encoded = bytes.toPercentEncoding(QByteArrayLiteral(" *"), QByteArrayLiteral("~"));
    encoded.replace(' ', '+');
    return encoded;
}

QByteArray FormValue(const QString& text, const CodePage& codePage) {
    return FormValue(codePage.Encode(text));
}

} // namespace tolvam
