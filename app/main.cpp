#include "AppInfo.h"
#include "HoverButtons.h"
#include "QtDesktop.h"
#include "Settings.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tolvam::kProductName));
    tolvam::QtDesktop desktop;

    QString error;
    if (!tolvam::HoverButtons::Load(&error)) {
        desktop.MessageBox(nullptr, error, QString(), tolvam::Desktop::Buttons::Ok, tolvam::Desktop::Icon::Critical);
        return 1;
    }
    const tolvam::Settings settings = tolvam::Settings::Load(tolvam::DefaultDataDirectory());

    QWidget window;
    window.setWindowTitle(QString::fromLatin1(tolvam::kProductName));
    window.resize(790, 392);
    window.show();
    return QApplication::exec();
}
