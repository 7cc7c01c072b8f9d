#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace tolvam {

class FocusFrame;

// Keyboard access around the flat buttons of one window. The buttons themselves neither show the
// keyboard focus nor act on keys, so the window does both: Enter or Space on the focused flat button
// clicks it, a shortcut clicks its button from anywhere in the window (the button's tooltip names
// it), and a dotted frame in the button's text colour is drawn just outside the focused button.
class KeyboardAccess : public QObject {
    Q_OBJECT

public:
    explicit KeyboardAccess(QWidget* window);
    ~KeyboardAccess() override;

    // Takes a flat button of the window into the keyboard's reach; with a shortcut, the button's
    // tooltip becomes its name and the shortcut: "Login (Alt+L)".
    void AddButton(QWidget* button, const QKeySequence& shortcut = QKeySequence());

    // Clicks a flat button as the mouse does (its Click event); a disabled button does nothing.
    static void Click(QWidget* button);

    // The frame around the focused flat button, hidden while none has the focus.
    QWidget* Frame() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowFocus(QWidget* now);

    QWidget* window_;
    QList<QPointer<QWidget>> buttons_;
    QPointer<FocusFrame> frame_; // a widget of the window: it may go first
};

} // namespace tolvam
