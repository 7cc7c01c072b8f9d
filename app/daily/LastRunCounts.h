#pragma once

#include <QDateTime>
#include <QString>

namespace tolvam {

// What the feedback history holds of one run: the posts of `userId` between its start and its end.
struct LastRunCounts {
    int left = 0;
    int notLeft = 0;
};
LastRunCounts CountsOfRun(const QString& historyFile, const QString& userId, const QDateTime& started,
                          const QDateTime& ended);

} // namespace tolvam
