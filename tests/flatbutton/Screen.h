// What a control shows on screen, read back from its window's backing store (offscreen) or the X server
// (Xvfb): unlike QWidget::grab() this sees what a paint event left undrawn.
#pragma once

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace quivctl::testing {

inline QImage OnScreen(QWidget* widget) {
    QApplication::processEvents();
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The first row holding a pixel that differs from background, or -1.
inline int FirstInkRow(const QImage& image, QColor background, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background.rgb())
                return y;
    return -1;
}

} // namespace quivctl::testing
