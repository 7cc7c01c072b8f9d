// Every text the control library shows or stores, in one place.
#pragma once

namespace quivctl::texts {

// The library's title, shown by the About box and used as its message boxes' title.
constexpr const char* kTitle = "Quiverly";
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 31;

// A new button's caption, and the caption loaded when a layout stores none.
constexpr const char* kDefaultCaption = "Quiverly";

// Stored property keys, in the order a layout is written.
constexpr const char* kKeyBackColor = "BackColor";
constexpr const char* kKeyForeColor = "ForeColor";
constexpr const char* kKeyEnabled = "Enabled";
constexpr const char* kKeyFont = "Font";
constexpr const char* kKeyImage = "Image";
constexpr const char* kKeySingleLine = "SingleLine";
constexpr const char* kKeyCaption = "Caption";

// About box.
constexpr const char* kAboutCaptionPrefix = "About ";
constexpr const char* kVersionPrefix = "Version ";
constexpr const char* kDescription =
    "Quiverly flat buttons: a push button that lies flat on its window, rises while the pointer is over "
    "it and sinks while it is pressed.";
constexpr const char* kDisclaimer =
    "This control library is provided as is, without warranty of any kind. You use it at your own risk.";
constexpr const char* kOk = "OK";
constexpr const char* kSystemInfo = "&System Info...";
constexpr const char* kSystemInfoUnavailable = "System Information Is Unavailable At This Time";

// Where the system information program is recorded in the key store.
constexpr const char* kLocalMachine = "HKEY_LOCAL_MACHINE";
constexpr const char* kMsInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kMsInfoValue = "PATH";
constexpr const char* kMsInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kMsInfoLocationValue = "MSINFO";
constexpr const char* kMsInfoProgram = "MSINFO32.EXE";
// Common system information programs of Linux desktops, tried in this order on PATH.
constexpr const char* kSystemInfoPrograms[] = {"gnome-system-monitor", "hardinfo",          "kinfocenter",
                                               "mate-system-monitor",  "xfce4-taskmanager", "lxtask"};

// Member descriptions shown by property browsers; members not listed have none.
struct MemberDescription {
    const char* member;
    const char* text;
};
constexpr MemberDescription kMemberDescriptions[] = {
    {"BackColor", "Returns/sets the background color used to display text and graphics in an object."},
    {"ForeColor", "Returns/sets the foreground color used to display text and graphics in an object."},
    {"Enabled",
     "Returns/sets a value that determines whether an object can respond to user-generated events."},
    {"Font", "Returns a Font object."},
    {"Refresh", "Forces a complete repaint of a object."},
    {"Click", "Occurs when the user presses and then releases a mouse button over an object."},
    {"DblClick", "Occurs when the user presses and releases a mouse button and then presses and releases it "
                 "again over an object."},
    {"KeyDown", "Occurs when the user presses a key while an object has the focus."},
    {"KeyPress", "Occurs when the user presses and releases an ANSI key."},
    {"KeyUp", "Occurs when the user releases a key while an object has the focus."},
    {"MouseDown", "Occurs when the user presses the mouse button while an object has the focus."},
    {"MouseMove", "Occurs when the user moves the mouse."},
    {"MouseUp", "Occurs when the user releases the mouse button while an object has the focus."},
};

} // namespace quivctl::texts
