#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <cstdint>

class QRect;
class QWidget;

namespace tolvam::look {

// The windows' background and the colours of their command buttons (OLE colours: 00BBGGRR).
inline QColor WindowBackground() {
    return QColor(58, 110, 165);
}
constexpr std::uint32_t kButtonBackColor = 0x00404040;
constexpr std::uint32_t kButtonForeColor = 0x00FFFFFF;

// Families with a metric-compatible stand-in listed second, so text lays out as designed.
QFont Arial(double points, bool bold = false, bool italic = false, bool underline = false);
QFont TimesNewRoman(double points, bool bold = false, bool italic = false, bool underline = false);
// The font of every control that has none of its own: 8.25 pt sans.
QFont ApplicationFont();
// Makes ApplicationFont() the program's default font.
void ApplyApplicationFont();

// A window with the program's background colour, its text drawn in the given colour.
void PaintWindow(QWidget* window);
// Places a left-aligned label. The stand-in fonts measure a fraction of a pixel wider than the
// fonts the places were drawn for, so labels get a little room on the right: without it a line
// that fitted would wrap or lose its last letter.
void PlaceLabel(QWidget* label, const QRect& place);
constexpr int kLabelSlack = 2;

// A command button of the program's windows: a flat button from the control library in the
// buttons' colours and the application font.
QWidget* CommandButton(QWidget* parent, const QString& caption, const QRect& place);

// Room for a translated text that is longer than the place drawn for the English one; a text that
// fits leaves its widget where it is. A label or option grows to the right as far as its text needs;
// a row of options, each as wide as its text, is spread between the first one's left and `right`; a
// label in front of a box grows to the left, ending `gap` pixels before the box.
void GiveRoom(QWidget* labelOrOption);
void GiveRowRoom(const QList<QWidget*>& row, int right);
void GiveRoomBefore(QWidget* label, int boxLeft, int gap);

// Places a top-level window in the middle of the primary screen.
void CentreOnScreen(QWidget* window);
// Text drawn in a colour on whatever lies behind the widget.
void SetTextColour(QWidget* widget, const QColor& colour);

} // namespace tolvam::look
