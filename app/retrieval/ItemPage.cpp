/*
 * Builds the web address of an item's page from the settings and an item number.
 */
#include "retrieval/ItemPage.h"

#include "core/CodePage.h"
#include "core/Settings.h"

namespace tolvam {
namespace {
constexpr const char* kItemPagePath = "/ws/eBayISAPI.dll?ViewItem&item=";
} // namespace

QString ItemPageAddress(const Settings& settings, const QString& itemNumber) {
    // An "&" in the cell becomes "%26" and cannot begin another parameter.
    const QByteArray item = ToAnsi(itemNumber);
    return settings.Origin(settings.itemViewHost) + QLatin1String(kItemPagePath) +
           QString::fromLatin1(item.toPercentEncoding());
}

} // namespace tolvam
