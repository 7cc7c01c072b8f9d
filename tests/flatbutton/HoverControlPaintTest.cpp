/*
 * Checks what the flat button shows on screen by sending simulated mouse input and comparing
 * captured pixels. Most tests capture the button at rest, send events, then compare a new capture
 * with the first or read the four border lines through ReadBorder. The fixture's known face colour
 * lets the helpers tell caption ink and pictures from background. Hover and press state carries
 * over from step to step within a test, so the order of events and captures matters.
 */
#include "ControlFixture.h"

using namespace quivctl;
using namespace quivctl::testing;

namespace {

// The first ink row of a caption drawn with its top at row 0, in the caption font of the control.
int InkOffset(const QString& caption) {
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(kFaceColour);
    QPainter painter(&image);
    const QFont font = mdlHover::SelectCaptionFont(painter, CaptionFont(), nullptr);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so passing the ascent puts the top of the line at row 0. The
    // result is the blank space above the ink, which tests add to the expected caption top.
    painter.drawText(0, QFontMetrics(font, &image).ascent(), caption);
    // Painting must end before the pixels are read.
    painter.end();
    return FirstInkRow(image, kFaceColour, image.rect());
}

// The bounds of the pixels of one colour, or (unlike) of every other colour.
QRect InkBounds(const QImage& image, const QColor& colour, bool unlike = false) {
    // Starts as a null rectangle, which a union ignores, and stays null when no pixel matches.
    QRect bounds;
    // With unlike false a pixel counts when it equals the colour; with unlike true the comparison
    // is inverted and the others count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) == colour.rgb()) != unlike)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage Swatch(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Pure red differs from the face and from the black caption, so the picture can be located by
    // colour alone.
    image.fill(QColor(255, 0, 0));
    return image;
}

using HoverControlPaint = ControlFixture;

TEST_F(HoverControlPaint, ThirteenPixelCaptionStartsAtRowEight) {
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    // The expected row depends on this height: (30 - 13) / 2 = 8.5, and the caption starts at row
    // 8. Another font height fails here first, rather than as a puzzling offset below.
    ASSERT_EQ(QFontMetrics(mdlHover::SelectCaptionFont(painter, CaptionFont(), nullptr), &probe).height(),
              13);
    painter.end();

    control->SetCaption(QStringLiteral("Quiverly"));
    const QImage shown = Shown();
    EXPECT_EQ(FirstInkRow(shown, kFaceColour, shown.rect()), 8 + InkOffset(QStringLiteral("Quiverly")));
    // At rest there is no border.
    EXPECT_TRUE(SameColour(ReadBorder(shown).top, kFaceColour));
    EXPECT_TRUE(SameColour(ReadBorder(shown).right, kFaceColour));
}

TEST_F(HoverControlPaint, LeftPressSinksTheBorderAndShiftsTheFaceOnePixel) {
    const QImage rest = Shown();
    QTest::mousePress(control, Qt::LeftButton, {}, Centre());
    const QImage pressed = Shown();

    const BorderColours border = ReadBorder(pressed);
    // Dark on the left and top with light on the right and bottom looks sunken; hovering swaps the
    // two colours.
    EXPECT_TRUE(SameColour(border.left, Shadow()));
    EXPECT_TRUE(SameColour(border.top, Shadow()));
    EXPECT_TRUE(SameColour(border.right, Highlight()));
    EXPECT_TRUE(SameColour(border.bottom, Highlight()));
    // Row 0 and column 0 stay background.
    EXPECT_TRUE(SameColour(LineColour(pressed, {0, 0}, {99, 0}), kFaceColour));
    EXPECT_TRUE(SameColour(LineColour(pressed, {0, 0}, {0, 29}), kFaceColour));
    // Compares the inside of the face only. Source columns 2 to 96 land on 3 to 97 and source rows
    // 2 to 26 on 3 to 27, clear of the border lines at 1, 99 and 29.
    for (int y = 2; y < 27; ++y)
        for (int x = 2; x < 97; ++x)
            ASSERT_EQ(pressed.pixelColor(x + 1, y + 1), rest.pixelColor(x, y)) << x << "," << y;

    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(150, 15)); // outside: no click
    EXPECT_EQ(Shown(), rest);
}

