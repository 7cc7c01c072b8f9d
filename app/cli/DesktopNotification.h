#pragma once

#include "cli/RunNotice.h"

namespace tolvam::cli {

// Sends one notification through the desktop's notification service (org.freedesktop.Notifications
// on the session bus). Never waits much past 2 s: an unattended run must end. False with the reason
// in *problem when no session bus or no service took it.
bool SendDesktopNotification(const RunNotice& notice, QString* problem);

} // namespace tolvam::cli
