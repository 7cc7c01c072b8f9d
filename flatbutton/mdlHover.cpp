/*
 * Works out how a flat button's face is drawn: the caption's font, its lines, the places of
 * caption and picture, and the border's pixels. A font passes through DescribeCaptionFont into a
 * plain description and back through MakeCaptionFont, which rounds its size to whole points and
 * pixels; SelectCaptionFont does both for a painter. BreakCaption takes its text widths from the
 * caller's measure function, so that function should measure with the selected font. LayOutFace
 * and BorderLines just compute geometry and paint nothing.
 */
#include "mdlHover.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStringEncoder>
#include <cmath>
#include <cstring>

namespace quivctl::mdlHover {

// An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Taking the floor first
// makes this hold below zero too: -2.5 has floor -3, which is odd, so the result is -2.
int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return static_cast<int>(floor) + 1;
    if (fraction < 0.5)
        return static_cast<int>(floor);
    const int lower = static_cast<int>(floor);
    return lower % 2 == 0 ? lower : lower + 1;
}

// The result is negative for ordinary sizes: 12 points at 96 pixels per inch are 16 pixels, giving
// 1 - 16 = -15. MakeCaptionFont uses the magnitude as the pixel size.
int FontHeightFromPoints(int pixelsPerInchY, int points) {
    return RoundHalfEven(1.0 - static_cast<double>(points) * pixelsPerInchY / 72.0);
}

int FontHeightFromPoints(const QPaintDevice& device, int points) {
    return FontHeightFromPoints(device.logicalDpiY(), points);
}

// Copies at most size bytes and adds no terminating zero. A shorter name therefore ends properly
// just when the field was zeroed beforehand.
void FaceNameToBytes(const QString& text, char* field, int size) {
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
    std::memcpy(field, bytes.constData(), static_cast<size_t>(std::min<qsizetype>(bytes.size(), size)));
}

CaptionFontDescription DescribeCaptionFont(const QFont& font, int pixelsPerInchY) {
    CaptionFontDescription description;
    FaceNameToBytes(font.family(), description.faceName);
    description.weight = font.weight();
    description.italic = font.italic();
    // A font given in pixels has no point size of its own: take the points it shows at this device.
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / pixelsPerInchY;
    // Points are rounded before the conversion, so 10.5 points count as 10.
    description.height = FontHeightFromPoints(pixelsPerInchY, RoundHalfEven(points));
    return description;
}

QFont MakeCaptionFont(const CaptionFontDescription& description) {
    // A face name filling the whole field has no terminating zero: the field's end ends it.
    const char* name = description.faceName;
    const auto length = static_cast<int>(strnlen(name, sizeof description.faceName));
    QStringDecoder decoder("windows-1252");
    const QByteArray bytes(name, length);
    QFont font(decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromLatin1(bytes));
    // Both signs give a pixel size of the same magnitude. A height of 0 leaves the default size,
    // because setPixelSize needs a positive number.
    if (description.height < 0)
        font.setPixelSize(-description.height);
    else if (description.height > 0)
        font.setPixelSize(description.height);
    // A weight of 0 or less keeps the font's default; others are held to 1 to 1000, the range
    // QFont accepts.
    if (description.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(description.weight, 1, 1000)));
    font.setItalic(description.italic);
    return font;
}

// The painter must be active, since its device supplies the resolution. A null color leaves the
// pen as it is.
QFont SelectCaptionFont(QPainter& painter, const QFont& font, const QColor* color) {
    const QFont captionFont = MakeCaptionFont(DescribeCaptionFont(font, painter.device()->logicalDpiY()));
    if (color)
        painter.setPen(*color);
    painter.setFont(captionFont);
    return captionFont;
}

namespace {

// CR, LF and CR LF each count as one break. A break at the end yields a final empty line, and an
// empty caption yields one empty line, so the result is never empty.
QStringList SplitAtLineBreaks(const QString& caption) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << line;
            line.clear();
            if (c == QLatin1Char('\r') && i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
        }
    }
    lines << line;
    return lines;
}

