// The sign-in driven through the real main window against the auction-site simulator on loopback.
#include "Eventually.h"
#include "SiteFixture.h"
#include "core/Settings.h"
#include "net/ResponseCache.h"
#include "net/Transport.h"
#include "signin/SavedPassword.h"
#include "signin/SignInBody.h"
#include "window/frmLogin.h"
#include "window/frmMain.h"

#include <QFile>
#include <QJsonObject>
#include <QNetworkCookieJar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tolvam;
using tolvam::testing::ProgramEnded;

namespace {

const QString kLoggingIn = QStringLiteral("Logging in to auction site...");
const QString kLoginComplete = QStringLiteral("Login complete.");
const QString kLoginFailed = QStringLiteral("Login failed.");
// Goes into the expected form body through SignInBody, so it has to equal the host name the window
// puts into the body it posts.
const QString kAccountHost = QStringLiteral("my.account.example");

// The pieces of a response cache file, or an error text when its records are malformed.
QList<QByteArray> CacheRecords(const QByteArray& file, QString* error) {
    // Each record is the bytes 8 and 0, a 16-bit length with the low byte first, then that many
    // bytes; a record of length 0 closes the file. The header 08 00 00 04 gives 0 | 4 << 8 = 1024.
    // `error` is written only on a fault, so the caller passes an empty string, never null. An
    // empty file does not enter the loop and ends as "no closing record".
    QList<QByteArray> pieces;
    qsizetype at = 0;
    while (at + 4 <= file.size()) {
        const auto length = qsizetype(quint8(file[at + 2])) | qsizetype(quint8(file[at + 3])) << 8;
        // The length is checked against the file's end before mid(), which would otherwise hand
        // back a shortened piece without complaint.
        if (file[at] != 8 || file[at + 1] != 0 || at + 4 + length > file.size()) {
            *error = QStringLiteral("bad record at %1").arg(at);
            return pieces;
        }
        // The closing record has to be the last four bytes; anything after it is reported, though
        // the pieces read so far are still returned.
        if (length == 0) {
            if (at + 4 != file.size())
                *error = QStringLiteral("bytes after the closing record");
            return pieces;
        }
        pieces << file.mid(at + 4, length);
        at += 4 + length;
    }
    *error = QStringLiteral("no closing record");
    return pieces;
}

class SignInEndToEnd : public tolvam::testing::SiteFixture {
protected:
    // Gives an empty array when the file cannot be opened, which CacheRecords then reports as
    // having no closing record, so a missing file fails the test as a broken one does.
    QByteArray CacheFile() const {
        main->responseCache().Finish(); // written off the poster's path
        QFile file(settings.FilePath(QStringLiteral("cache.htm")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(SignInEndToEnd, ARightSignInSendsTheEncodedFormAndKeepsTheSiteCookie) {
    // Sent raw, the ampersand would end the password field early, so this password shows whether
    // the form is encoded. The simulator is started with the same user and password and so accepts
    // it.
    const QString password = QStringLiteral("p&ss w=rd");
    ASSERT_NO_FATAL_FAILURE(Open(
        {QStringLiteral("--user"), QStringLiteral("demo user"), QStringLiteral("--password"), password}));
    SignIn(QStringLiteral("demo user"), password);

    const QJsonArray requests = SiteRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0][QStringLiteral("method")].toString(), QStringLiteral("POST"));
    EXPECT_EQ(requests[0][QStringLiteral("target")].toString(), QStringLiteral("/aw-cgi/eBayISAPI.dll"));
    EXPECT_EQ(requests[0][QStringLiteral("body")].toString().toLatin1(),
              SignInBody(kAccountHost, QStringLiteral("demo user"), password));
    EXPECT_EQ(main->session.userId, QStringLiteral("demo user"));
    // The password is waited for, as it may reach the session after SignIn has returned; the user
    // id is expected at once.
    ASSERT_EVENTUALLY_EQ(main->session.userPassword, password);
    EXPECT_EQ(main->StatusText(), kLoginComplete);
    EXPECT_FALSE(main->IsBusy());
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(main->findChild<frmLogin*>(), nullptr) << "the dialog is discarded after a completed sign-in";

    QString error;
    const QList<QByteArray> pieces = CacheRecords(CacheFile(), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(pieces.isEmpty());
    // Only the last piece may be short: an answer of 2500 bytes would be kept as 1024, 1024 and
    // 452. With a single piece the loop does nothing and the checks on last() do the work.
    for (int i = 0; i + 1 < pieces.size(); ++i)
        EXPECT_EQ(pieces[i].size(), 1024);
    EXPECT_GT(pieces.last().size(), 0);
    EXPECT_LE(pieces.last().size(), 1024);

    // The cookie the site set goes with the next page fetch.
    main->Inet1->OpenURL(
        QUrl(QStringLiteral("http://%1/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=1")
                 .arg(simulator->HostAndPort())));
    const QJsonArray after = SiteRequests();
    ASSERT_EQ(after.size(), 2);
    const QString cookie = after[1][QStringLiteral("cookie")].toString();
    EXPECT_TRUE(cookie.startsWith(QStringLiteral("session="))) << cookie.toStdString();
    // "session=" is 8 characters long, so more than 8 means the cookie has a value.
    EXPECT_GT(cookie.size(), 8);
}

// The password box offers only the password of the user id shown: one typed for a user the site
// refused is not offered beside another's id.
TEST_F(SignInEndToEnd, TheNextDialogShowsThePasswordOfTheUserIdShownTickedAndSendsTheSecondUser) {
    // The site takes demo with the password demo; "first" is refused and leaves nothing in the
    // session. The shown values are what the latest dialog offered before SignIn typed into it, so
    // after two sign-ins they describe the second dialog.
    ASSERT_NO_FATAL_FAILURE(Open({}));
    SignIn(QStringLiteral("first"), QStringLiteral("secret"));
    SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
    EXPECT_EQ(shownPassword, QString()) << "nobody signed in yet";
    EXPECT_EQ(shownUserId, QString());
    const QJsonArray requests = SiteRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(
        requests[1][QStringLiteral("body")].toString().endsWith(QStringLiteral("&userid=demo&pass=demo")));
    EXPECT_EQ(main->session.userId, QStringLiteral("demo"));

    SignIn(QStringLiteral("other"), QStringLiteral("others"));
    EXPECT_EQ(shownUserId, QStringLiteral("demo"));
    EXPECT_EQ(shownPassword, QStringLiteral("demo"));
    EXPECT_TRUE(shownTick);
    SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
    EXPECT_EQ(shownUserId, QStringLiteral("demo"));
    EXPECT_EQ(shownPassword, QStringLiteral("demo")) << "not the password typed for \"other\"";
    EXPECT_TRUE(shownTick);
}

TEST_F(SignInEndToEnd, AWrongPasswordWarnsOnceAndEndsAsFailed) {
    struct Case {
        const char* name;
        QStringList arguments;
        int boxes;
    };
    // In the second case the refusal's phrase lies across two pieces of the answer, so a search
    // that looks at one piece at a time would miss it.
    for (const Case& c : {Case{"phrase inside a piece", {}, 1},
                          Case{"phrase split over two pieces",
                               {QStringLiteral("--fault"), QStringLiteral("split-not-valid")},
                               1}}) {
        SCOPED_TRACE(c.name);
        desktop.boxes.clear();
        desktop.beeps = 0;
        Close();
        ASSERT_NO_FATAL_FAILURE(Open(c.arguments));
        QStringList statusAtBox;
        // The status is noted while the box is up, because by the time SignIn returns it has
        // already become kLoginFailed.
        desktop.onBox = [&](const auto&) { statusAtBox << main->StatusText(); };
        SignIn(QStringLiteral("demo"), QStringLiteral("wrong"));
        EXPECT_EQ(BoxTitles(), QStringList(c.boxes, QStringLiteral("Login Failed")));
        EXPECT_EQ(main->StatusText(), kLoginFailed);
        EXPECT_EQ(desktop.beeps, 1);
        EXPECT_FALSE(main->IsBusy());
        // At the warning the line still has to tell of progress, not of the end. The loop passes
        // on an empty list, but the title check above has already asked for a box.
        for (const QString& status : statusAtBox)
            EXPECT_TRUE(status.startsWith(QStringLiteral("Retrieving ")) || status.startsWith(kLoggingIn))
                << status.toStdString();
    }
}

TEST_F(SignInEndToEnd, CancelAndTheCloseBoxSendNothingAndOnlyDeleteTheCacheFile) {
    for (DialogAnswer answer : {DialogAnswer::Cancel, DialogAnswer::CloseBox}) {
        Close();
        ASSERT_NO_FATAL_FAILURE(Open({}));
        main->session.userId = QStringLiteral("before");
        main->session.userPassword = QStringLiteral("kept");
        main->Status(QStringLiteral("as it was"));
        {
            // The inner block closes the file before the sign-in starts: the text is then written
            // out, and on Windows a file still open here could not be deleted.
            QFile cache(settings.FilePath(QStringLiteral("cache.htm")));
            ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
            cache.write("old");
        }
        SignIn(QStringLiteral("someone"), QStringLiteral("typed"), answer, true);
        EXPECT_TRUE(SiteRequests().isEmpty());
        EXPECT_FALSE(QFile::exists(settings.FilePath(QStringLiteral("cache.htm"))));
        EXPECT_FALSE(QFile::exists(settings.FilePath(QStringLiteral("qlux.pwd"))));
        EXPECT_EQ(main->session.userId, QStringLiteral("before"));
        EXPECT_EQ(main->session.userPassword, QStringLiteral("kept"));
        EXPECT_EQ(main->StatusText(), QStringLiteral("as it was"));
        EXPECT_FALSE(main->IsBusy());
        EXPECT_EQ(desktop.beeps, 0);
    }
}

TEST_F(SignInEndToEnd, AFailedPostIsReportedAndResumeGoesOnToTheEnd) {
    struct Case {
        const char* name;
        QStringList arguments;
        // How long the post may take. Only the hanging case is meant to run into it and so gets a
        // short limit; the others get 60 and have to fail from their own cause.
        int timeLimit;
        bool running;
    };
    const QString fault = QStringLiteral("--fault");
    for (const Case& c : {Case{"HTTP 500", {fault, QStringLiteral("status500:1")}, 60, true},
                          Case{"connection reset", {fault, QStringLiteral("reset:1")}, 60, true},
                          Case{"no answer", {fault, QStringLiteral("hang:1")}, 2, true},
                          Case{"no simulator", {}, 60, false}}) {
        SCOPED_TRACE(c.name);
        desktop.boxes.clear();
        desktop.beeps = 0;
        Close();
        ASSERT_NO_FATAL_FAILURE(Open(c.arguments, c.timeLimit, c.running));
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));

        // The boxes come in a fixed order: the report, the place of its copy, the question whether
        // to resume. The ASSERT stops the test before a missing box is indexed.
        ASSERT_EQ(desktop.boxes.size(), 3u);
        const QString report = desktop.boxes[0].text;
        EXPECT_TRUE(report.startsWith(QStringLiteral("Procedure: cmdLogin\r\nError: ")))
            << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("Status Point:") + kLoggingIn)) << report.toStdString();
        EXPECT_EQ(report.count(QStringLiteral("\r\n")), 1);
        EXPECT_EQ(desktop.clipboard, report);
        QFile saved(settings.FilePath(QStringLiteral("error-report.txt")));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLatin1(saved.readAll()), report) << "the report outlives the clipboard";
        EXPECT_TRUE(desktop.boxes[1].text.endsWith(saved.fileName()));
        // No answers are scripted here, and the desktop's default lets the sign-in go on past this
        // question to its end, with the failed status and the closing beep.
        EXPECT_EQ(desktop.boxes[2].title, QStringLiteral("Attempt to resume application"));
        EXPECT_EQ(main->StatusText(), kLoginFailed) << "nobody was signed in";
        EXPECT_EQ(desktop.beeps, 1);
        EXPECT_FALSE(main->IsBusy());
        EXPECT_FALSE(main->Inet1->StillExecuting());
    }
}

