#include "retrieval/DatePresets.h"

#include "retrieval/DateReader.h"
#include "retrieval/RetrievalTexts.h"

namespace tolvam {
namespace {

// The number the tag starts with, as a numeric reading of "60" or "15 days" would give it.
qint64 LeadingNumber(const QString& tag) {
    const QString trimmed = tag.trimmed();
    qint64 days = 0;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        days = days * 10 + (c.unicode() - '0');
        if (days > 1000000) // far beyond any calendar the date box can show
            break;
    }
    return days;
}

} // namespace

QString DatePresetText(const QString& tag, const QDate& today) {
    if (tag == QLatin1String(kDatePresetAllTag))
        return QString();
    return today.addDays(-LeadingNumber(tag)).toString(QStringLiteral("M/dd/yyyy"));
}

QString UnreadableDateWarning(const QString& box) {
    // Read as the retrieval reads the box for its threshold.
    if (box.isEmpty() || ReadDate(box.toLatin1()))
        return QString();
    return RetrievalTexts::kDateUnreadable.arg(box);
}

} // namespace tolvam
