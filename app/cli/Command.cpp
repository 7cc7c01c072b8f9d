#include "cli/Command.h"

#include "cli/CliTexts.h"
#include "cli/DesktopNotification.h"
#include "cli/History.h"
#include "cli/Leave.h"
#include "cli/List.h"
#include "cli/Never.h"
#include "cli/NotifyTexts.h"
#include "cli/SiteSession.h"
#include "core/BackgroundWrites.h"
#include "core/ErrorReport.h"
#include "core/Settings.h"
#include "retrieval/DatePresets.h"
#include "retrieval/DateReader.h"
#include "signin/KeyringPasswordStore.h"
#include "signin/PasswordKeeper.h"
#include "submission/RandomPick.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace tolvam::cli {

using namespace CliTexts;

namespace {

UiText RefusalText(PasswordKeeper::Refusal refusal) {
    switch (refusal) {
    case PasswordKeeper::Refusal::Locked:
        return kKeyringLocked;
    case PasswordKeeper::Refusal::Silent:
        return kKeyringSilent;
    case PasswordKeeper::Refusal::NoKeyring:
    case PasswordKeeper::Refusal::None:
        break;
    }
    return kNoKeyring;
}

} // namespace

Command::Command(QString name, QString description)
    : userOption(QStringList{QStringLiteral("u"), QStringLiteral("user")}, kUserHelp, kIdValue),
      olderThanOption(QStringLiteral("older-than"), kOlderThanHelp, kDaysValue),
      beforeOption(QStringLiteral("before"), kBeforeHelp, kDateValue),
      passwordStdinOption(QStringLiteral("password-stdin"), kPasswordStdinHelp),
      notifyOption(QStringLiteral("notify"), NotifyTexts::kNotifyHelp), name_(std::move(name)),
      description_(std::move(description)),
      dataDirOption_(QStringLiteral("data-dir"), kDataDirHelp, kFolderValue) {
    parser.setApplicationDescription(description_ + QStringLiteral("\n\n") + kExitCodes);
    parser.addHelpOption();
    parser.addPositionalArgument(name_, description_);
    parser.addOption(dataDirOption_);
}

// Called from a command's constructor, before parsing, with at least one format, as front() needs
// one. A command that never calls it has no --format, and OutputFormat() stays Text.
void Command::Formats(std::vector<Format> allowed) {
    formats_ = std::move(allowed);
    format_ = formats_.front();
    formatOption_.emplace(QStringLiteral("format"),
                          kFormatHelp.arg(FormatNames(formats_), FormatNames({formats_.front()})),
                          kFormatValue);
    parser.addOption(*formatOption_);
}

void Command::Arguments(const std::vector<std::pair<QString, QString>>& syntaxAndHelp) {
    for (const auto& [syntax, help] : syntaxAndHelp)
        parser.addPositionalArgument(syntax, help);
    arguments_ = static_cast<int>(syntaxAndHelp.size());
}

bool Command::ReadSharedOptions() {
    // ParseFormat() writes format_ only on success, so without --format the default set by
    // Formats() remains.
    if (formatOption_ && parser.isSet(*formatOption_) &&
        !ParseFormat(parser.value(*formatOption_), formats_, format_)) {
        Usage(kBadFormat.arg(FormatNames(formats_)));
        return false;
    }
    if (!parser.isSet(dataDirOption_)) {
        dataDirectory_ = DefaultDataDirectory();
        return true;
    }
    // A folder that is not there is a mistake, not a wish for a fresh one with the default settings.
    const QFileInfo folder(parser.value(dataDirOption_));
    if (parser.value(dataDirOption_).isEmpty() || !folder.isDir()) {
        Usage(kBadDataDir.arg(parser.value(dataDirOption_)));
        return false;
    }
    // Made absolute so that the path keeps its meaning whatever the working directory is later.
    dataDirectory_ = folder.absoluteFilePath();
    return true;
}

std::optional<QString> Command::TakeLeadingDataDir(QStringList& arguments) {
    const QString option = QStringLiteral("--data-dir");
    const QString withValue = option + QLatin1Char('=');
    // Before the command: "--data-dir DIR" or "--data-dir=DIR" goes behind the command's name.
    if (!arguments.isEmpty() && (arguments.first() == option || arguments.first().startsWith(withValue))) {
        const int taken = arguments.first() == option ? 2 : 1;
        if (arguments.size() > taken) {
            const QStringList leading = arguments.mid(0, taken);
            arguments = arguments.mid(taken);
            for (int i = 0; i < leading.size(); ++i)
                arguments.insert(1 + i, leading.at(i));
        }
    }
    for (int i = 0; i < arguments.size(); ++i) {
        QString value;
        if (arguments.at(i) == option && i + 1 < arguments.size())
            value = arguments.at(i + 1);
        else if (arguments.at(i).startsWith(withValue))
            value = arguments.at(i).mid(withValue.size());
        else
            continue;
        const QFileInfo folder(value);
        return !value.isEmpty() && folder.isDir() ? folder.absoluteFilePath() : QString();
    }
    return std::nullopt;
}

bool Command::HelpAsked(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help") ||
            argument == QLatin1String("--help-all"))
            return true;
    }
    return false;
}

std::vector<std::unique_ptr<Command>> Command::All() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<List>());
    commands.push_back(std::make_unique<Leave>());
    commands.push_back(std::make_unique<History>());
    commands.push_back(std::make_unique<Never>());
    return commands;
}