TEST_F(SignInEndToEnd, NoAfterAFailureEndsTheProgramWithTheReportOnTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--fault"), QStringLiteral("status500:1")}));
    // One answer for each box in the order they come up; No to the third, the resume question,
    // ends the program. ProgramEnded stands for that end and unwinds through SignIn, so the
    // sign-in's closing beep is not reached and the count stays 0.
    desktop.answers = {Desktop::Answer::Ok, Desktop::Answer::Ok, Desktop::Answer::No};
    EXPECT_THROW(SignIn(QStringLiteral("demo"), QStringLiteral("demo")), ProgramEnded);
    ASSERT_EQ(desktop.boxes.size(), 3u);
    EXPECT_EQ(desktop.clipboard, desktop.boxes[0].text);
    EXPECT_TRUE(desktop.clipboard.startsWith(QStringLiteral("Procedure: cmdLogin\r\n")));
    EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(SignInEndToEnd, ASecondSignInWhileOneWaitsIsRefusedWithABeep) {
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--fault"), QStringLiteral("hang:1")}, 3));
    bool waiting = false;
    SignIn(QStringLiteral("demo"), QStringLiteral("demo"), DialogAnswer::Ok, false, [&] {
        waiting = main->Inet1->StillExecuting();
        // A direct connection runs the handler inside this call, while the first post is still
        // open. The slot is found by name: after a renaming, invokeMethod would only return false,
        // and the missing beep would show it.
        QMetaObject::invokeMethod(main.get(), "cmdLogin_Click", Qt::DirectConnection);
    });
    EXPECT_TRUE(waiting);
    EXPECT_EQ(desktop.beeps, 2) << "one for the refusal, one at the end of the sign-in";
    EXPECT_EQ(SiteRequests().size(), 1);
    EXPECT_EQ(main->StatusText(), kLoginFailed) << "the post timed out";
}

TEST_F(SignInEndToEnd, ClosingTheWindowCancelsTheTransfer) {
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--fault"), QStringLiteral("hang:1")}));
    bool cancelled = false;
    SignIn(QStringLiteral("demo"), QStringLiteral("demo"), DialogAnswer::Ok, false, [&] {
        // An ASSERT in a lambda leaves only the lambda; `cancelled` then stays false and the check
        // after SignIn fails.
        ASSERT_TRUE(main->cancelTransfer);
        main->cancelTransfer();
        cancelled = !main->Inet1->StillExecuting();
    });
    EXPECT_TRUE(cancelled);
    // Without the program's end that follows in real life, the wait reports the cancelled transfer.
    ASSERT_EQ(desktop.boxes.size(), 3u);
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("cancelled")));
}

