// A shown window holding one flat button with known colours and a 13-pixel caption font.
#pragma once

#include "HoverControl.h"
#include "Printers.h"
#include "Screen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace quivctl::testing {

// A face colour unlike both border colours.
constexpr OleColor kFace = 0x00D8C8B8;
const QColor kFaceColour(0xB8, 0xC8, 0xD8);
constexpr OleColor kBlack = 0x00000000;

// DejaVu Sans at 9 points makes a caption font 13 pixels high at 96 pixels per inch.
inline QFont CaptionFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    return font;
}

class ControlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        control = new HoverControl(window.get());
        control->InitProperties();
        control->setGeometry(20, 20, 100, 30);
        control->SetBackColor(kFace);
        control->SetForeColor(kBlack);
        control->SetFont(CaptionFont());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Start every test with the pointer on the window, off the button, wherever the last one left it.
        QTest::mouseMove(window.get(), QPoint(299, 199));
        QTest::mouseMove(window.get(), QPoint(298, 198));
    }

    QImage Shown() { return OnScreen(control); }
    QPoint Centre() const { return QPoint(control->width() / 2, control->height() / 2); }
    QColor Highlight() const { return SystemColor(kColorButtonHighlight, control->palette()); }
    QColor Shadow() const { return SystemColor(kColorButtonShadow, control->palette()); }

    std::unique_ptr<QWidget> window;
    HoverControl* control = nullptr;
};

// The colours of the four border lines, or an empty optional when a line is not of one colour.
struct BorderColours {
    std::optional<QColor> left, top, right, bottom;
};

inline std::optional<QColor> LineColour(const QImage& image, QPoint from, QPoint to) {
    const QColor colour = image.pixelColor(from).toRgb();
    for (int y = from.y(); y <= to.y(); ++y)
        for (int x = from.x(); x <= to.x(); ++x)
            if (image.pixel(x, y) != colour.rgb())
                return std::nullopt;
    return colour;
}

// The border's pixels for a W x H control: x = 1 from y = 2 down to H - 1 and y = 1 from x = 1 to W - 2
// in the first colour; x = W - 1 from y = 1 to H - 2 and y = H - 1 from x = 2 to W - 1 in the second.
inline BorderColours ReadBorder(const QImage& image) {
    const int w = image.width(), h = image.height();
    return {LineColour(image, {1, 2}, {1, h - 1}), LineColour(image, {1, 1}, {w - 2, 1}),
            LineColour(image, {w - 1, 1}, {w - 1, h - 2}), LineColour(image, {2, h - 1}, {w - 1, h - 1})};
}

inline bool SameColour(const std::optional<QColor>& line, const QColor& colour) {
    return line && line->rgb() == colour.rgb();
}

} // namespace quivctl::testing
