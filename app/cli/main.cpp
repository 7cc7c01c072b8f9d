/*
 * Starts tolvam-cli: it prepares the application, the stop signals and the language, then hands
 * the line to the command named by its first argument. Without a matching command it prints the
 * version, the help or an error that lists the known names. The command's result, or the code
 * chosen here, becomes the exit code.
 */
#include "cli/CliHost.h"
#include "cli/CliTexts.h"
#include "cli/Command.h"
#include "cli/SiteSession.h"
#include "core/AppInfo.h"
#include "core/Language.h"
#include "core/SessionBus.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <cstdio>

using namespace tolvam::cli;

int main(int argc, char* argv[]) {
    tolvam::NeverLaunchASessionBus();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(tolvam::kProductName));
    // Comes after the application object, which owns the notifier that watches for stop signals.
    CliHost::CatchStopSignals();

    QStringList arguments = QCoreApplication::arguments().mid(1);
    // The language is the data folder's: the one --data-dir names (no other is read or created; one
    // that is not there, none), else the window's.
    const std::optional<QString> dataDirectory = Command::TakeLeadingDataDir(arguments);
    // Stays empty when --data-dir names a folder that is not there; Choose then gets no stored
    // language, just the system locale.
    QString language;
    if (!dataDirectory)
        language = tolvam::Settings::LanguageIn(tolvam::DefaultDataDirectory());
    else if (!dataDirectory->isEmpty())
        language = tolvam::Settings::LanguageIn(*dataDirectory);
    // Installed before the usage, help and error texts below are printed.
    tolvam::Language::Install(tolvam::Language::Choose(language, QLocale::system()));

    const std::vector<std::unique_ptr<Command>> commands = Command::All();
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(CliTexts::kUsage));
        return kExitUsage;
    }
    // "--version --help" passes this by and gets the program's help further down.
    if (arguments.first() == QLatin1String("--version") && !Command::HelpAsked(arguments)) {
        std::printf("%s\n", qUtf8Printable(CliTexts::kVersion.arg(QString::fromLatin1(tolvam::kProductName))
                                               .arg(tolvam::kVersionMajor)
                                               .arg(tolvam::kVersionMinor)));
        return kExitDone;
    }
    // Collected while searching, so after a search without a match it holds the full list of
    // commands for the error message.
    QStringList names;
    for (const auto& command : commands) {
        if (command->Name() == arguments.first())
            return command->Execute(arguments);
        names << command->Name();
    }
    // A help option anywhere on a line without a command asks for the program's help.
    if (Command::HelpAsked(arguments)) {
        std::fputs(qUtf8Printable(Command::ProgramHelp(commands)), stdout);
        return kExitDone;
    }
    std::fprintf(
        stderr, "tolvam-cli: %s\n",
        qUtf8Printable(CliTexts::kUnknownCommand.arg(arguments.first(), names.join(QStringLiteral(", ")))));
    return kExitUsage;
}