TEST_F(SignInEndToEnd, ASavedPasswordIsReadBackAtTheNextStart) {
    // The site accepts this password, so it is saved.
    ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--password"), QStringLiteral("abcdefgh")}));
    SignIn(QStringLiteral("demo"), QStringLiteral("abcdefgh"), DialogAnswer::Ok, true);
    // size() gives 0 for a file that does not exist, so this also shows that the file was written.
    EXPECT_EQ(QFile(settings.FilePath(QStringLiteral("qlux.pwd"))).size(), 26);
    // The old window goes first: assigning alone would build the new one while the old still
    // lived, which is no restart. The settings stay, so the new window looks in the same folder.
    main.reset();
    main = std::make_unique<frmMain>(desktop, settings);
    ASSERT_EVENTUALLY_EQ(main->session.userPassword, QStringLiteral("abcdefgh"));

    // Unticked: the file goes, and the next start has no password.
    SignIn(QStringLiteral("demo"), QStringLiteral("abcdefgh"), DialogAnswer::Ok, false);
    EXPECT_FALSE(QFile::exists(settings.FilePath(QStringLiteral("qlux.pwd"))));
    main.reset();
    main = std::make_unique<frmMain>(desktop, settings);
    // That nothing arrives cannot be waited for, so the event loop gets 100 ms in which a late
    // password would show up.
    QTest::qWait(100);
    EXPECT_EQ(main->session.userPassword, QString());
}

