#include "daily/LastRunCounts.h"

#include "history/FeedbackHistory.h"
#include "history/HistoryQuery.h"

namespace tolvam {

LastRunCounts CountsOfRun(const QString& historyFile, const QString& userId, const QDateTime& started,
                          const QDateTime& ended) {
    LastRunCounts counts;
    FeedbackHistory history(historyFile);
    if (history.Open().state != FeedbackHistory::OpenState::Opened)
        return counts;
    HistoryFilter filter;
    filter.since = started;
    for (const FeedbackAttempt& attempt : history.Attempts(filter)) {
        // The systemd times are whole seconds: the run's last post may lie in its last second.
        if (attempt.userId != userId || attempt.time > ended.addSecs(1))
            continue;
        if (attempt.outcome == FeedbackOutcome::Left)
            ++counts.left;
        else
            ++counts.notLeft;
    }
    return counts;
}

} // namespace tolvam
