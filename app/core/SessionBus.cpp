#include "core/SessionBus.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <unistd.h>

namespace tolvam {
namespace {

const char* const kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// Set once the address names the missing per-user bus: there is still no session bus.
bool g_noneThere = false; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): once, in main

QString PerUserBus() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStringLiteral("/run/user/%1").arg(::getuid());
    return QDir(runtime).filePath(QStringLiteral("bus"));
}

} // namespace

bool SessionBusExists() {
    if (g_noneThere)
        return false;
    if (!qEnvironmentVariableIsEmpty(kAddressVariable))
        return true;
    const QFileInfo bus(PerUserBus());
    return bus.exists() && !bus.isDir() && !bus.isFile();
}

void NeverLaunchASessionBus() {
    if (SessionBusExists())
        return;
    g_noneThere = true;
    qputenv(kAddressVariable, QStringLiteral("unix:path=%1").arg(PerUserBus()).toLocal8Bit());
}

} // namespace tolvam
