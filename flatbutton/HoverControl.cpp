/*
 * Turns mouse, key and window events into the button's signals and its flat, raised or sunken
 * look. Event handlers update a few flags and queue faces and borders; paintEvent later empties
 * that queue onto the screen. The held flag decides whether Refresh may queue a flat face, so it
 * has to be changed before Refresh is called. Signal handlers may destroy the button, so code that
 * goes on after a mouse or key signal checks a QPointer first. Property setters store the value,
 * announce it and repaint, while loading from a bag only stores.
 */
#include "HoverControl.h"

#include "HoverAccessible.h"
#include "InputCodes.h"
#include "Texts.h"
#include "frmAbout.h"
#include "quivctl/Component.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <atomic>

namespace quivctl {
namespace {

std::atomic<int> liveInstances{0};

QString Key(const char* key) {
    return QString::fromLatin1(key);
}

QVariant ColorVariant(OleColor color) {
    return QVariant::fromValue<quint32>(color);
}

// Accepts a font object or the text form that QFont::fromString reads; any other type, or text
// that does not parse, gives the fallback.
QFont FontFromVariant(const QVariant& value, const QFont& fallback) {
    if (value.metaType().id() == QMetaType::QFont)
        return value.value<QFont>();
    if (value.metaType().id() == QMetaType::QString) {
        QFont font;
        if (font.fromString(value.toString()))
            return font;
    }
    return fallback;
}

QImage ImageFromVariant(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QImage:
        return value.value<QImage>();
    case QMetaType::QPixmap:
        return value.value<QPixmap>().toImage();
    // Encoded picture bytes: Qt detects the format from the data. Bytes it can't decode give a
    // null image, which PaintFace treats as no picture, just like the default case.
    case QMetaType::QByteArray:
        return QImage::fromData(value.toByteArray());
    default:
        return {};
    }
}

} // namespace

HoverControl::HoverControl(QWidget* parent) : QWidget(parent), caption_(Key(texts::kDefaultCaption)) {
    ++liveInstances;
    InstallAccessibleFactory();
    // What a paint event does not draw must stay on screen (see the class comment).
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a mouse button is down, and TrackHover would
    // never see the pointer arrive.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    client_ = {0, 0, width(), height()};
    TakeSystemColors();
}

HoverControl::~HoverControl() {
    --liveInstances;
}

int HoverControl::LiveInstances() {
    return liveInstances;
}

QString HoverControl::MemberDescription(const QString& member) {
    for (const auto& entry : texts::kMemberDescriptions)
        if (member == QLatin1String(entry.member))
            return QString::fromLatin1(entry.text);
    return {};
}

// --- Properties -------------------------------------------------------------------------------------

void HoverControl::PropertySet(const char* name) {
    // The setters store the new value before calling this, so a listener that reads the property
    // back gets the new one. The signal goes out before the repaint.
    emit PropertyChanged(Key(name));
    Refresh();
}

void HoverControl::SetBackColor(OleColor New_BackColor) {
    backColor_ = New_BackColor;
    PropertySet(texts::kKeyBackColor);
}

void HoverControl::SetForeColor(OleColor New_ForeColor) {
    foreColor_ = New_ForeColor;
    PropertySet(texts::kKeyForeColor);
}

void HoverControl::SetEnabled(bool New_Enabled) {
    setEnabled(New_Enabled);
    if (!New_Enabled) {
        // A disabled button never stays hovered or held.
        pressed_ = false;
        holdsCapture_ = false;
        clickArmed_ = false;
    }
    // The held flag is already cleared, so the Refresh inside queues a flat face even if the
    // button was disabled in the middle of a press.
    PropertySet(texts::kKeyEnabled);
}

void HoverControl::SetFont(const QFont& New_Font) {
    setFont(New_Font);
    PropertySet(texts::kKeyFont);
}

void HoverControl::SetImage(const QImage& New_Image) {
    image_ = New_Image;
    PropertySet(texts::kKeyImage);
}

void HoverControl::SetSingleLine(bool New_SingleLine) {
    singleLine_ = New_SingleLine;
    PropertySet(texts::kKeySingleLine);
}

void HoverControl::SetCaption(const QString& New_Caption) {
    caption_ = New_Caption;
    // The caption is the button's accessible name: screen readers learn of the change.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    PropertySet(texts::kKeyCaption);
}

