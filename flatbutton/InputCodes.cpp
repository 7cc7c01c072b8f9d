/*
 * Translates Qt's buttons, modifiers, keys and typed text into the short codes that HoverControl's
 * signals carry, using bit masks for the first two and Windows virtual-key and character codes for
 * the others.
 */
#include "InputCodes.h"

#include <QStringEncoder>

namespace quivctl::input {

short ButtonMask(Qt::MouseButtons buttons) {
    short mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= kLeftButton;
    if (buttons & Qt::RightButton)
        mask |= kRightButton;
    if (buttons & Qt::MiddleButton)
        mask |= kMiddleButton;
    return mask;
}

short ShiftMask(Qt::KeyboardModifiers modifiers) {
    short mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

short KeyCode(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<short>(key); // the codes coincide with the upper-case letters and digits
    // Function keys are consecutive in both numberings: F1 gives 0x70, F5 gives 0x74 and F24 gives
    // 0x87.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<short>(0x70 + (key - Qt::Key_F1));
    struct Pair {
        int qt;
        short vk;
    };
    // Some keys share a code: Tab and Backtab, Return and Enter.
    static constexpr Pair kKeys[] = {
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},
        {Qt::Key_Clear, 0x0C},     {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
        {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11},  {Qt::Key_Alt, 0x12},
        {Qt::Key_Pause, 0x13},     {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21},   {Qt::Key_PageDown, 0x22},
        {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},     {Qt::Key_Left, 0x25},
        {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},
        {Qt::Key_Print, 0x2C},     {Qt::Key_Insert, 0x2D},   {Qt::Key_Delete, 0x2E},
        {Qt::Key_Help, 0x2F},      {Qt::Key_NumLock, 0x90},  {Qt::Key_ScrollLock, 0x91},
    };
    for (const Pair& pair : kKeys)
        if (pair.qt == key)
            return pair.vk;
    // Zero stands for a key with no entry, so callers can't tell such keys apart.
    return 0;
}

short KeyAscii(const QString& text) {
    // Empty text, several characters and a character outside the basic plane, which takes two
    // UTF-16 units, all give -1.
    if (text.size() != 1)
        return -1;
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
    // Latin-1 stands in when Qt has no such encoder. The two differ from 0x80 to 0x9F, where the
    // euro sign is 0x80 in windows-1252.
    const QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
    if (bytes.size() != 1 || encoder.hasError())
        return -1;
    // Going through unsigned char keeps upper codes positive: 0xE9 gives 233, not -23, which
    // KeyPress would skip as negative.
    return static_cast<short>(static_cast<unsigned char>(bytes.at(0)));
}

} // namespace quivctl::input
