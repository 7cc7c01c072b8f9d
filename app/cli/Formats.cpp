#include "cli/Formats.h"

#include <QJsonDocument>
#include <algorithm>

namespace tolvam::cli {
namespace {

constexpr int kColumnGap = 2;

const std::vector<std::pair<QString, Format>>& FormatNameList() {
    static const std::vector<std::pair<QString, Format>> names = {{QStringLiteral("table"), Format::Table},
                                                                  {QStringLiteral("csv"), Format::Csv},
                                                                  {QStringLiteral("json"), Format::Json},
                                                                  {QStringLiteral("text"), Format::Text}};
    return names;
}

} // namespace

// The match is exact, so "CSV" is refused, and so is a known name the command does not allow, such
// as "text" for history. On false, format is left as it was.
bool ParseFormat(const QString& text, const std::vector<Format>& allowed, Format& format) {
    for (const auto& [name, value] : FormatNameList()) {
        if (name == text && std::find(allowed.begin(), allowed.end(), value) != allowed.end()) {
            format = value;
            return true;
        }
    }
    return false;
}

QString FormatNames(const std::vector<Format>& allowed) {
    QStringList names;
    // Looping over the allowed formats outside keeps the caller's order, with the default first,
    // whatever the order of the list.
    for (const Format format : allowed)
        for (const auto& [name, value] : FormatNameList())
            if (value == format)
                names << name;
    return names.join(QStringLiteral(", "));
}

QString TableText(const QStringList& header, const std::vector<QStringList>& rows) {
    std::vector<qsizetype> widths(static_cast<std::size_t>(header.size()));
    const auto measure = [&widths](const QStringList& cells) {
        for (qsizetype i = 0; i < cells.size() && i < qsizetype(widths.size()); ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], cells[i].size());
    };
    measure(header);
    for (const QStringList& row : rows)
        measure(row);
    QString text;
    const auto line = [&](const QStringList& cells) {
        QString out;
        for (qsizetype i = 0; i < cells.size(); ++i)
            out +=
                i + 1 < cells.size() ? cells[i].leftJustified(widths[std::size_t(i)] + kColumnGap) : cells[i];
        // A last cell that is empty (or short) leaves no blanks at the line's end.
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        text += out + QLatin1Char('\n');
    };
    line(header);
    for (const QStringList& row : rows)
        line(row);
    return text;
}

QString JsonLine(const QJsonObject& object) {
    // Compact output has no line breaks of its own, and those inside strings are escaped, so each
    // object stays on one line.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
}

} // namespace tolvam::cli
