#pragma once

#include <QString>

namespace tolvam {

struct Settings;

// The address of an item's page on the item-view host, with the item number percent-encoded
// (its Windows-1252 bytes), so that no text of a cell can change what the address asks for.
QString ItemPageAddress(const Settings& settings, const QString& itemNumber);

} // namespace tolvam
