#pragma once

#include "core/CodePage.h"
#include "core/Failure.h"
#include "core/FunctionRef.h"
#include "net/SiteProxy.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

class QNetworkCookieJar;
class QNetworkReply;

namespace tolvam {

class OneShotBody;
class SiteProxyFactory;
struct Settings;

// How a form post ended that did not fail: its answer arrived in full, and the completion handling
// found (or did not find) that the site refused it ("not valid").
struct PostAnswer {
    bool refused = false;
};

// All traffic with the auction site: one network manager and one cookie jar for the whole run,
// one request at a time. Failures are thrown as tolvam::Failure with a message for the error report.
//
// A page fetch (OpenURL) returns once the page has arrived. A form post (Execute) returns at once;
// when its response has arrived in full, StateChanged(kResponseCompleted) is emitted from the event
// loop and the completion handler reads the response with GetChunk. The poster then waits with
// WaitForResponse. Both wait the same way: a nested loop serves window events, user input included,
// without spinning, and ends on completion, on failure, on Cancel or when the time limit has run out.
// Nothing is held back for later: input that arrives meanwhile is handled as it arrives.
//
// A request is on its way once Qt's HTTP thread has all of it. A fetch is, as soon as it has started;
// a post only once this thread has handed its body over, which Qt asks for from the event loop after
// the start: work done on this thread before the wait holds the post back by as long as it takes. So
// the work of an operation that need not come before the next request (the last answer's row, report
// and paints) goes between StartPage and AwaitPage, or into AwaitPost's `meanwhile`.
//
// Qt's network stack does the HTTP: proxies, TLS, compressed answers. Redirects within the site are
// followed here, a 307 or 308 after a post with the same post, which goes to each address once only.
class Transport : public QObject {
    Q_OBJECT

public:
    // State numbers as the completion handler knows them.
    static constexpr int kError = 11;
    static constexpr int kResponseCompleted = 12;
    static constexpr qint64 kMaxResponseBytes = qint64(32) * 1024 * 1024;
    static constexpr int kPieceSize = 1024;

    // The system's proxy settings, the system's certificate authorities, Windows-1252.
    explicit Transport(std::chrono::seconds timeLimit, QObject* parent = nullptr);
    // As the settings say: the time limit, the proxy, further trusted authorities and the charset.
    explicit Transport(const Settings& settings, QObject* parent = nullptr);
    ~Transport() override;

    // GET: the whole response body, or nothing when Cancel abandoned the fetch (a fetch changes
    // nothing on the site, so that is no failure). Throws on a network error, HTTP status 400 or
    // above, the time limit, or a body over 32 MiB.
    std::optional<QByteArray> OpenURL(const QUrl& address);
    // OpenURL in two halves: the fetch started (throws when it cannot start), then its end awaited.
    void StartPage(const QUrl& address);
    std::optional<QByteArray> AwaitPage();
    // POST of a form body; returns once the request has been started. Throws when it cannot start.
    // A post is never sent twice: one that meets a closed connection fails. Through a proxy to a plain-HTTP
    // site each post has a connection of its own, which nobody has closed.
    void Execute(const QUrl& address, const QByteArray& body);
    // The next piece of the completed post's response; empty when none is left.
    QByteArray GetChunk(int size = kPieceSize);
    // Serves events until requestDone is set. Throws the failure of the outstanding post. Returns at
    // once when no post is outstanding, since then nothing would ever set the flag.
    void WaitForResponse(const bool& requestDone);
    // Serves events until the post started last has come to an end, and returns how it ended: the
    // post's own value, nothing a poster must reset first. Throws the post's failure (a Cancel is one).
    // Nothing when no post was started since the last call (its start failed, and was reported).
    std::optional<PostAnswer> AwaitPost() {
        return AwaitPost([] {});
    }
    // The same, with the caller's work done while the post is in flight: once the post is on its way
    // (or has waited kLongestHandOver to get there), before its answer is handled; once in any case, at
    // the latest when the post has ended, and at once when no post was started.
    std::optional<PostAnswer> AwaitPost(FunctionRef<void()> meanwhile);
    // The completion handling's verdict on the completed post's answer.
    void Answered(bool refused) { answer_ = PostAnswer{refused}; }
    // Abandons the request in progress, if any; no completion handling follows. A waiting poster
    // learns of it as a failure, a waiting page fetch returns nothing.
    void Cancel();

