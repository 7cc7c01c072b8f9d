/*
 * Drives the test display by running one xdotool process per action and waiting for it to end, so
 * calls take effect in the order they are made. Run carries every command and keeps the text of
 * the latest failure in problem_, which a later success does not clear. Window ids pass through as
 * the strings xdotool printed, from the searches to the pointer and key calls. Type and Key set
 * the focus first, while the pointer calls and KeyToFocused leave it as it is.
 */
#include "Xdo.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace {

constexpr int kCommandTimeLimitMs = 10000;
// At 15 ms a character, a text of some 660 characters would use up the 10000 ms limit.
constexpr int kTypingDelayMs = 15;

// xdotool searches names by regular expression: without the anchors, "Login" would also find
// "Login Failed".
QString ExactTitle(const QString& title) {
    return QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
}

} // namespace

bool Xdo::Run(const QStringList& arguments, int timeLimitMs, QString* output) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(timeLimitMs)) {
        xdotool.kill();
        xdotool.waitForFinished();
        problem_ = QStringLiteral("xdotool %1: no answer in %2 ms")
                       .arg(arguments.join(QLatin1Char(' ')))
                       .arg(timeLimitMs);
        return false;
    }
    // Filled before the exit code is checked, so a failed command replaces the caller's string
    // too; a timeout leaves it untouched.
    if (output)
        *output = QString::fromLocal8Bit(xdotool.readAllStandardOutput());
    if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) {
        problem_ = QStringLiteral("xdotool %1: %2")
                       .arg(arguments.join(QLatin1Char(' ')),
                            QString::fromLocal8Bit(xdotool.readAllStandardError()));
        return false;
    }
    return true;
}

QString Xdo::WaitForWindow(const QString& title, int timeLimitMs) {
    QString found;
    // A window that closes while xdotool looks at it (the box before the awaited one) fails the search
    // with BadWindow: it is looked for again, within the same time limit.
    const QDeadlineTimer limit(timeLimitMs);
    // Each retry gets only the time still left, and problem_ is read only after a failure, so it
    // describes this search.
    while (!Run({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), ExactTitle(title)},
                int(limit.remainingTime()), &found))
        if (limit.hasExpired() || !problem_.contains(QLatin1String("BadWindow")))
            return QString();
    // A window that has just been mapped may not take input yet.
    QThread::msleep(300);
    // Of several matches the first id is taken; no output gives an empty string.
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
}

bool Xdo::Showing(const QString& title) {
    return !Windows(title).isEmpty();
}

QStringList Xdo::Windows(const QString& title) {
    QString found;
    // Without --sync, search answers at once; it fails when nothing matches.
    Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
         ExactTitle(title)},
        kCommandTimeLimitMs, &found);
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool Xdo::Click(const QString& window, int x, int y) {
    // --sync waits for the pointer to move, so a click where it already stands can run into the
    // time limit.
    return Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), window,
                QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")},
               kCommandTimeLimitMs);
}

bool Xdo::RightClick(const QString& window, int x, int y) {
    return Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), window,
                QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("3")},
               kCommandTimeLimitMs);
}

bool Xdo::MoveTo(const QString& window, int x, int y) {
    return Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), window,
                QString::number(x), QString::number(y)},
               kCommandTimeLimitMs);
}

// Keys can thus reach an open popup menu.
bool Xdo::KeyToFocused(const QString& key) {
    return Run({QStringLiteral("key"), key}, kCommandTimeLimitMs);
}

bool Xdo::Focus(const QString& window) {
    // There is no window manager on the test display: the focus is set directly.
    if (!Run({QStringLiteral("windowfocus"), window}, kCommandTimeLimitMs))
        return false;
    QThread::msleep(100);
    return true;
}

bool Xdo::Type(const QString& window, const QString& text) {
    // If focusing fails, nothing is typed, so the text cannot land in another window.
    return Focus(window) &&
           Run({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(kTypingDelayMs), text},
               kCommandTimeLimitMs);
}

bool Xdo::Key(const QString& window, const QString& key) {
    return Focus(window) && Run({QStringLiteral("key"), key}, kCommandTimeLimitMs);
}
