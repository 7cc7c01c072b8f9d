/*
 * Checks the arithmetic behind a button's face without creating a control: rounding, caption font,
 * line breaking, layout and border lines. Each test passes plain values in and compares the result
 * with numbers worked out by hand. Rounding halves to the even neighbour comes first because the
 * font and layout results further down depend on it.
 */
#include "mdlHover.h"
#include "Printers.h"

#include <gtest/gtest.h>

using namespace quivctl::mdlHover;

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Exact halves are tried on both sides of zero: 6.5 goes down to 6 and 7.5 up to 8, while -9.5
    // and -10.5 both give -10. The other values simply go to the nearest integer.
    const struct {
        double value;
        int rounded;
    } cases[] = {{7.5, 8},  {6.5, 6},  {-9.5, -10}, {-10.5, -10}, {-9.67, -10},
                 {2.49, 2}, {2.51, 3}, {0.5, 0},    {-0.5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(FontHeightFromPoints, IsANegativeCharacterHeight) {
    // The height is 1 - dpi * points / 72, rounded: 96 * 8 / 72 is 10.67, and 1 less that is
    // -9.67, so -10.
    EXPECT_EQ(FontHeightFromPoints(96, 8), -10);  // 1 - 10.67
    EXPECT_EQ(FontHeightFromPoints(96, 9), -11);  // 1 - 12
    EXPECT_EQ(FontHeightFromPoints(120, 9), -14); // 1 - 15
    EXPECT_EQ(FontHeightFromPoints(72, 12), -11);
}

TEST(CaptionFont, PointSizeIsRoundedToEvenBeforeConversion) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.5); // rounds to 8, not 9
    // Had 8.5 become 9, the height would be -11, so this value tells the two roundings apart.
    EXPECT_EQ(DescribeCaptionFont(font, 96).height, -10);
    font.setPointSizeF(9.5); // rounds to 10
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    const CaptionFontDescription description = DescribeCaptionFont(font, 96);
    // 10 points at 96 dpi are 13.33 pixels, and 1 - 13.33 = -12.33 gives -12. The font made from
    // it takes the height without its sign, as 12 pixels.
    EXPECT_EQ(description.height, -12);
    EXPECT_EQ(description.weight, 700);
    EXPECT_TRUE(description.italic);
    EXPECT_STREQ(description.faceName, "Liberation Sans");
    const QFont made = MakeCaptionFont(description);
    EXPECT_EQ(made.pixelSize(), 12);
    EXPECT_FALSE(made.underline()); // underline and strikethrough are not carried over
}

TEST(FaceNameToBytes, FillsTheFieldAndDropsTheRest) {
    char field[32];
    // The filler shows which bytes the call touches: the four of the name, and no terminating zero
    // after them.
    std::fill(std::begin(field), std::end(field), 'x');
    FaceNameToBytes(QStringLiteral("Caf\u00e9"), field);
    EXPECT_EQ(static_cast<unsigned char>(field[3]), 0xE9); // single-byte code
    EXPECT_EQ(field[4], 'x');                              // only the name's bytes are written

    const QString longName(40, QLatin1Char('A'));
    CaptionFontDescription description;
    FaceNameToBytes(longName, description.faceName);
    // 32 of the 40 letters fill the field completely, leaving no room for a terminating zero, so
    // reading the name back has to stop at the field's length.
    EXPECT_EQ(MakeCaptionFont(description).family(), QString(32, QLatin1Char('A')));
}

// Every character is 6 pixels wide.
int Fixed(const QString& text) {
    return static_cast<int>(text.size()) * 6;
}

TEST(BreakCaption, SingleLineBreaksOnlyAtLineBreaksAndCutsWithAnEllipsis) {
    EXPECT_EQ(BreakCaption(QStringLiteral("Get Feedback"), true, 96, Fixed), QStringList{"Get Feedback"});
    // 16 characters fit in 96 pixels: 13 and the ellipsis.
    EXPECT_EQ(BreakCaption(QStringLiteral("Leave Feedback For All"), true, 96, Fixed),
              QStringList{"Leave Feedbac..."});
    // A carriage return with its line feed counts as one break, so no empty line appears between
    // One and Two.
    EXPECT_EQ(BreakCaption(QStringLiteral("One\r\nTwo\nThree\rFour"), true, 96, Fixed),
              (QStringList{"One", "Two", "Three", "Four"}));
    // An empty caption still gives one line, an empty one, and not an empty list.
    EXPECT_EQ(BreakCaption(QString(), true, 96, Fixed), QStringList{QString()});
}

