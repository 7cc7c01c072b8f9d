#include "signin/SignIn.h"

#include "core/CodePage.h"
#include "core/Desktop.h"
#include "core/OperationEnd.h"
#include "core/OperationHost.h"
#include "core/Remembered.h"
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
#include <algorithm>
#include <optional>

namespace tolvam {
namespace {

// The run's charset from now on: the one the sign-in's answer declared, else the configured one; a
// declared one is remembered, so that the next run's first sign-in speaks it too.
void FixTheSitesCharset(Transport& inet, const Settings& settings) {
    inet.UseSiteCodePage(inet.AnswerCodePage());
    if (inet.AnswerDeclared())
        Remembered(settings.dataDirectory)
            .SetSiteCharset(settings.Origin(settings.signInHost), inet.AnswerDeclared()->Name());
}

// Text whose bytes are the same in every charset the site may speak.
bool IsAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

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
    run.Step([&] { dialog = &host.LoginDialog(); });                              // 3.
    run.Step([&] { dialog->Prepare(session.userPassword, session.lastUserId); }); // 4.
    run.Step([&] { cancelled = !dialog->Show(); });                               // 5.
    if (run.Test([&] { return cancelled; }))                                      // 6.
        return {OperationEnd::Kind::StoppedByUser};
    // The password the next dialog offers with the user id it shows (lastUserId): kept for a sign-in
    // as another user that the site does not take.
    const QString shownPassword = session.userPassword;
    run.Step([&] { session.userPassword = dialog->Password(); }); // 7.
    run.Step([&] { host.BusyOn(); });                             // 8.
    run.Step([&] { host.Status(kLoggingIn); });                   // 9.
    // 10. The user id is the session's only once the site has taken it; until then nobody is signed
    // in: the cookies of an earlier sign-in go, or a refused one would go on as the earlier user.
    QString userId;
    run.Step([&] { userId = dialog->UserId(); });
    run.Step([&] {
        inet.ForgetCookies();
        session.userId.clear();
    });
    const QUrl address(settings.Origin(settings.signInHost) + kSignInPath);
    CodePage sentIn = inet.SiteCodePage();
    const auto post = [&] {
        inet.Execute(address, SignInBody(settings.accountHost, userId, session.userPassword, sentIn));
    };
    run.Step([&] { // 11.
        const QString words = userId + session.userPassword;
        session.signInMayRetry = !IsAscii(words);
        // Nothing yet says what the site speaks, and the default cannot carry these words: never sent
        // with a substitute, they go in UTF-8 (a site in the default could not take them anyway).
        if (!inet.SiteCodePageKnown() && !sentIn.FirstUnencodable(words).isEmpty())
            sentIn = *CodePage::Named("utf-8");
        post();
    });
    // 12. and 13. The post's end is its own value: nothing to reset before, nothing shared after.
    std::optional<PostAnswer> answer;
    run.Step([&] { answer = inet.AwaitPost(); }); // nothing when the post never started
    run.Step([&] { // 13a. A site met for the first time may speak another charset than the one configured.
        // Never in one that cannot carry the words.
        const std::optional<CodePage>& declared = inet.AnswerDeclared();
        const bool again = session.signInMayRetry && answer && answer->refused && declared &&
                           *declared != sentIn &&
                           declared->FirstUnencodable(userId + session.userPassword).isEmpty();
        session.signInMayRetry = false;
        if (!again)
            return;
        inet.UseSiteCodePage(*declared);
        sentIn = *declared;
        post();
        answer.reset();
        answer = inet.AwaitPost();
    });
    run.Step([&] { // 13b. One charset for the rest of the run, the one the answer declared.
        if (answer)
            FixTheSitesCharset(inet, settings);
    });
    // The site answered and did not refuse: a post that failed (and was resumed) signed nobody in.
    const bool signedIn = answer && !answer->refused;
    run.Step([&] { // 13c. Only now: a refused or failed sign-in must not replace the saved password.
        if (!signedIn) {
            // Nor offer one user's password beside another's id.
            if (userId != session.lastUserId)
                session.userPassword = shownPassword;
            return;
        }
        session.userId = userId;
        dialog->SavePasswordIfTicked();
        // The next dialog, in this run or the next, opens with this user id.
        session.lastUserId = session.userId;
        Remembered(settings.dataDirectory).SetLastUserId(session.userId);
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
