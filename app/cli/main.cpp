/*
 * Starts the command line program: sets up the application object and the stop signals, then hands
 * the arguments to the command named by the first one and returns its exit code. Help and version
 * are answered before that lookup, on stdout; a missing or unknown command is told on stderr and
 * ends with kExitUsage.
 */
#include "cli/CliHost.h"
#include "cli/CliTexts.h"
#include "cli/Command.h"
#include "cli/SiteSession.h"
#include "core/AppInfo.h"

#include <QCoreApplication>
#include <cstdio>

using namespace tolvam::cli;

namespace {

void PrintHelp(const std::vector<std::unique_ptr<Command>>& commands) {
    std::printf("%s\n\n%s\n\nCommands:\n", qUtf8Printable(CliTexts::kProgramDescription),
                qUtf8Printable(CliTexts::kUsage));
    for (const auto& command : commands)
        std::printf("  %-8s %s\n", qUtf8Printable(command->Name()), qUtf8Printable(command->Description()));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(tolvam::kProductName));
    // Has to come after the application object, which StopSignals makes the parent of its
    // notifier.
    CliHost::CatchStopSignals();

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const std::vector<std::unique_ptr<Command>> commands = Command::All();
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(CliTexts::kUsage));
        return kExitUsage;
    }
    // Looks at the first argument alone: in "list --help" that is "list", and the option is left
    // to the command, whose Execute gets the whole list with its own name still in front.
    if (arguments.first() == QLatin1String("--help") || arguments.first() == QLatin1String("-h")) {
        PrintHelp(commands);
        return kExitDone;
    }
    if (arguments.first() == QLatin1String("--version")) {
        std::printf("%s\n", qUtf8Printable(CliTexts::kVersion.arg(QString::fromLatin1(tolvam::kProductName))
                                               .arg(tolvam::kVersionMajor)
                                               .arg(tolvam::kVersionMinor)));
        return kExitDone;
    }
    // Gathered while searching, for the message below, which is reached once no command has
    // matched.
    QStringList names;
    for (const auto& command : commands) {
        if (command->Name() == arguments.first())
            return command->Execute(arguments);
        names << command->Name();
    }
    std::fprintf(
        stderr, "tolvam-cli: %s\n",
        qUtf8Printable(CliTexts::kUnknownCommand.arg(arguments.first(), names.join(QStringLiteral(", ")))));
    return kExitUsage;
}
