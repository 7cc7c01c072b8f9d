/*
 * Gives the windows their common fonts, colours and button style, and makes room where a text is
 * wider than its place. The Give functions compare a widget's size hint with its current width, so
 * they must run after the text, font and geometry are set. Widgets that already fit are left
 * alone.
 */
#include "window/Look.h"

#include "window/HoverButtons.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace tolvam::look {
namespace {

QFont MakeFont(const QStringList& families, double points, bool bold, bool italic, bool underline) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace

QWidget* CommandButton(QWidget* parent, const QString& caption, const QRect& place) {
    ButtonLayout layout;
    layout.caption = caption;
    layout.backColor = kButtonBackColor;
    layout.foreColor = kButtonForeColor;
    layout.font = ApplicationFont();
    layout.geometry = place;
    return HoverButtons::Create(parent, layout);
}

QFont Arial(double points, bool bold, bool italic, bool underline) {
    return MakeFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, points, bold, italic,
                    underline);
}

QFont TimesNewRoman(double points, bool bold, bool italic, bool underline) {
    return MakeFont({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, points, bold,
                    italic, underline);
}

QFont ApplicationFont() {
    return Arial(8.25);
}

void ApplyApplicationFont() {
    QApplication::setFont(ApplicationFont());
}

void PaintWindow(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, WindowBackground());
    window->setPalette(palette);
    // Without this a child widget would let its parent show through instead of filling itself with
    // the palette's Window colour.
    window->setAutoFillBackground(true);
}

void PlaceLabel(QWidget* label, const QRect& place) {
    label->setGeometry(place.adjusted(0, 0, kLabelSlack, 0));
}

namespace {

int NeededWidth(const QWidget* widget) {
    return widget->sizeHint().width();
}

bool Fits(const QWidget* widget) {
    return NeededWidth(widget) <= widget->width();
}

} // namespace

void GiveRoom(QWidget* labelOrOption) {
    if (!Fits(labelOrOption))
        labelOrOption->resize(NeededWidth(labelOrOption), labelOrOption->height());
}

void GiveRowRoom(const QList<QWidget*>& row, int right) {
    // A single widget that does not fit is enough to lay out the whole row again.
    if (row.isEmpty() || std::all_of(row.begin(), row.end(), Fits))
        return;
    int needed = 0;
    for (const QWidget* widget : row)
        needed += NeededWidth(widget);
    // Counting at least one gap keeps a row of one from dividing by zero.
    const int gaps = std::max(int(row.size()) - 1, 1);
    // With the first left at 10, right at 210 and widths 50, 60 and 40, 50 pixels remain for two
    // gaps of 25, so the widgets start at 10, 85 and 170. If the texts need more than the space,
    // the gap is 0 and the row runs past the right limit.
    const int gap = std::max((right - row.first()->x() - needed) / gaps, 0);
    int x = row.first()->x();
    for (QWidget* widget : row) {
        widget->setGeometry(x, widget->y(), NeededWidth(widget), widget->height());
        x += widget->width() + gap;
    }
}

void GiveRoomBefore(QWidget* label, int boxLeft, int gap) {
    if (Fits(label))
        return;
    const int width = NeededWidth(label);
    // The minimum means the label never moves right. For a box at 280, a gap of 5 and a width of
    // 70, a label at 221 moves to 205 and ends at 275.
    label->setGeometry(std::min(label->x(), boxLeft - gap - width), label->y(), width, label->height());
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window's current size is used, so it must have its final size before this call.
    QRect place(QPoint(), window->size());
    place.moveCenter(screen->availableGeometry().center());
    window->move(place.topLeft());
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Only the WindowText role changes; the widget's other palette colours stay as they were.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace tolvam::look
