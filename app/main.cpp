#include "core/AppInfo.h"
#include "core/Installation.h"
#include "core/Language.h"
#include "core/SessionBus.h"
#include "core/Settings.h"
#include "signin/KeyringPasswordStore.h"
#include "submission/SubmissionTexts.h"
#include "window/HoverButtons.h"
#include "window/Look.h"
#include "window/QtDesktop.h"
#include "window/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tolvam::NeverLaunchASessionBus();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tolvam::kProductName));
    tolvam::look::ApplyApplicationFont();
    tolvam::QtDesktop desktop;
    const QString dataDirectory = tolvam::DefaultDataDirectory();
    tolvam::Language::Install(
        tolvam::Language::Choose(tolvam::Settings::LanguageIn(dataDirectory), QLocale::system()));

    QString error;
    if (!tolvam::HoverButtons::Load(&error)) {
        desktop.MessageBox(nullptr, error, QString(), tolvam::Desktop::Buttons::Ok,
                           tolvam::Desktop::Icon::Critical);
        return 1;
    }
    const tolvam::Settings settings = tolvam::Settings::Load(dataDirectory);
    // An installed program starts with the shipped comment list in the user's data folder.
    tolvam::SeedDataFile(tolvam::InstalledSharedFolder(QCoreApplication::applicationDirPath()),
                         settings.dataDirectory, tolvam::SubmissionTexts::kCommentFile);

    tolvam::frmMain window(desktop, settings, std::make_unique<tolvam::KeyringPasswordStore>());
    window.show();
    tolvam::WarnAboutSettings(settings, desktop, &window);
    return QApplication::exec();
}
