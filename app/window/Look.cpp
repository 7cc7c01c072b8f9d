#include "window/Look.h"

#include "window/HoverButtons.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>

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
    window->setAutoFillBackground(true);
}

void PlaceLabel(QWidget* label, const QRect& place) {
    label->setGeometry(place.adjusted(0, 0, kLabelSlack, 0));
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect place(QPoint(), window->size());
    place.moveCenter(screen->availableGeometry().center());
    window->move(place.topLeft());
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace tolvam::look
