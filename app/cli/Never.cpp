/*
 * Prints or edits the partners kept in the never file, without touching the site. Run tells the
 * action from the first argument, reads the file for a list or hands one add or remove to
 * EditNeverFile, then words the outcome with EditText. Bad arguments, a file that cannot be read
 * or written and a name that cannot be stored end through Usage.
 */
#include "cli/Never.h"

#include "cli/CliTexts.h"
#include "cli/SiteSession.h"
#include "core/NeverList.h"

#include <cstdio>

namespace tolvam::cli {
namespace {

using namespace CliTexts;

void PrintLine(const QString& text) {
    std::printf("%s\n", qUtf8Printable(text));
}

// The words for how an edit went, by whether it added and what it changed.
QString EditText(bool add, NeverList::Change change, const QString& partner, const QString& path) {
    // CannotStore does not reach this point, since Run returns on it first; whatever is not Done
    // left the list as it was.
    if (add)
        return (change == NeverList::Change::Done ? kNeverAdded : kNeverListedAlready).arg(partner, path);
    return (change == NeverList::Change::Done ? kNeverRemoved : kNeverNotListed).arg(partner, path);
}

} // namespace

Never::Never() : Command(QStringLiteral("never"), kNeverDescription) {
    Arguments({{kNeverActionsValue, kNeverActionHelp}, {kPartnerValue, kNeverPartnerHelp}});
}

int Never::Run() {
    const QStringList given = GivenArguments();
    // value(0) gives an empty string when no argument was given, which then ends in the usage
    // message.
    const QString action = given.value(0);
    const QString path = DataFile(kNeverFile);
    if (action == QLatin1String("list") && given.size() == 1) {
        QString error;
        const std::optional<NeverList> never = ReadNeverFile(path, &error);
        if (!never)
            return Usage(kUnreadNever.arg(path, error));
        for (const QString& partner : never->Partners())
            PrintLine(partner);
        return kExitDone;
    }
    const bool add = action == QLatin1String("add");
    // The count is checked before given.at(1) below, which needs a second argument.
    if ((!add && action != QLatin1String("remove")) || given.size() != 2)
        return Usage(kNeverUsage);
    const QString& partner = given.at(1);
    NeverList::Change change = NeverList::Change::Unchanged;
    QString error;
    if (!EditNeverFile(path, partner, add, &change, nullptr, &error))
        return Usage(kNeverUnwritable.arg(path, error));
    if (change == NeverList::Change::CannotStore)
        return Usage(kNeverCannotStore.arg(partner));
    PrintLine(EditText(add, change, partner.trimmed(), path));
    return kExitDone;
}

} // namespace tolvam::cli
