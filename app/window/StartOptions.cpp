/*
 * Answers --help and --version on stdout, and guards the making of the application object. While
 * the callback given to Around runs, HoldMessage receives Qt's messages through a pointer to a
 * list on Around's stack; a fatal one ends the process, the others are replayed afterwards.
 */
#include "window/StartOptions.h"

#include "core/AppInfo.h"
#include "window/ShellTexts.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace tolvam {

std::optional<int> StartOptions::Answer(int argc, char* argv[]) {
    // The first option known here wins: "--version --help" prints only the version. Other
    // arguments are passed over, so they alone give nullopt.
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0 ||
            std::strcmp(argument, "--help-all") == 0) {
            std::fputs(qUtf8Printable(HelpText()), stdout);
            return 0;
        }
        if (std::strcmp(argument, "--version") == 0) {
            std::printf("%s\n", qUtf8Printable(VersionText()));
            return 0;
        }
    }
    return std::nullopt;
}

QString StartOptions::HelpText() {
    return texts::kStartHelp.arg(QString::fromLatin1(kProductName));
}

QString StartOptions::VersionText() {
    return QStringLiteral("tolvam (%1) %2.%3")
        .arg(QString::fromLatin1(kProductName))
        .arg(kVersionMajor)
        .arg(kVersionMinor);
}

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category; // a category's name lives as long as the program
    QString text;
};
// Qt's message handler is a plain function and carries no data of its own, so the list reaches it
// through this pointer. It is set only while Around runs.
QList<HeldMessage>* heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform could not be started: no display, or none that answers.
        std::fprintf(stderr, "tolvam: %s\n", qUtf8Printable(DisplayCheck::NoDisplayText()));
        std::fflush(stderr);
        ::_exit(DisplayCheck::kNoDisplayExit);
    }
    heldMessages->append({type, context.category, text});
}

} // namespace

QString DisplayCheck::NoDisplayText() {
    // An unset DISPLAY and an empty one read the same here: both are told as "not set".
    const QByteArray display = qgetenv("DISPLAY");
    return texts::kNoDisplay.arg(display.isEmpty() ? texts::kDisplayNotSet.Text()
                                                   : QString::fromLocal8Bit(display));
}

void DisplayCheck::Around(const std::function<void()>& make) {
    QList<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler before = qInstallMessageHandler(HoldMessage);
    make();
    // The earlier handler must be back before the pointer is cleared, since HoldMessage appends
    // through it unchecked, and before the replay, which would otherwise come back to HoldMessage.
    qInstallMessageHandler(before);
    heldMessages = nullptr;
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                          message.text);
}

} // namespace tolvam
