#include "SignIn.h"

#include "Desktop.h"
#include "ResponseCache.h"
#include "Settings.h"
#include "SignInBody.h"
#include "SignInTexts.h"
#include "StepRunner.h"
#include "Transport.h"
#include "frmLogin.h"
#include "frmMain.h"

#include <QLineEdit>
#include <QUrl>

namespace tolvam {
namespace {

// The dialog lives, hidden, as a child of the main window from its first showing until a sign-in
// completes, so that a Cancel keeps its state for the next showing.
frmLogin& LoginDialog(frmMain& main) {
    if (auto* dialog = main.findChild<frmLogin*>(QString(), Qt::FindDirectChildrenOnly))
        return *dialog;
    return *new frmLogin(main.desktop(), main.settings(), &main);
}

} // namespace

void SignIn(frmMain& main) {
    using namespace SignInTexts;
    const Settings& settings = main.settings();
    Transport& inet = *main.Inet1;

    // 1. The cache file of the previous answer goes; a missing file is the normal case.
    // Through its writer, so that a write of the answer before cannot bring it back.
    main.responseCache().Remove();

    // 2. From here on every failure is reported for "cmdLogin".
    StepRunner run = main.Steps(kProcedure);

    frmLogin* dialog = nullptr;
    run.Step([&] { // 3.
        dialog = &LoginDialog(main);
        dialog->loginCancelled = true;
    });
    run.Step([&] { dialog->Prepare(main.userPassword); }); // 4.
    run.Step([&] { dialog->exec(); });                     // 5.
    if (run.Test([&] { return dialog->loginCancelled; }))  // 6.
        return;
    run.Step([&] { main.userPassword = dialog->txtPS->text(); }); // 7.
    run.Step([&] { main.BusyOn(); });                             // 8.
    run.Step([&] { main.Status(kLoggingIn); });                   // 9.
    run.Step([&] { main.userId = dialog->txtUID->text(); });      // 10.
    run.Step([&] {                                                // 11.
        const QUrl address(settings.Origin(settings.signInHost) + kSignInPath);
        inet.Execute(address, SignInBody(settings.accountHost, main.userId, main.userPassword));
    });
    run.Step([&] { main.requestDone = false; });               // 12.
    run.Step([&] { inet.WaitForResponse(main.requestDone); }); // 13.
    run.Step([&] { // 13b. Only now: a refused or failed sign-in must not replace the saved password.
        if (main.requestDone && !main.responseRefused)
            dialog->SavePasswordIfTicked();
    });
    run.Step([&] { main.desktop().Beep(); });                 // 14.
    run.Step([&] { main.Status(kLoginComplete); });           // 15.
    run.Step([&] { delete std::exchange(dialog, nullptr); }); // 16.
    run.Step([&] { main.BusyOff(); });                        // 17.
}

} // namespace tolvam
