#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tolvam::cli {

class SiteSession;

// One command of tolvam-cli ("list", "leave"): its options, its help and its run. The options every
// command that talks to the site shares are here; a command adds its own in its constructor.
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

    // The site signed in with the user's options: nothing when the options or settings are wrong (the
    // message already given, *exitCode the usage code) or the sign-in failed (*exitCode says how).
    std::unique_ptr<SiteSession> SignedInSite(int* exitCode);

    QCommandLineParser parser;
    const QCommandLineOption userOption;
    const QCommandLineOption olderThanOption;
    const QCommandLineOption beforeOption;
    const QCommandLineOption passwordStdinOption;
    const QCommandLineOption formatOption;

private:
    // The threshold text for the date reader: empty for all transactions; nothing when wrong.
    std::optional<QString> Threshold();

    QString name_;
    QString description_;
};

} // namespace tolvam::cli