    bool StillExecuting() const { return !active_.isNull(); }
    // True while a post started waits for this thread to hand its body to Qt's HTTP thread: work on
    // this thread now, a paint included, keeps it from the site. Only for so long: a hand-over that
    // takes longer waits for a connection that does not come up, and holds nothing back any more.
    bool HandingOver() const;
    static constexpr std::chrono::milliseconds kLongestHandOver{250};
    // True while a page fetch is under way.
    bool FetchingPage() const { return StillExecuting() && !activeIsPost_; }
    QNetworkCookieJar* CookieJar() const;
    // Drops every cookie the sites have set: a sign-in starts with none, so that a refused one leaves
    // nobody signed in.
    void ForgetCookies();
    // The character set of the run, for the sign-in's check and body, the comment checks and every post:
    // the configured one, or the one the site is remembered to declare, until the sign-in's answer fixes
    // it (UseSiteCodePage).
    const CodePage& SiteCodePage() const { return codePage_; }
    void UseSiteCodePage(const CodePage& codePage) {
        codePage_ = codePage;
        codePageKnown_ = true;
    }
    // Whether that charset is the site's own (configured, remembered for the site, or fixed by a
    // sign-in's answer) rather than the default a first sign-in on a site starts with.
    const bool& SiteCodePageKnown() const { return codePageKnown_; }
    // The character set of the latest complete answer, which its text is read in: the one it declared
    // (header, then meta tag), or the configured one when it declared none.
    const CodePage& AnswerCodePage() const { return answerCodePage_; }
    // The one the latest answer declared; nothing when it declared none.
    const std::optional<CodePage>& AnswerDeclared() const { return answerDeclared_; }
    const CodePage& ConfiguredCodePage() const { return configuredCodePage_; }

signals:
    void StateChanged(int state);
    // A request has come to an end (completed, failed or cancelled); wakes the waiting loops.
    void Settled();
    // The request is on its way and its caller waits (or it has ended before it got on its way): a
    // moment for work that would otherwise hold the request back.
    void Waiting();
    // The request in flight is on its way: Qt's HTTP thread has all of it, a post's body included.
    void Sent();

private:
    void Start(const QUrl& address, const QByteArray* postBody);
    // One request of the chain that redirects make of a fetch or post.
    void SendLeg(const QUrl& address, bool post);
    // Sends the next request when the reply is a redirect within the site; false when it is not.
    bool FollowRedirect(QNetworkReply* reply);
    void OnFinished(QNetworkReply* reply);
    void DropSpentReply();
    void CheckSize(qint64 received, qint64 total);
    std::optional<Failure> FailureOf(QNetworkReply* reply) const;
    // The proxy the manager takes for the address (NoProxy for none), and its name for a failure.
    QNetworkProxy ProxyFor(const QUrl& address) const;
    QString ProxyOf(const QUrl& address) const;
    // Whether the request goes to an HTTP proxy that forwards it (rather than through a tunnel).
    bool ForwardedByHttpProxy(const QUrl& address) const;
    [[noreturn]] void ThrowFailure();
    // Serves events until the request in flight has come to an end; `meanwhile` once it is on its way
    // (before anything else the event loop holds), or at its end if it never was.
    void WaitUntilSettled(FunctionRef<void()> meanwhile);
    void MarkSent();

    QNetworkAccessManager manager_;
    SiteProxyFactory* proxies_ = nullptr; // the manager's
    QPointer<OneShotBody> activeBody_;    // the body of the post in flight
    bool proxyCredentialsGiven_ = false;  // to the proxy, for the request in flight
    std::chrono::seconds timeLimit_;
    std::optional<QSslConfiguration> tls_; // with the further trusted authorities, when there are any
    std::optional<Failure> caProblem_;     // why those could not be read; every request fails with it
    CodePage configuredCodePage_;
    CodePage codePage_;
    bool codePageKnown_ = false;
    CodePage answerCodePage_;
    std::optional<CodePage> answerDeclared_;
    QTimer deadline_;
    QPointer<QNetworkReply> active_;
    bool activeIsPost_ = false;
    bool sent_ = false;         // the request in flight is on its way
    bool handOverLate_ = false; // the request in flight took too long to get on its way
    bool timedOut_ = false;
    bool tooLarge_ = false;
    QString refusedRedirect_; // where the site redirected to, elsewhere
    QUrl origin_;             // the address the request started at
    int redirects_ = 0;       // followed so far for the request in flight
    bool tooManyRedirects_ = false;
    QByteArray postBody_;               // of the post in flight, for a 307 or 308
    QList<QUrl> postedTo_;              // where the post in flight has gone
    QString refusedRepost_;             // where a 307 or 308 would have sent it again
    QStringList certificateErrors_;     // why the site's certificate was refused
    QPointer<QNetworkReply> completed_; // the last completed post, read by GetChunk
    QPointer<QNetworkReply> spent_;     // the last finished reply, deleted when the next request starts
    bool finishing_ = false;            // a reply's finished signal is being handled
    QByteArray page_;                   // the body of the last page fetch
    std::optional<Failure> failure_;    // the failure of the last request, until someone takes it
    bool cancelled_ = false;            // the last request was abandoned by Cancel
    bool postCompleted_ = false;        // the last post's answer arrived in full
    bool postAwaited_ = true;           // AwaitPost has returned the last post's end
    PostAnswer answer_;                 // the completion handling's verdict on it
};

} // namespace tolvam
