#pragma once

#include "OleColor.h"
#include "mdlHover.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <vector>

namespace quivctl {

class PropertyBag;

// The flat push button: background, optional picture and caption, no border at rest; a raised border
// while the pointer is over it, a sunken one with the face shifted a pixel while the left button is held.
//
// Qt paints only inside paint events, while the button's looks are drawn at the moment something
// happens (a press, a click, the pointer arriving). Those drawings are queued in order and carried out
// by the next paint event; a paint event with nothing queued is a plain repaint, which draws nothing
// while the button is held and otherwise leaves the button flat. The widget paints opaquely, so what it
// does not draw stays on screen, as the looks require.
class HoverControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(QImage Image READ Image WRITE SetImage)
    Q_PROPERTY(bool SingleLine READ SingleLine WRITE SetSingleLine)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit HoverControl(QWidget* parent = nullptr);
    ~HoverControl() override;

    OleColor BackColor() const { return backColor_; }
    void SetBackColor(OleColor New_BackColor);
    OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(OleColor New_ForeColor);
    // The button's own enabled state, whatever its window's.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool New_Enabled);
    QFont Font() const { return font(); }
    void SetFont(const QFont& New_Font);
    // Repaints at once; draws nothing while the button is held.
    void Refresh();
    QImage Image() const { return image_; }
    void SetImage(const QImage& New_Image);
    bool SingleLine() const { return singleLine_; }
    void SetSingleLine(bool New_SingleLine);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& New_Caption);
    // Shows the About box, owned by this button, until it is closed.
    void About();

    // A new instance placed on a window.
    void InitProperties();
    // Loading from and storing to the holding window's layout; loading neither notifies nor repaints.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The description a property browser shows for a member, empty for members without one.
    static QString MemberDescription(const QString& member);
    static int LiveInstances();

signals:
    // Tells the holding window that a property changed, so that its stored layout is written again.
    void PropertyChanged(const QString& name);

    // The events passed on. Arguments are references, as listeners may expect; changes are ignored.
    void Click();
    void DblClick();
    void KeyDown(short& KeyCode, short& Shift);
    void KeyPress(short& KeyAscii);
    void KeyUp(short& KeyCode, short& Shift);
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void MouseUp(short& Button, short& Shift, float& X, float& Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The window losing the activation or the button being hidden takes the pointer away as well.
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Gaining or losing the focus changes nothing on screen (no focus mark is drawn).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    // One drawing waiting for the next paint event.
    struct Drawing {
        enum Kind { Face, Border } kind;
        bool shifted = false; // face: picture and caption one pixel right and down
        QColor first, second; // border: left and top, right and bottom
    };

    void PropertySet(const char* name);
    void PaintFace(QPainter& painter, bool shifted);
    void PaintBorder(QPainter& painter, const QColor& first, const QColor& second);
    void DrawBorder(const QColor& first, const QColor& second);
    void ShowPressed(short button);
    void EndPressed();
    void TrackHover(const QMouseEvent& event);
    void ReleaseHover();
    void QueueDrawing(const Drawing& drawing);
    void TakeSystemColors();
    QFont HoldingWindowFont() const;

    OleColor backColor_ = SystemOleColor(kColorButtonFace);
    OleColor foreColor_ = SystemOleColor(kColorButtonText);
    QImage image_;
    bool singleLine_ = true;
    QString caption_;

    QColor highlight_;
    QColor shadow_;
    mdlHover::Rect client_;
    bool pressed_ = false;
    // Stands in for holding the mouse capture: the button is hovered while this is set.
    bool holdsCapture_ = false;
    // A left press began on the button and no double-click followed: its release may complete a click.
    bool clickArmed_ = false;
    // The pointer was taken from the button (it left, the window lost the activation, the button was
    // hidden) since this was last cleared: a Click handler that opened a dialog gets no raised border.
    bool pointerTaken_ = false;
    bool everPainted_ = false;
    std::vector<Drawing> queued_;
};

} // namespace quivctl
