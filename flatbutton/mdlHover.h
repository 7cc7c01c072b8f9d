// Drawing helpers of the flat button: rounding, the caption font, caption line breaking and the
// placement of caption and picture. Coordinates follow the window system's rectangles: right and bottom
// are exclusive.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QPaintDevice;

namespace quivctl::mdlHover {

// Nearest integer, halves to the even neighbour (the rounding of every computed position).
int RoundHalfEven(double value);

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    Rect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// The device font height for a point size: negative, a character height in pixels.
int FontHeightFromPoints(int pixelsPerInchY, int points);
int FontHeightFromPoints(const QPaintDevice& device, int points);

// Writes the single-byte (Windows-1252) code of each character of text into field, from its first byte
// on; characters beyond the field are dropped. The rest of the field is left as it was.
template <int N> void FaceNameToBytes(const QString& text, char (&field)[N]);
void FaceNameToBytes(const QString& text, char* field, int size);

// What the caption font is made from: the fields a device font description carries over.
struct CaptionFontDescription {
    char faceName[32] = {};
    int height = 0; // negative: character height in pixels
    int weight = 0;
    bool italic = false;
};
CaptionFontDescription DescribeCaptionFont(const QFont& font, int pixelsPerInchY);
QFont MakeCaptionFont(const CaptionFontDescription& description);

// Makes the device font for the caption, sets the text colour when one is given and selects the font
// into the painter. Returns the font made.
QFont SelectCaptionFont(QPainter& painter, const QFont& font, const QColor* color);

// Breaks a caption into the lines drawn. Single-line: only line breaks in the caption start new lines,
// and a line too wide for width is cut where it stops fitting and ends with "...". Otherwise lines are
// also wrapped at spaces to width (a word wider than width keeps a line of its own).
using Measure = std::function<int(const QString&)>;
QStringList BreakCaption(const QString& caption, bool singleLine, int width, const Measure& measure);

// Where the face's parts go in a control of the given client rectangle.
struct FaceLayout {
    Rect clip;      // R: the client rectangle shrunk by 2
    Rect caption;   // T: lines start at its top, centred between its left and right
    QPoint picture; // top-left of the picture, when there is one
};
// pictureSize is invalid when there is no picture.
FaceLayout LayOutFace(const Rect& client, int textHeight, const QSize& pictureSize, bool pressed);

// The pixels of the one-pixel border drawn inside the client rectangle: the lines run along x = 1,
// y = 1, x = W - 1 and y = H - 1, each drawn up to (not including) its end point, as the window system
// draws lines. first/second are the rectangles painted in the first and second colour.
struct BorderPixels {
    QRect first[2];
    QRect second[2];
};
BorderPixels BorderLines(const Rect& client);

template <int N> void FaceNameToBytes(const QString& text, char (&field)[N]) {
    FaceNameToBytes(text, field, N);
}

} // namespace quivctl::mdlHover
