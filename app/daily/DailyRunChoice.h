#pragma once

#include <QString>
#include <QTime>

namespace tolvam {

// What the "Daily run..." dialog sets: kept in "daily-run.ini" in the data folder, so the dialog opens
// with what was chosen last (the units are written from it, never read back).
struct DailyRunChoice {
    bool on = false;
    QString userId;
    QTime time{3, 0};
    int olderThanDays = 3;
    bool random = true; // otherwise the fixed comment
    QString comment;
    bool notify = true;

    static DailyRunChoice Load(const QString& dataDirectory);
    void Save(const QString& dataDirectory) const;
};

} // namespace tolvam
