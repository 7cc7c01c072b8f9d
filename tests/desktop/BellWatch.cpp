/*
 * Selects bell events on a private X connection, then drains its queue at each query into a
 * running total; without a display the total stays 0.
 */
#include "BellWatch.h"

#include <X11/XKBlib.h>

BellWatch::BellWatch() {
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int errorBase = 0;
    int reason = 0;
    display_ = XkbOpenDisplay(nullptr, &xkbEventType_, &errorBase, &major, &minor, &reason);
    if (!display_)
        return;
    XkbSelectEvents(display_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // The round trip ensures the server has handled the selection before any later bell.
    XSync(display_, False);
}

BellWatch::~BellWatch() {
    if (display_)
        XCloseDisplay(display_);
}

int BellWatch::Rings() {
    if (!display_)
        return 0;
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == xkbEventType_ && reinterpret_cast<XkbEvent&>(event).any.xkb_type == XkbBellNotify)
            ++rings_;
    }
    return rings_;
}
