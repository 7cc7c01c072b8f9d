#include "window/KeyboardAccess.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QShortcut>
#include <QWidget>

namespace tolvam {
namespace {

// The frame lies on the pixels right around the button: one further out and the buttons at the
// window's right and bottom edges (Help, Exit) would lose it there.
constexpr int kFrameDistance = 1;
constexpr quint32 kSystemColourBit = 0x80000000u;

// The button's caption colour (an OLE colour, 00BBGGRR, or a system colour).
QColor TextColour(const QWidget* button) {
    const quint32 ole = button->property("ForeColor").toUInt();
    if (ole & kSystemColourBit)
        return button->palette().color(QPalette::ButtonText);
    return QColor(int(ole & 0xFF), int((ole >> 8) & 0xFF), int((ole >> 16) & 0xFF));
}

QString ButtonName(const QWidget* button) {
    const QString name = button->accessibleName();
    return name.isEmpty() ? button->property("Caption").toString() : name;
}

bool IsClickKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space);
}

} // namespace

// A one-pixel dotted line around a button, in the button's text colour. The widget covers only the
// line (a mask), never the button: a repaint of the button would take away its hover border.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void Surround(QWidget* button) {
        colour_ = TextColour(button);
        if (parentWidget() != button->parentWidget())
            setParent(button->parentWidget());
        const QRect place =
            button->geometry().adjusted(-kFrameDistance, -kFrameDistance, kFrameDistance, kFrameDistance);
        setGeometry(place);
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(1, 1, -1, -1))));
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Every other pixel, as a dotted focus line is drawn, starting at each corner.
        QPainter painter(this);
        const int right = width() - 1, bottom = height() - 1;
        for (int x = 0; x <= right; x += 2) {
            painter.fillRect(x, 0, 1, 1, colour_);
            painter.fillRect(right - x, bottom, 1, 1, colour_);
        }
        for (int y = 0; y <= bottom; y += 2) {
            painter.fillRect(0, bottom - y, 1, 1, colour_);
            painter.fillRect(right, y, 1, 1, colour_);
        }
    }

private:
    QColor colour_;
};

KeyboardAccess::KeyboardAccess(QWidget* window)
    : QObject(window), window_(window), frame_(new FocusFrame(window)) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

// The frame is one of the window's widgets and goes with them.
KeyboardAccess::~KeyboardAccess() = default;

void KeyboardAccess::AddButton(QWidget* button, const QKeySequence& shortcut) {
    buttons_.append(button);
    button->installEventFilter(this);
    if (shortcut.isEmpty())
        return;
    auto* key = new QShortcut(shortcut, window_);
    connect(key, &QShortcut::activated, button, [button] { Click(button); });
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(ButtonName(button), shortcut.toString(QKeySequence::NativeText)));
}

void KeyboardAccess::Click(QWidget* button) {
    // The library's own "press": the Click event, as a mouse click gives it, nothing drawn.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    if (face && face->actionInterface())
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QWidget* KeyboardAccess::Frame() const {
    return frame_;
}

void KeyboardAccess::FollowFocus(QWidget* now) {
    if (!frame_)
        return;
    if (now && buttons_.contains(now) && now->isVisible())
        frame_->Surround(now);
    else
        frame_->hide();
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
    auto* button = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsClickKey(*key))
            break;
        if (!key->isAutoRepeat())
            Click(button);
        return true;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (button->hasFocus())
            FollowFocus(button);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tolvam
