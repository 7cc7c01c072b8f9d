#pragma once

namespace tolvam {

// Whether a desktop session bus is there to reach: named in DBUS_SESSION_BUS_ADDRESS, or the per-user
// bus at $XDG_RUNTIME_DIR/bus. Without one the D-Bus libraries would launch a bus of their own on the
// X display, and the keyring with it, both outliving the program.
bool SessionBusExists();

// Called first thing in main: where no session bus exists, every library's attempt to reach one fails
// at once instead of launching one (the address named is the per-user bus, which is not there).
void NeverLaunchASessionBus();

} // namespace tolvam