// The table of sign-in ends: accepted, refused, post failed and resumed. The password file changes, and
// the status line ends on "Login complete.", only when the site answered and did not refuse.
TEST_F(SignInEndToEnd, TheSavedPasswordChangesOnlyAfterTheSiteHasAnswered) {
    struct Case {
        const char* name;
        QStringList arguments;
        const char* password;
        bool ticked;
        // What becomes of the file, which holds "saved" beforehand: Replaced by the typed
        // password, Kept as it was, or Deleted. An unticked box deletes it whatever the site says,
        // since OK itself already does that.
        enum { Replaced, Kept, Deleted } file;
    };
    const QStringList split = {QStringLiteral("--fault"), QStringLiteral("split-not-valid")};
    const QStringList failing = {QStringLiteral("--fault"), QStringLiteral("status500:1")};
    for (const Case& c : {Case{"accepted, ticked", {}, "demo", true, Case::Replaced},
                          Case{"refused, ticked", {}, "wrong", true, Case::Kept},
                          Case{"refused in a split phrase, ticked", split, "wrong", true, Case::Kept},
                          Case{"failed post, ticked", failing, "demo", true, Case::Kept},
                          Case{"refused, unticked", {}, "wrong", false, Case::Deleted},
                          Case{"failed post, unticked", failing, "demo", false, Case::Deleted}}) {
        SCOPED_TRACE(c.name);
        Close();
        ASSERT_NO_FATAL_FAILURE(Open(c.arguments));
        const QString file = SavedPassword::FilePath(settings);
        ASSERT_TRUE(SavedPassword::Save(file, QStringLiteral("saved"), settings.passwordFileKey, nullptr));
        SignIn(QStringLiteral("demo"), QString::fromLatin1(c.password), DialogAnswer::Ok, c.ticked);
        switch (c.file) {
        case Case::Replaced:
            EXPECT_EQ(SavedPassword::LoadSaved(settings), QString::fromLatin1(c.password));
            break;
        case Case::Kept:
            EXPECT_EQ(SavedPassword::LoadSaved(settings), QStringLiteral("saved"));
            break;
        case Case::Deleted:
            EXPECT_FALSE(QFile::exists(file));
            break;
        }
        QTest::qWait(100); // what the status line keeps: nothing comes after the end
        // Replaced marks the only accepted case in the table, so it also decides the status text.
        // An accepted sign-in with the box unticked would be Deleted yet complete, and would need
        // a field of its own.
        EXPECT_EQ(main->StatusText(), c.file == Case::Replaced ? kLoginComplete : kLoginFailed);
    }
}

TEST_F(SignInEndToEnd, APasswordFileUnderAnotherKeyGivesAMeaninglessPasswordAndNoMessage) {
    ASSERT_NO_FATAL_FAILURE(Open({}));
    // Saved after the first window has started and under a key other than
    // settings.passwordFileKey, so the window built next is the one that reads it.
    ASSERT_TRUE(SavedPassword::Save(settings.FilePath(QStringLiteral("qlux.pwd")), QStringLiteral("abcdefgh"),
                                    QByteArrayLiteral("some other key"), nullptr));
    main.reset();
    main = std::make_unique<frmMain>(desktop, settings);
    // This wait has to come before the comparison, which an empty password not yet read would pass
    // as well.
    ASSERT_EVENTUALLY(!main->session.userPassword.isEmpty());
    EXPECT_NE(main->session.userPassword, QStringLiteral("abcdefgh"));
    EXPECT_TRUE(desktop.boxes.empty());
}
