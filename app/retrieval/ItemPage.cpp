#include "ItemPage.h"

#include "Settings.h"

#include <QStringEncoder>

namespace tolvam {
namespace {
constexpr const char* kItemPagePath = "/ws/eBayISAPI.dll?ViewItem&item=";
} // namespace

QString ItemPageAddress(const Settings& settings, const QString& itemNumber) {
    QStringEncoder toAnsi("windows-1252");
    const QByteArray item = toAnsi(itemNumber);
    return settings.Origin(settings.itemViewHost) + QLatin1String(kItemPagePath) +
           QString::fromLatin1(item.toPercentEncoding());
}

} // namespace tolvam