TEST_F(HoverControlPaint, RightPressChangesNothingAndItsReleaseLeavesTheButtonFlat) {
    const QImage rest = Shown();
    QTest::mousePress(control, Qt::RightButton, {}, Centre());
    EXPECT_EQ(Shown(), rest);
    QTest::mouseRelease(control, Qt::RightButton, {}, Centre());
    EXPECT_EQ(Shown(), rest);
}

TEST_F(HoverControlPaint, HoverRaisesTheBorderAndLeavingRemovesIt) {
    const QImage rest = Shown();
    QTest::mouseMove(control, Centre());
    const BorderColours border = ReadBorder(Shown());
    EXPECT_TRUE(SameColour(border.left, Highlight()));
    EXPECT_TRUE(SameColour(border.top, Highlight()));
    EXPECT_TRUE(SameColour(border.right, Shadow()));
    EXPECT_TRUE(SameColour(border.bottom, Shadow()));

    // This point lies in the window but outside the button, which spans 20 to 119 across and 20 to
    // 49 down.
    QTest::mouseMove(window.get(), QPoint(250, 150));
    EXPECT_EQ(Shown(), rest);
}

TEST_F(HoverControlPaint, AWidgetOverTheButtonEndsTheHover) {
    const QImage rest = Shown();
    QWidget cover(window.get());
    // Covers the button from its own column 40 onwards, so the point (10, 10) below still reaches
    // the button.
    cover.setGeometry(60, 20, 60, 30);
    cover.show();
    QTest::mouseMove(control, QPoint(10, 10));
    ASSERT_TRUE(SameColour(ReadBorder(Shown()).top, Highlight()));
    QTest::mouseMove(&cover, QPoint(10, 10));
    // Uncovers the right part of the button so that the whole of it can be compared with the
    // picture at rest.
    cover.hide();
    EXPECT_EQ(Shown(), rest);
}

TEST_F(HoverControlPaint, AClickLeavesTheRaisedBorderUntilTheNextRepaint) {
    const QImage rest = Shown();
    // Press and release both fall inside, which completes a click and leaves the raised border,
    // unlike a release outside.
    QTest::mouseClick(control, Qt::LeftButton, {}, Centre());
    const BorderColours border = ReadBorder(Shown());
    EXPECT_TRUE(SameColour(border.left, Highlight()));
    EXPECT_TRUE(SameColour(border.bottom, Shadow()));
    // The click ended the button's hold on the pointer: leaving without a move over it keeps the border.
    QTest::mouseMove(window.get(), QPoint(250, 150));
    EXPECT_TRUE(SameColour(ReadBorder(Shown()).right, Shadow()));
    // Refresh draws the button flat, since the pointer is no longer over it.
    control->Refresh();
    EXPECT_EQ(Shown(), rest);
    // The next move over the button hovers it again.
    QTest::mouseMove(control, Centre());
    EXPECT_TRUE(SameColour(ReadBorder(Shown()).right, Shadow()));
}

TEST_F(HoverControlPaint, ADoubleClickShowsThePressedLookUntilTheSecondRelease) {
    QTest::mouseClick(control, Qt::LeftButton, {}, Centre());
    // The release is sent separately below, so the pressed look can be captured in between.
    QTest::mouseDClick(control, Qt::LeftButton, {}, Centre());
    EXPECT_TRUE(SameColour(ReadBorder(Shown()).left, Shadow()));
    QTest::mouseRelease(control, Qt::LeftButton, {}, Centre());
    // The second release completes no click: flat, no raised border.
    EXPECT_TRUE(SameColour(ReadBorder(Shown()).right, kFaceColour));
}