void HoverControl::Refresh() {
    // While the button is held no face is queued, so the repaint finds an empty queue and
    // paintEvent leaves the sunken look alone. Otherwise the queued face also discards any border
    // still waiting.
    if (!pressed_)
        QueueDrawing({Drawing::Face, false, {}, {}});
    repaint();
}

void HoverControl::About() {
    frmAbout about(this);
    // exec runs its own event loop and returns when the dialog closes, so the button goes on
    // receiving events meanwhile.
    about.exec();
}

// --- Stored properties ------------------------------------------------------------------------------

QFont HoverControl::HoldingWindowFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void HoverControl::InitProperties() {
    // Assigns directly instead of through the setters, so no PropertyChanged is sent. The colours
    // keep their member defaults.
    setFont(HoldingWindowFont());
    image_ = QImage();
    singleLine_ = true;
    caption_ = Key(texts::kDefaultCaption);
}

void HoverControl::ReadProperties(const PropertyBag& bag) {
    using namespace texts;
    // Each default here equals the one WriteProperties passes for the same key. Change them in
    // pairs, or a value left out as a default on saving would load as something else.
    backColor_ =
        bag.ReadProperty(Key(kKeyBackColor), ColorVariant(SystemOleColor(kColorButtonFace))).toUInt();
    foreColor_ =
        bag.ReadProperty(Key(kKeyForeColor), ColorVariant(SystemOleColor(kColorButtonText))).toUInt();
    setEnabled(bag.ReadProperty(Key(kKeyEnabled), true).toBool());
    const QFont holdingFont = HoldingWindowFont();
    setFont(FontFromVariant(bag.ReadProperty(Key(kKeyFont), holdingFont), holdingFont));
    image_ = ImageFromVariant(bag.ReadProperty(Key(kKeyImage), QVariant()));
    singleLine_ = bag.ReadProperty(Key(kKeySingleLine), true).toBool();
    caption_ = bag.ReadProperty(Key(kKeyCaption), Key(kDefaultCaption)).toString();
}

void HoverControl::WriteProperties(PropertyBag& bag) const {
    using namespace texts;
    bag.WriteProperty(Key(kKeyBackColor), ColorVariant(backColor_),
                      ColorVariant(SystemOleColor(kColorButtonFace)));
    bag.WriteProperty(Key(kKeyForeColor), ColorVariant(foreColor_),
                      ColorVariant(SystemOleColor(kColorButtonText)));
    // Enabled() reads the button's own flag, so a button that is grey only because its window is
    // disabled is still stored as enabled.
    bag.WriteProperty(Key(kKeyEnabled), Enabled(), true);
    bag.WriteProperty(Key(kKeyFont), font(), HoldingWindowFont());
    // A null image is written as an empty variant, which equals the default and reads back as no
    // picture.
    bag.WriteProperty(Key(kKeyImage), image_.isNull() ? QVariant() : QVariant(image_), QVariant());
    bag.WriteProperty(Key(kKeySingleLine), singleLine_, true);
    bag.WriteProperty(Key(kKeyCaption), caption_, Key(kDefaultCaption));
}

// --- Painting ---------------------------------------------------------------------------------------

void HoverControl::QueueDrawing(const Drawing& drawing) {
    // A face covers everything drawn before it.
    if (drawing.kind == Drawing::Face)
        queued_.clear();
    // Borders pile up in order until the next face. A hover border followed by a press leaves just
    // the shifted face and the sunken border.
    queued_.push_back(drawing);
}

void HoverControl::paintEvent(QPaintEvent*) {
    std::vector<Drawing> drawings;
    // Takes the whole queue and leaves it empty, so each drawing is carried out once and anything
    // queued later waits for the next paint event.
    drawings.swap(queued_);
    if (drawings.empty()) {
        // A plain repaint (uncovered, invalidated): nothing while held, else the flat face.
        if (pressed_)
            return;
        drawings.push_back({Drawing::Face, false, {}, {}});
    } else if (!everPainted_ && drawings.front().kind != Drawing::Face) {
        // A border covers only the edges. If it comes first on a widget never painted before, a
        // face must go under it, or the rest of the opaque widget would show undefined content.
        drawings.insert(drawings.begin(), {Drawing::Face, pressed_, {}, {}});
    }
    everPainted_ = true;
    QPainter painter(this);
    for (const Drawing& drawing : drawings) {
        if (drawing.kind == Drawing::Face)
            PaintFace(painter, drawing.shifted);
        else
            PaintBorder(painter, drawing.first, drawing.second);
    }
}

