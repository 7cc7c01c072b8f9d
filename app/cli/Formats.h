#pragma once

#include "core/Csv.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace tolvam::cli {

// Output formats of the command line. Lines end with "\n", CSV records with CR LF as RFC 4180 has it.
enum class Format { Table, Csv, Json, Text };

// Reads a --format value among the allowed ones; false for anything else.
bool ParseFormat(const QString& text, const std::vector<Format>& allowed, Format& format);
// The allowed ones' names, as --format's help and its message list them: "table, csv, json".
QString FormatNames(const std::vector<Format>& allowed);

// Rows of cells under a header: padded columns for a terminal.
QString TableText(const QStringList& header, const std::vector<QStringList>& rows);
// The same as RFC 4180 CSV: tolvam::CsvText (core/Csv.h), shared with the history window.
using tolvam::CsvText;
// One compact JSON object per line.
QString JsonLine(const QJsonObject& object);

} // namespace tolvam::cli
