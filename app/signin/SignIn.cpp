#include "signin/SignIn.h"

#include "core/Desktop.h"
#include "core/OperationEnd.h"
#include "core/OperationHost.h"
#include "core/Session.h"
#include "core/Settings.h"
#include "core/StepRunner.h"
#include "net/NetTexts.h"
#include "net/OperationContext.h"
#include "net/ResponseCache.h"
#include "net/Transport.h"
#include "signin/SignInBody.h"
#include "signin/SignInTexts.h"
#include <QUrl>
#include <optional>

namespace tolvam {
OperationEnd SignIn(OperationContext& op) {
    using namespace SignInTexts;
    const Settings& settings = op.settings;
    Transport& inet = op.Inet1;
    OperationHost& host = op.host;
    Session& session = op.session;

    // 1. The cache file of the previous answer goes; a missing file is the normal case.
    // Through its writer, so that a write of the answer before cannot bring it back.
    op.cache.Remove();

    // 2. From here on every failure is reported for "cmdLogin".
    StepRunner run = host.Steps(kProcedure);
    run.SetStage({FailureStage::Part::SignIn});

    CredentialsDialog* dialog = nullptr;
    bool cancelled = true;
    run.Step([&] { dialog = &host.LoginDialog(); });          // 3.
    run.Step([&] { dialog->Prepare(session.userPassword); }); // 4.
    run.Step([&] { cancelled = !dialog->Show(); });           // 5.
    if (run.Test([&] { return cancelled; }))                  // 6.
        return {OperationEnd::Kind::StoppedByUser};
    run.Step([&] { session.userPassword = dialog->Password(); }); // 7.
    run.Step([&] { host.BusyOn(); });                             // 8.
    run.Step([&] { host.Status(kLoggingIn); });                   // 9.
    run.Step([&] { session.userId = dialog->UserId(); });         // 10.
    run.Step([&] {                                                // 11.
        const QUrl address(settings.Origin(settings.signInHost) + kSignInPath);
        inet.Execute(address, SignInBody(settings.accountHost, session.userId, session.userPassword,
                                         inet.SiteCodePage()));
    });
    // 12. and 13. The post's end is its own value: nothing to reset before, nothing shared after.
    std::optional<PostAnswer> answer;
    run.Step([&] { answer = inet.AwaitPost(); }); // nothing when the post never started
    // The site answered and did not refuse: a post that failed (and was resumed) signed nobody in.
    const bool signedIn = answer && !answer->refused;
    run.Step([&] { // 13b. Only now: a refused or failed sign-in must not replace the saved password.
        if (signedIn)
            dialog->SavePasswordIfTicked();
    });
    run.Step([&] { host.desktop().Beep(); });                                                 // 14.
    run.Step([&] { host.Status(signedIn ? kLoginComplete : NetTexts::kLoginFailedStatus); }); // 15.
    run.Step([&] { host.DiscardLoginDialog(); });                                             // 16.
    run.Step([&] { host.BusyOff(); });                                                        // 17.
    if (signedIn)
        return {};
    if (answer || !run.LastFailed())
        return {OperationEnd::Kind::NotSignedIn};
    return {OperationEnd::Kind::Failed, 0, run.LastFailed()};
}

} // namespace tolvam
