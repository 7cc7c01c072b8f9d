#pragma once

#include <QString>
#include <QStringList>

// Real pointer and keyboard input for a program on the X display, through xdotool (XTEST), the way
// a user's hand reaches it. Every call has a time limit: a window that never shows or a stuck modal
// box fails the test instead of hanging it.
class Xdo {
public:
    // The visible top-level window whose title is exactly this, waiting up to the time limit;
    // empty when none showed.
    QString WaitForWindow(const QString& title, int timeLimitMs = 20000);
    // Whether such a window is showing now.
    bool Showing(const QString& title);
    // Every such window showing now (a dialog may have its main window's title).
    QStringList Windows(const QString& title);

    // A left click at a point of the window (pixels from its top-left corner).
    bool Click(const QString& window, int x, int y);
    // Keyboard focus to the window, then the text typed key by key.
    bool Type(const QString& window, const QString& text);
    // Keyboard focus to the window, then one key ("Tab", "Return", ...).
    bool Key(const QString& window, const QString& key);
    // A right click at a point of the window.
    bool RightClick(const QString& window, int x, int y);
    // The pointer to a point of the window, without a click (a tooltip shows there).
    bool MoveTo(const QString& window, int x, int y);
    // One key to whatever has the keyboard now (an open menu, which focusing a window would close).
    bool KeyToFocused(const QString& key);

    // What went wrong last, for a failed test's message.
    QString Problem() const { return problem_; }

private:
    bool Run(const QStringList& arguments, int timeLimitMs, QString* output = nullptr);
    bool Focus(const QString& window);

    QString problem_;
};
