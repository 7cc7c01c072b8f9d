// Mouse and keyboard input as the control's events pass it on: button and shift masks and the
// desktop-independent key codes of the classic Windows key set.
#pragma once

#include <QString>
#include <Qt>

namespace quivctl::input {

constexpr short kLeftButton = 1;
constexpr short kRightButton = 2;
constexpr short kMiddleButton = 4;

// One button (press, release) or the set held (move), as the bit mask 1 left, 2 right, 4 middle.
short ButtonMask(Qt::MouseButtons buttons);
// 1 Shift, 2 Ctrl, 4 Alt.
short ShiftMask(Qt::KeyboardModifiers modifiers);
// The Windows virtual-key code for a Qt key, 0 when it has none.
short KeyCode(int qtKey);
// The single-byte (Windows-1252) code of a typed text's character, or -1 when there is none.
short KeyAscii(const QString& text);

} // namespace quivctl::input
