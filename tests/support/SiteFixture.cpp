/*
 * Drives the main window through whole operations against a simulator. Open starts the simulator,
 * writes its address into an ini file, loads the settings from that and builds the window; SignIn
 * and Click then work the window through its handlers. Afterwards a test compares what the site
 * received with what the scripted desktop recorded.
 */
#include "SiteFixture.h"

#include "window/HoverButtons.h"
#include "window/Look.h"
#include "window/frmLogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>

namespace tolvam::testing {

void SiteFixture::SetUp() {
    // As the program does before its first window: controls without a font of their own take this one.
    look::ApplyApplicationFont();
    QString error;
    ASSERT_TRUE(HoverButtons::Load(&error)) << error.toStdString();
}

void SiteFixture::Open(const QStringList& simulatorArguments, int timeLimitSeconds, bool simulatorRunning) {
    if (simulatorRunning) {
        simulator = std::make_unique<Simulator>(simulatorArguments);
        ASSERT_TRUE(simulator->Running()) << simulator->Problem().toStdString();
    }
    // Port 9 (discard) on loopback: nothing listens there, so a connection is refused at once.
    const QString host = simulator ? simulator->HostAndPort() : QStringLiteral("127.0.0.1:9");
    {
        // The block matters: QSettings writes its file at the latest when destroyed, which must
        // happen before Settings::Load reads the folder.
        QSettings ini(dir.filePath(QStringLiteral("tolvam.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("site/scheme"), QStringLiteral("http"));
        ini.setValue(QStringLiteral("site/signInHost"), host);
        ini.setValue(QStringLiteral("site/accountHost"), QStringLiteral("my.account.example"));
        ini.setValue(QStringLiteral("site/feedbackHost"), host);
        ini.setValue(QStringLiteral("site/itemViewHost"), host);
        ini.setValue(QStringLiteral("site/requestTimeoutSeconds"), timeLimitSeconds);
        ini.setValue(QStringLiteral("links/supportAddress"), QStringLiteral("help@example.org"));
    }
    settings = Settings::Load(dir.path());
    main = std::make_unique<frmMain>(desktop, settings, keyring ? keyring() : nullptr);
}

// The window goes before the site it talks to. The folder, the settings and the desktop's records
// stay, so after another Open, BoxTitles still lists the earlier boxes.
void SiteFixture::Close() {
    main.reset();
    simulator.reset();
}

void SiteFixture::Retrieve(const QStringList& simulatorArguments) {
    // Returns at once when Open failed, since main may still be null then.
    ASSERT_NO_FATAL_FAILURE(Open(simulatorArguments));
    main->show();
    SignIn();
    Click("cmdGetFeedback_Click");
}

void SiteFixture::SignIn(const QString& user, const QString& password, DialogAnswer answer, bool savePassword,
                         std::function<void()> during) {
    // Queued before the click, because the dialog has to be answered from an event loop that runs
    // while it is open. The arguments are captured by value, so they stay valid whenever the timer
    // fires.
    QTimer::singleShot(0, main.get(), [=] {
        auto* dialog = main->findChild<frmLogin*>();
        if (!dialog || !dialog->isVisible()) {
            ADD_FAILURE() << "the sign-in dialog is not showing";
            // Closes whatever modal window is there instead, so that the test does not hang on it.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        shownPassword = dialog->txtPS->text();
        shownUserId = dialog->txtUID->text();
        shownTick = dialog->chkPW->isChecked();
        dialog->txtUID->setText(user);
        dialog->txtPS->setText(password);
        dialog->chkPW->setChecked(savePassword);
        // Queued ahead of the answer, so it runs at the next turn of an event loop, not inside
        // this function.
        if (during)
            QTimer::singleShot(0, main.get(), during);
        switch (answer) {
        case DialogAnswer::Ok:
            dialog->cmdLogin_Click();
            break;
        case DialogAnswer::Cancel:
            dialog->cmdCancel_Click();
            break;
        case DialogAnswer::CloseBox:
            dialog->close();
            break;
        }
    });
    Click("cmdLogin_Click");
}

void SiteFixture::Click(const char* handler) {
    // The handler is found by name through the meta-object and run directly, so it has finished
    // when Click returns.
    QMetaObject::invokeMethod(main.get(), handler, Qt::DirectConnection);
}

void SiteFixture::Click(const char* handler, int index) {
    QMetaObject::invokeMethod(main.get(), handler, Qt::DirectConnection, Q_ARG(int, index));
}

// Needs a simulator: the pointer is null after Close or when Open was told to leave it off.
QJsonArray SiteFixture::SiteRequests() const {
    QJsonArray site;
    for (const QJsonValue& request : simulator->Requests())
        if (!request[QStringLiteral("target")].toString().startsWith(QStringLiteral("/_sim")))
            site.append(request);
    return site;
}

QStringList SiteFixture::SiteTargets() const {
    QStringList targets;
    for (const QJsonValue& request : SiteRequests())
        targets << request[QStringLiteral("target")].toString();
    return targets;
}

QStringList SiteFixture::BoxTitles() const {
    QStringList titles;
    for (const auto& box : desktop.boxes)
        titles << box.title;
    return titles;
}

} // namespace tolvam::testing