// Drops characters from the end until the rest fits together with the dots. If nothing fits, the
// bare "..." is returned even when it is wider than width.
QString WithEllipsis(const QString& line, int width, const Measure& measure) {
    if (measure(line) <= width)
        return line;
    const QString ellipsis = QStringLiteral("...");
    qsizetype kept = line.size();
    while (kept > 0 && measure(line.left(kept) + ellipsis) > width)
        --kept;
    return line.left(kept) + ellipsis;
}

// Fills each line with as many words as fit. A word wider than width is not split and gets a line
// of its own. Repeated spaces survive inside a line because the split keeps empty parts.
void WrapLine(const QString& line, int width, const Measure& measure, QStringList& out) {
    const QStringList words = line.split(QLatin1Char(' '));
    QString current;
    bool hasWord = false;
    for (const QString& word : words) {
        // A flag is needed because the first part may be empty, as with a leading space; testing
        // current for emptiness would lose that space.
        if (!hasWord) {
            current = word;
            hasWord = true;
            continue;
        }
        const QString candidate = current + QLatin1Char(' ') + word;
        if (measure(candidate) <= width) {
            current = candidate;
        } else {
            out << current;
            current = word;
        }
    }
    out << current;
}

} // namespace

QStringList BreakCaption(const QString& caption, bool singleLine, int width, const Measure& measure) {
    QStringList lines;
    for (const QString& line : SplitAtLineBreaks(caption)) {
        if (singleLine)
            lines << WithEllipsis(line, width, measure);
        else
            WrapLine(line, width, measure, lines);
    }
    return lines;
}

// Centring halves the right and bottom edges without adding the left or top, so it expects a
// client rectangle starting at 0, 0. With r.bottom 28 and a text height of 13, a caption without
// picture starts at 7.5, rounded to 8.
FaceLayout LayOutFace(const Rect& client, int textHeight, const QSize& pictureSize, bool pressed) {
    FaceLayout layout;
    const Rect r = client.Inflated(-2, -2);
    layout.clip = r;
    const bool hasPicture = pictureSize.isValid();
    Rect t{r.left, 0, r.right, r.bottom};
    // With a picture the caption sits at the bottom and the picture takes the room above it.
    t.top = hasPicture ? r.bottom - textHeight : RoundHalfEven((r.bottom - textHeight) / 2.0);
    if (hasPicture) {
        const int above = t.top - r.top;
        int x = RoundHalfEven((r.right - pictureSize.width()) / 2.0);
        // A picture too large for its room is pinned to the left or top edge instead of starting
        // outside it.
        if (x <= 0)
            x = r.left;
        int y = RoundHalfEven((above - pictureSize.height()) / 2.0);
        if (y <= 0)
            y = r.top;
        // The shift follows the pinning, so a pinned picture moves too, by the same pixel as the
        // caption. The clip rectangle stays put.
        if (pressed) {
            ++x;
            ++y;
        }
        layout.picture = QPoint(x, y);
    }
    layout.caption = pressed ? t.Offset(1, 1) : t;
    return layout;
}

BorderPixels BorderLines(const Rect& client) {
    const Rect b = client.Inflated(-1, -1);
    BorderPixels pixels;
    // Up the left edge from (left, bottom) to (left, top), then along the top to (right, top): first
    // colour. Down the right edge to (right, bottom), then back along the bottom to (left, bottom):
    // second colour. Each line stops one pixel short of its end point.
    pixels.first[0] = QRect(QPoint(b.left, b.top + 1), QPoint(b.left, b.bottom));
    // QRect built from two points includes both. With b from 1, 1 to 9, 9 this line covers x 1 to
    // 8, leaving the corner 9, 1 to the second colour; the corner 1, 9 belongs to the first. No
    // pixel is covered twice.
    pixels.first[1] = QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.top));
    pixels.second[0] = QRect(QPoint(b.right, b.top), QPoint(b.right, b.bottom - 1));
    pixels.second[1] = QRect(QPoint(b.left + 1, b.bottom), QPoint(b.right, b.bottom));
    return pixels;
}

} // namespace quivctl::mdlHover
