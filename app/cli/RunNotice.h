#pragma once

#include "core/OperationHost.h"

#include <QString>
#include <QStringList>

namespace tolvam::cli {

// How a command's run ended, as far as its desktop notification tells it. The commands fill it from
// what they already keep; nothing here reads a text meant for people.
struct RunEnd {
    enum class Kind { List, Leave };
    Kind kind = Kind::Leave;
    int exitCode = 0;
    bool ranToEnd = false; // the operation ran (signed in, listed, posted); the counts below hold
    FeedbackCounts counts; // Leave
    int listed = 0;        // List
    QStringList notLeft;   // the partners whose feedback could not be left
    QString reportPath;    // error-report.txt, when the run wrote one
    QString listingEnd;    // why the list is not whole (stopped, cut short by the site), when it is not
};

// The notification: a summary line, a body and whether it is critical.
struct RunNotice {
    QString summary;
    QString body;
    bool critical = false;
};

RunNotice NoticeOf(const RunEnd& end);

} // namespace tolvam::cli
