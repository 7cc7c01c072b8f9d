#pragma once

#include "cli/Formats.h"
#include "cli/RunNotice.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tolvam::cli {

class SiteSession;

// One command of tolvam-cli ("list", "leave", "history"): its options, its help and its run. The
// options the commands share are here; a command adds its own in its constructor, and says which
// output formats it has with Formats(). Every command takes --data-dir.
class Command {
public:
    Command(QString name, QString description);
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    const QString& Name() const { return name_; }
    const QString& Description() const { return description_; }
    // Parses the arguments (the command's name first) and runs; returns the exit code.
    int Execute(const QStringList& arguments);

    // The folder --data-dir names, wherever it stands; one given before the command is moved behind
    // the command's name, where the command reads it. An empty text when the option names no folder
    // that exists; nothing without the option.
    static std::optional<QString> TakeLeadingDataDir(QStringList& arguments);

    // Whether the line asks for help: -h, --help or --help-all as an argument of its own, before any
    // "--", wherever it stands; also where it would otherwise be taken as an option's value.
    static bool HelpAsked(const QStringList& arguments);

    // All commands, in the order --help lists them.
    static std::vector<std::unique_ptr<Command>> All();
    // What `tolvam-cli --help` prints, and what `tolvam-cli COMMAND --help` prints for this command.
    static QString ProgramHelp(const std::vector<std::unique_ptr<Command>>& commands);
    QString HelpText() const { return parser.helpText(); }

protected:
    // Runs with parsed options; returns the exit code.
    virtual int Run() = 0;
    // A one-line message on stderr naming the problem; returns the usage exit code.
    static int Usage(const QString& problem);

    // The command's output formats, the first the default: adds --format with its help.
    void Formats(std::vector<Format> allowed);
    // Up to `count` arguments after the command's name, each with its syntax and help for --help.
    void Arguments(const std::vector<std::pair<QString, QString>>& syntaxAndHelp);
    // The arguments given after the command's name, once parsed.
    QStringList GivenArguments() const { return parser.positionalArguments().mid(1); }
    // The format chosen, once parsed.
    Format OutputFormat() const { return format_; }
    // The data folder: --data-dir, or the one the window uses.
    const QString& DataDirectory() const { return dataDirectory_; }
    // A file of the data folder, by its name.
    QString DataFile(const QString& name) const;

    // The site signed in with the user's options: nothing when the options or settings are wrong (the
    // message already given, *exitCode the usage code) or the sign-in failed (*exitCode says how).
    std::unique_ptr<SiteSession> SignedInSite(int* exitCode);

    QCommandLineParser parser;
    const QCommandLineOption userOption;
    const QCommandLineOption olderThanOption;
    const QCommandLineOption beforeOption;
    const QCommandLineOption passwordStdinOption;
    // --notify: a command that takes it adds it to its parser, and fills `runEnd` as its run goes.
    const QCommandLineOption notifyOption;
    RunEnd runEnd;

private:
    // The threshold text for the date reader: empty for all transactions; nothing when wrong.
    std::optional<QString> Threshold();
    // Reads --format and --data-dir; false after the usage message.
    bool ReadSharedOptions();
    QFileInfo ReportFile() const;
    // Whether --notify was given.
    bool Notifies() const;
    // With --notify: the desktop notification of how the run ended, or one line on stderr why none.
    void NotifyEnd(int exitCode);

    QString name_;
    QString description_;
    const QCommandLineOption dataDirOption_;
    std::optional<QCommandLineOption> formatOption_;
    std::vector<Format> formats_;
    Format format_ = Format::Text;
    int arguments_ = 0;
    QString dataDirectory_;
    // The error report's time as the run started (invalid: none): the notification names the report
    // when this run wrote it.
    QDateTime reportBefore_;
};

} // namespace tolvam::cli