TEST_F(HoverControlPaint, DraggingOffKeepsThePressedLookAndNothingIsDrawnWhileHeld) {
    QTest::mousePress(control, Qt::LeftButton, {}, Centre());
    const QImage pressed = Shown();
    // The position is relative to the button, so (150, 80) lies beyond its 100 x 30 area.
    QTest::mouseMove(control, QPoint(150, 80));
    EXPECT_EQ(Shown(), pressed);
    // Neither a new caption nor a requested update may reach the screen while the button is held;
    // the release then draws the new caption.
    control->SetCaption(QStringLiteral("Changed"));
    control->update();
    EXPECT_EQ(Shown(), pressed);

    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(150, 80));
    const QImage released = Shown();
    EXPECT_NE(released, pressed);
    EXPECT_TRUE(SameColour(ReadBorder(released).top, kFaceColour)); // flat: no click, no border
    EXPECT_TRUE(SameColour(ReadBorder(released).right, kFaceColour));
}

TEST_F(HoverControlPaint, SingleLineCutsTheCaptionWhileWrappingBreaksIt) {
    // The added height leaves room for more than one line, so only SingleLine decides whether the
    // caption wraps.
    control->resize(100, 60);
    control->SetCaption(QStringLiteral("Leave feedback for everyone"));
    const QImage single = Shown();
    control->SetSingleLine(false);
    const QImage wrapped = Shown();
    const QRect singleInk = InkBounds(single, kFaceColour, true);
    const QRect wrappedInk = InkBounds(wrapped, kFaceColour, true);
    EXPECT_LE(singleInk.height(), 13);
    // Ink clearly taller than one 13-pixel line shows that a second line was drawn.
    EXPECT_GT(wrappedInk.height(), 13 + 5);
    // The cut line still lies inside the clipping rectangle.
    EXPECT_GE(singleInk.left(), 2);
    EXPECT_LE(singleInk.right(), 97);
}

TEST_F(HoverControlPaint, PicturePlacement) {
    control->resize(100, 60);
    control->SetCaption(QStringLiteral("Go"));
    control->SetImage(Swatch(20, 10));
    // R = (2, 2, 98, 58); the caption sits at 58 - 13 = 45; x = (98 - 20) / 2 = 39;
    // y = (43 - 10) / 2 = 16.5, to the even 16.
    EXPECT_EQ(InkBounds(Shown(), QColor(255, 0, 0)), QRect(39, 16, 20, 10));
    // The search covers rows 30 to 57, below the picture's rows 16 to 25, so the first ink found
    // is the caption's.
    const int captionTop = FirstInkRow(Shown(), kFaceColour, QRect(2, 30, 96, 28));
    EXPECT_EQ(captionTop, 45 + InkOffset(QStringLiteral("Go")));

    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5));
    // The picture moves one pixel right and down with the rest of the pressed face, from (39, 16)
    // to (40, 17).
    EXPECT_EQ(InkBounds(Shown(), QColor(255, 0, 0)), QRect(40, 17, 20, 10));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(5, 5));

    // A picture at least R.right wide starts at R.left, clipped to R.
    control->SetImage(Swatch(120, 10));
    // R spans columns 2 to 97, so 96 of the 120 columns remain; the row is unchanged because the
    // height is the same.
    EXPECT_EQ(InkBounds(Shown(), QColor(255, 0, 0)), QRect(2, 16, 96, 10));
}

TEST_F(HoverControlPaint, ADisabledButtonLooksTheSameAndNeverHoversOrPresses) {
    const QImage rest = Shown();
    control->SetEnabled(false);
    // No greyed look is expected, so the first capture serves for every step that follows.
    EXPECT_EQ(Shown(), rest);
    QTest::mouseMove(control, Centre());
    EXPECT_EQ(Shown(), rest);
    QTest::mousePress(control, Qt::LeftButton, {}, Centre());
    EXPECT_EQ(Shown(), rest);
    QTest::mouseRelease(control, Qt::LeftButton, {}, Centre());
    EXPECT_EQ(Shown(), rest);
}

TEST_F(HoverControlPaint, SystemColoursResolveThroughThePalette) {
    control->SetBackColor(SystemOleColor(kColorButtonFace));
    // Without a caption, the pixel tested below can only show the face.
    control->SetCaption(QString());
    // Naming the Active group keeps the expected colour independent of whether the window has the
    // focus.
    EXPECT_EQ(Shown().pixel(50, 15), control->palette().color(QPalette::Active, QPalette::Button).rgb());
}

} // namespace
