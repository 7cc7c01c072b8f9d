// OLE colour values: 00BBGGRR, or 80000000 + n for the desktop's system colour number n.
#pragma once

#include <QColor>
#include <cstdint>

class QPalette;

namespace quivctl {

using OleColor = std::uint32_t;

constexpr OleColor kSystemColorFlag = 0x80000000u;
constexpr int kColorButtonFace = 15;
constexpr int kColorButtonShadow = 16;
constexpr int kColorButtonText = 18;
constexpr int kColorButtonHighlight = 20;

constexpr OleColor SystemOleColor(int index) {
    return kSystemColorFlag | static_cast<OleColor>(index);
}

// The desktop's colour for a system colour number, taken from the palette's active group (a disabled
// control must look like an enabled one). Unknown numbers give black.
QColor SystemColor(int index, const QPalette& palette);

// The RGB colour an OLE colour stands for at this moment.
QColor ResolveOleColor(OleColor color, const QPalette& palette);

} // namespace quivctl
