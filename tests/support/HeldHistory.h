#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace tolvam::testing {

// Another program holding the feedback history in an exclusive transaction (a backup tool, sqlite3
// left open on it) for as long as this object lives. The file must exist already.
class HeldHistory {
public:
    explicit HeldHistory(const QString& path) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        database.setDatabaseName(path);
        holding_ = database.open() && QSqlQuery(database).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~HeldHistory() {
        {
            QSqlDatabase database = QSqlDatabase::database(kName, false);
            QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
            database.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }
    HeldHistory(const HeldHistory&) = delete;
    HeldHistory& operator=(const HeldHistory&) = delete;

    bool Holding() const { return holding_; }

private:
    inline static const QString kName = QStringLiteral("held-history");
    bool holding_ = false;
};

// The rows of the history the error report file lists as not written, a line each (time, partner,
// item, outcome, separated by tabs); empty when it lists none.
inline QStringList UnwrittenRows(const QString& reportPath) {
    QFile report(reportPath);
    if (!report.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromLatin1(report.readAll()).split(QStringLiteral("\r\n"));
    const qsizetype heading =
        lines.lastIndexOf(QStringLiteral("Rows not written (time, partner, item, outcome):"));
    return heading < 0 ? QStringList() : lines.mid(heading + 1);
}

// The rows kept beside the history for a later run to write in ("history-kept.jsonl"), one JSON object
// each; empty when it keeps none.
inline QList<QJsonObject> KeptRows(const QString& folder) {
    QFile kept(folder + QStringLiteral("/history-kept.jsonl"));
    QList<QJsonObject> rows;
    if (kept.open(QIODevice::ReadOnly))
        for (const QByteArray& line : kept.readAll().split('\n'))
            if (!line.isEmpty())
                rows << QJsonDocument::fromJson(line).object();
    return rows;
}

} // namespace tolvam::testing
