#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tolvam {

// Rows of cells under a header as RFC 4180 CSV: fields quoted when they hold a comma, a quote or a
// line end (quotes doubled), records ended by CR LF. The command line prints it, the history window
// saves it.
QString CsvText(const QStringList& header, const std::vector<QStringList>& rows);

} // namespace tolvam