void HoverControl::PaintFace(QPainter& painter, bool shifted) {
    painter.setClipping(false);
    // Fills the full widget, edges included, which is how a face wipes out a raised or sunken
    // border.
    painter.fillRect(rect(), ResolveOleColor(backColor_, palette()));

    const mdlHover::Rect r = client_.Inflated(-2, -2);
    // Keeps the picture and caption inside the inset rectangle, whose width is also the one the
    // caption is broken to.
    painter.setClipRect(r.ToQRect());
    const QColor textColor = ResolveOleColor(foreColor_, palette());
    // The font must be selected before the metrics are taken, or lines would be broken and centred
    // by the widths of another font.
    mdlHover::SelectCaptionFont(painter, font(), &textColor);
    const QFontMetrics metrics = painter.fontMetrics();
    const QStringList lines =
        mdlHover::BreakCaption(caption_, singleLine_, r.Width(),
                               [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    const int lineHeight = metrics.height();
    const mdlHover::FaceLayout layout =
        mdlHover::LayOutFace(client_, static_cast<int>(lines.size()) * lineHeight,
                             image_.isNull() ? QSize() : image_.size(), shifted);

    if (!image_.isNull())
        painter.drawImage(layout.picture, image_);
    const mdlHover::Rect& t = layout.caption;
    int top = t.top;
    for (const QString& line : lines) {
        // Centres each line on its own: a 50-pixel line in an 80-pixel caption box starts 15
        // pixels in. A line wider than the box gets a negative offset and overhangs both sides
        // until the clip cuts it.
        const int x = t.left + (t.Width() - metrics.horizontalAdvance(line)) / 2;
        // drawText places the baseline, not the top of the line, hence the ascent.
        painter.drawText(x, top + metrics.ascent(), line);
        top += lineHeight;
    }
    painter.setClipping(false);
}

void HoverControl::PaintBorder(QPainter& painter, const QColor& first, const QColor& second) {
    painter.setClipping(false);
    const mdlHover::BorderPixels pixels = mdlHover::BorderLines(client_);
    for (const QRect& line : pixels.first)
        painter.fillRect(line, first);
    for (const QRect& line : pixels.second)
        painter.fillRect(line, second);
}

void HoverControl::DrawBorder(const QColor& first, const QColor& second) {
    // Highlight first and shadow second looks raised; the reverse looks sunken. No face is queued,
    // so the border goes over what is already on screen.
    QueueDrawing({Drawing::Border, false, first, second});
    update();
}

void HoverControl::TakeSystemColors() {
    // Refreshed only by the constructor and resizeEvent. The press and click borders use these
    // stored colours, while TrackHover looks them up again.
    highlight_ = SystemColor(kColorButtonHighlight, palette());
    shadow_ = SystemColor(kColorButtonShadow, palette());
}

void HoverControl::resizeEvent(QResizeEvent*) {
    TakeSystemColors();
    client_ = {0, 0, width(), height()};
}

// --- Pressing, clicking, hovering -------------------------------------------------------------------

void HoverControl::ShowPressed(short button) {
    if (button != input::kLeftButton)
        return;
    pressed_ = true;
    // The face goes first because queueing it clears the queue; a border queued before it would be
    // lost.
    QueueDrawing({Drawing::Face, true, {}, {}});
    DrawBorder(shadow_, highlight_);
}

void HoverControl::EndPressed() {
    pressed_ = false;
    Refresh();
}

void HoverControl::ReleaseHover() {
    pointerTaken_ = true;
    // Wipes the raised border, but draws nothing if the left button is still held.
    Refresh();
    holdsCapture_ = false;
}

void HoverControl::TrackHover(const QMouseEvent& event) {
    // A drag that began with a left press keeps the pressed look.
    if (input::ButtonMask(event.buttons()) == input::kLeftButton)
        return;
    // The first move over the button draws the raised border and returns. Later moves only check
    // whether the pointer is still over it, so the border isn't queued again on every move.
    if (!holdsCapture_) {
        holdsCapture_ = true;
        DrawBorder(SystemColor(kColorButtonHighlight, palette()), SystemColor(kColorButtonShadow, palette()));
        return;
    }
    const QPoint point(mdlHover::RoundHalfEven(event.position().x()),
                       mdlHover::RoundHalfEven(event.position().y()));
    // The window under the pointer decides, so a window over the button counts as outside.
    if (QApplication::widgetAt(mapToGlobal(point)) != this)
        ReleaseHover();
}

void HoverControl::mousePressEvent(QMouseEvent* event) {
    // Copied into locals because the signals take non-const references; whatever a handler writes
    // there goes no further.
    short button = input::ButtonMask(event->button());
    short shift = input::ShiftMask(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    // The press routes the mouse to the button until the release.
    holdsCapture_ = true;
    // Pressing another button disarms a waiting click: left down, right down, left up gives no
    // Click.
    clickArmed_ = event->button() == Qt::LeftButton;
    ShowPressed(button);
    emit MouseDown(button, shift, x, y);
}

void HoverControl::mouseMoveEvent(QMouseEvent* event) {
    // A move reports all the buttons held, whereas a press or release reports the one that
    // changed.
    short button = input::ButtonMask(event->buttons());
    short shift = input::ShiftMask(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    QPointer<HoverControl> self(this);
    emit MouseMove(button, shift, x, y);
    if (self)
        TrackHover(*event);
}

void HoverControl::mouseReleaseEvent(QMouseEvent* event) {
    short button = input::ButtonMask(event->button());
    short shift = input::ShiftMask(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    const bool leftRelease = event->button() == Qt::LeftButton;
    // Decided before MouseUp is sent, so its handler can't change the outcome. On a button 100
    // pixels wide, a press at x 10 released at x 120 gives MouseUp but no Click.
    const bool clicked = leftRelease && clickArmed_ && rect().contains(event->position().toPoint());
    if (leftRelease)
        clickArmed_ = false;
    QPointer<HoverControl> self(this);
    emit MouseUp(button, shift, x, y);
    if (!self)
        return;
    // The flat face is drawn before Click is sent, so the button doesn't look held while a handler
    // runs, even one that opens a dialog.
    EndPressed();
    holdsCapture_ = false;
    if (!clicked)
        return;
    // Cleared just before the signal, so that only a loss of the pointer during the handler
    // counts.
    pointerTaken_ = false;
    emit Click();
    // The pointer is over the button: it shows raised, unless the handler took the pointer away (a
    // dialog it opened); a border drawn then would stay, as nothing would take it away again.
    if (self && !pointerTaken_)
        DrawBorder(highlight_, shadow_);
}

void HoverControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Double-clicks of other buttons count as ordinary presses and send MouseDown.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    holdsCapture_ = true;
    clickArmed_ = false; // the second release completes no click
    QPointer<HoverControl> self(this);
    // Replaces MouseDown for the second left press. The sunken look follows only after the handler
    // returns, if the button still exists.
    emit DblClick();
    if (self)
        ShowPressed(input::kLeftButton);
}

void HoverControl::leaveEvent(QEvent*) {
    // Also after a click, whose raised border no longer holds the pointer: it must not stay behind.
    ReleaseHover();
}

bool HoverControl::event(QEvent* event) {
    // Passed on from the holding window to each of its widgets.
    if (event->type() == QEvent::WindowDeactivate && !pressed_)
        ReleaseHover();
    return QWidget::event(event);
}

void HoverControl::hideEvent(QHideEvent*) {
    pointerTaken_ = true;
    // No Refresh is needed, as nothing is on screen and showing the button again brings its own
    // paint event.
    holdsCapture_ = false;
}

void HoverControl::keyPressEvent(QKeyEvent* event) {
    short keyCode = input::KeyCode(event->key());
    short shift = input::ShiftMask(event->modifiers());
    QPointer<HoverControl> self(this);
    emit KeyDown(keyCode, shift);
    short keyAscii = input::KeyAscii(event->text());
    // KeyDown is sent for every key, with code 0 if it has none in the table. KeyPress follows
    // only when the key typed a single character that could be encoded, as -1 marks the others.
    if (self && keyAscii >= 0)
        emit KeyPress(keyAscii);
    // The keyboard neither presses nor clicks the button; the holding window may still act on the key.
    event->ignore();
}

void HoverControl::keyReleaseEvent(QKeyEvent* event) {
    short keyCode = input::KeyCode(event->key());
    short shift = input::ShiftMask(event->modifiers());
    emit KeyUp(keyCode, shift);
    event->ignore();
}

} // namespace quivctl