TEST(BreakCaption, WrappingBreaksAtSpacesAndKeepsLongWordsWhole) {
    // "Leave Feedback" takes 14 * 6 = 84 pixels; with " For" it would take 108, more than 96. The
    // space at the break is dropped.
    EXPECT_EQ(BreakCaption(QStringLiteral("Leave Feedback For All"), false, 96, Fixed),
              (QStringList{"Leave Feedback", "For All"}));
    // The first word is 90 pixels wide against a limit of 60, yet it is neither split nor cut with
    // an ellipsis.
    EXPECT_EQ(BreakCaption(QStringLiteral("Extraordinarily long"), false, 60, Fixed),
              (QStringList{"Extraordinarily", "long"}));
    EXPECT_EQ(BreakCaption(QStringLiteral("A\nB C"), false, 96, Fixed), (QStringList{"A", "B C"}));
}

TEST(LayOutFace, CaptionWithoutPictureIsCentredVertically) {
    const FaceLayout layout = LayOutFace({0, 0, 100, 30}, 13, QSize(), false);
    EXPECT_EQ(layout.clip, (Rect{2, 2, 98, 28}));
    EXPECT_EQ(layout.caption, (Rect{2, 8, 98, 28})); // (28 - 13) / 2 = 7.5, to the even 8
    // Pressing moves the caption one pixel right and down after rounding: 7.5 becomes 8 and then
    // 9. Adding the pixel first would turn 8.5 into 8.
    EXPECT_EQ(LayOutFace({0, 0, 100, 30}, 13, QSize(), true).caption, (Rect{3, 9, 99, 29}));
    EXPECT_EQ(LayOutFace({0, 0, 100, 31}, 13, QSize(), false).caption.top, 8); // 8.0
    EXPECT_EQ(LayOutFace({0, 0, 100, 33}, 24, QSize(), false).caption.top, 4); // 3.5, to the even 4
}

TEST(LayOutFace, PictureSitsAboveTheCaption) {
    // In the first case the clip bottom 58 less the caption's 13 and a gap of 2 leaves 43, so the
    // caption starts at 45 and the picture at (43 - 10) / 2 = 16.5, rounded to 16. Across, (98 -
    // 20) / 2 = 39. The pressed shift again follows the rounding, giving 17. Results left of or
    // above the clip are raised to its edge, 2.
    const struct {
        QSize client;
        QSize picture;
        bool pressed;
        QPoint at;
        int captionTop;
    } cases[] = {
        {{100, 60}, {20, 10}, false, {39, 16}, 45}, // A = 43: y = 16.5 -> 16
        {{100, 60}, {20, 10}, true, {40, 17}, 46},
        {{100, 60}, {21, 11}, false, {38, 16}, 45}, // x = 38.5 -> 38, y = 16
        {{100, 60}, {98, 10}, false, {2, 16}, 45},  // as wide as R.right: x = 0 -> R.left
        {{100, 30}, {16, 16}, false, {41, 2}, 15},  // A = 13: y = -1.5 -> R.top
    };
    for (const auto& c : cases) {
        const FaceLayout layout =
            LayOutFace({0, 0, c.client.width(), c.client.height()}, 13, c.picture, c.pressed);
        EXPECT_EQ(layout.picture, c.at) << c.picture.width() << (c.pressed ? " pressed" : "");
        EXPECT_EQ(layout.caption.top, c.captionTop);
    }
}

TEST(BorderLines, RunAlongRowsAndColumnsOneAndTheLast) {
    // Each line leaves out its end pixel, where the next begins, so every corner belongs to one
    // line: (1, 1) to the top, (99, 1) to the right, (99, 29) to the bottom and (1, 29) to the
    // left.
    const BorderPixels pixels = BorderLines({0, 0, 100, 30});
    EXPECT_EQ(pixels.first[0], QRect(QPoint(1, 2), QPoint(1, 29)));    // left, bottom to top
    EXPECT_EQ(pixels.first[1], QRect(QPoint(1, 1), QPoint(98, 1)));    // top, left to right
    EXPECT_EQ(pixels.second[0], QRect(QPoint(99, 1), QPoint(99, 28))); // right, top to bottom
    EXPECT_EQ(pixels.second[1], QRect(QPoint(2, 29), QPoint(99, 29))); // bottom, right to left
}

} // namespace
