/*
 * Paints a one-pixel antialiased ellipse outline and lets mouse events through to what lies
 * beneath.
 */
#include "window/CircleShape.h"

#include <QPainter>

namespace tolvam {

CircleShape::CircleShape(const QColor& border, QWidget* parent) : QWidget(parent), border_(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CircleShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inward keeps the whole line inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace tolvam
