/*
 * Puts a number into a message pattern, appending straight to the message.
 */
#include "retrieval/MessageText.h"

namespace tolvam {

void AppendWithNumber(QString& message, QStringView pattern, qsizetype number) {
    const qsizetype at = pattern.indexOf(u"%1");
    // Without a marker the number is dropped.
    if (at < 0) {
        message += pattern;
        return;
    }
    message += pattern.first(at);
    message += QLatin1String(NumberText(number));
    message += pattern.sliced(at + 2);
}

} // namespace tolvam
