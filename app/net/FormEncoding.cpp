#include "net/FormEncoding.h"

namespace tolvam {

QByteArray FormValue(const QString& text) {
    QByteArray encoded = ToAnsi(text).toPercentEncoding(QByteArrayLiteral(" *"), QByteArrayLiteral("~"));
    encoded.replace(' ', '+');
    return encoded;
}

} // namespace tolvam
