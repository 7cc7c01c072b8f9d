#pragma once

#include "cli/RunNotice.h"

namespace tolvam::cli {

struct NotificationResult {
    bool sent = false;
    // Why not, when not sent.
    QString problem;
    // The bus still holds the exchange's thread: the program must end without Qt's teardown, which
    // would wait for that thread.
    bool busHeld = false;
};

// Sends one notification through the desktop's notification service (org.freedesktop.Notifications
// on the session bus). Never waits past 2 s: an unattended run must end.
NotificationResult SendDesktopNotification(const RunNotice& notice);

} // namespace tolvam::cli