QString Command::ProgramHelp(const std::vector<std::unique_ptr<Command>>& commands) {
    QString help = kProgramDescription + QStringLiteral("\n\n") + kUsage + QStringLiteral("\n\n") +
                   kCommands + QLatin1Char('\n');
    for (const auto& command : commands)
        help += QStringLiteral("  %1 %2\n").arg(command->Name(), -8).arg(command->Description());
    return help + QLatin1Char('\n') + kExitCodes + QLatin1Char('\n');
}

int Command::Usage(const QString& problem) {
    std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(problem));
    return kExitUsage;
}

int Command::Execute(const QStringList& arguments) {
    // The program's name stands first for the parser; the command's name is the one positional. A
    // help option wins over everything else on the line, a wrong option included: it runs nothing.
    // The parser would take "--comment --help" for a comment: that too is a wish for help, never a
    // comment to post.
    const bool parsed = parser.parse(QStringList{QStringLiteral("tolvam-cli")} + arguments);
    if (HelpAsked(arguments) || parser.isSet(QStringLiteral("help")) ||
        parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qUtf8Printable(HelpText()), stdout);
        return kExitDone;
    }
    if (!parsed)
        return Usage(parser.errorText());
    if (parser.positionalArguments().size() > 1 + arguments_)
        return Usage(kUnexpectedArgument.arg(parser.positionalArguments().at(1 + arguments_)));
    if (!ReadSharedOptions())
        return kExitUsage;
    reportBefore_ = ReportFile().lastModified();
    const int exitCode = Run();
    if (Notifies())
        NotifyEnd(exitCode);
    return exitCode;
}

QString Command::DataFile(const QString& name) const {
    return QDir(DataDirectory()).filePath(name);
}

QFileInfo Command::ReportFile() const {
    return QFileInfo(DataFile(ErrorReportTexts::kReportFile));
}

bool Command::Notifies() const {
    // Found among the options given only where the command takes it.
    return parser.optionNames().contains(notifyOption.names().first());
}

void Command::NotifyEnd(int exitCode) {
    runEnd.exitCode = exitCode;
    // The report is named when this run wrote it: the file's time is not the one it had at the start
    // (an earlier run's report may be younger than a second).
    const QFileInfo report = ReportFile();
    if (report.exists() && report.lastModified() != reportBefore_)
        runEnd.reportPath = report.absoluteFilePath();
    const NotificationResult notified = SendDesktopNotification(NoticeOf(runEnd));
    if (!notified.sent)
        std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(NotifyTexts::kNotSent.arg(notified.problem)));
    if (notified.busHeld) {
        // The run's files are written; only Qt's teardown would wait for the held thread.
        BackgroundWrites::FinishAll();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(exitCode);
    }
}

// Nothing and an empty text differ: nothing means the usage message has been given and the run
// must end, while an empty text is a valid threshold that lets every transaction through.
std::optional<QString> Command::Threshold() {
    const bool olderThan = parser.isSet(olderThanOption);
    const bool before = parser.isSet(beforeOption);
    if (olderThan && before) {
        Usage(kOlderThanOrBefore);
        return std::nullopt;
    }
    if (olderThan) {
        bool number = false;
        const int days = parser.value(olderThanOption).toInt(&number);
        // toInt() also fails on "3.5", on "abc" and on an empty value, which number reports; 0 is
        // allowed.
        if (!number || days < 0 || days > kMostDays) {
            Usage(kBadDays.arg(parser.value(olderThanOption)));
            return std::nullopt;
        }
        return DatePresetText(QString::number(days), QDate::currentDate());
    }
    if (before) {
        const QString date = parser.value(beforeOption);
        // The date is read here only to refuse a bad one before signing in; the text itself is
        // passed on, because the run's inputs carry the threshold as text.
        if (!ReadDate(date.toLatin1())) {
            Usage(kBadDate.arg(date));
            return std::nullopt;
        }
        return date;
    }
    return QString(); // every transaction, as the preset "All"
}

std::unique_ptr<SiteSession> Command::SignedInSite(int* exitCode) {
    *exitCode = kExitUsage;
    if (!parser.isSet(userOption) || parser.value(userOption).isEmpty()) {
        Usage(kNoUser);
        return nullptr;
    }
    const std::optional<QString> threshold = Threshold();
    if (!threshold)
        return nullptr;

    Settings settings = Settings::Load(DataDirectory());
    // A value the window would warn of at its start is a mistake to mend, not a run on defaults.
    if (!settings.warnings.isEmpty()) {
        for (const QString& problem : settings.problems)
            std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(kSettingRefused.arg(problem)));
        return nullptr;
    }
    auto site = std::make_unique<SiteSession>(std::move(settings));
    // A failed page or sign-in ends the program from inside the run: it is told as well.
    if (Notifies())
        site->desktop.beforeEnd = [this](int code) { NotifyEnd(code); };
    site->host.userId = parser.value(userOption);
    site->inputs.dateText = *threshold;
    site->session.randomUniform = ClockSeededUniform();
    if (parser.isSet(passwordStdinOption)) {
        QTextStream in(stdin);
        site->host.password = in.readLine();
    } else {
        // Nobody may be there to answer an unlock prompt: a keyring that would ask ends the run.
        PasswordKeeper saved(site->settings, std::make_unique<KeyringPasswordStore>());
        const PasswordKeeper::Unattended read = saved.LoadUnattended(site->host.userId);
        if (read.refusal != PasswordKeeper::Refusal::None) {
            std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(RefusalText(read.refusal).Text()));
            *exitCode = kExitRefused;
            return nullptr;
        }
        site->host.password = read.password;
    }
    if (site->host.password.isEmpty()) {
        Usage(kNoPassword);
        return nullptr;
    }
    *exitCode = site->SignIn();
    if (*exitCode != kExitDone)
        return nullptr;
    return site;
}

} // namespace tolvam::cli
