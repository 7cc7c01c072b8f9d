/*
 * Escapes each cell on its own, joins the cells with commas and appends the lines to one text,
 * header first, without comparing a row's length with the header's.
 */
#include "core/Csv.h"

namespace tolvam {
namespace {

QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& cells) {
    QStringList fields;
    for (const QString& cell : cells)
        fields << CsvField(cell);
    return fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

} // namespace

QString CsvText(const QStringList& header, const std::vector<QStringList>& rows) {
    QString text = CsvLine(header);
    for (const QStringList& row : rows)
        text += CsvLine(row);
    return text;
}

} // namespace tolvam
