#pragma once

#include "net/HttpConnection.h"

#include <QByteArray>
#include <QNetworkCookieJar>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

namespace tolvam {

// All traffic with the auction site: one connection and one cookie jar for the whole run, one
// request at a time. Failures are thrown as tolvam::Failure with a message for the error report.
//
// A page fetch (OpenURL) returns once the page has arrived. A form post (Execute) returns at once;
// when its response has arrived in full, StateChanged(kResponseCompleted) is emitted from the event
// loop and the completion handler reads the response with GetChunk. The poster then waits with
// WaitForResponse. Both wait the same way: a nested loop serves window events, user input included,
// without spinning, and ends on completion, on failure, on Cancel or when the time limit has run out.
// Nothing is held back for later: input that arrives meanwhile is handled as it arrives.
class Transport : public QObject {
    Q_OBJECT

public:
    // State numbers as the completion handler knows them.
    static constexpr int kError = 11;
    static constexpr int kResponseCompleted = 12;
    static constexpr qint64 kMaxResponseBytes = qint64(32) * 1024 * 1024;
    static constexpr int kPieceSize = 1024;

    explicit Transport(std::chrono::seconds timeLimit, QObject* parent = nullptr);
    ~Transport() override;

    // GET: the whole response body, or nothing when Cancel abandoned the fetch (a fetch changes
    // nothing on the site, so that is no failure). Throws on a network error, HTTP status 400 or
    // above, the time limit, or a body over 32 MiB.
    std::optional<QByteArray> OpenURL(const QUrl& address);
    // POST of a form body; returns once the request has been started. Throws when it cannot start.
    void Execute(const QUrl& address, const QByteArray& body);
    // The next piece of the completed post's response; empty when none is left.
    QByteArray GetChunk(int size = kPieceSize);
    // Serves events until requestDone is set. Throws the failure of the outstanding post. Returns at
    // once when no post is outstanding, since then nothing would ever set the flag.
    void WaitForResponse(const bool& requestDone);
    // Abandons the request in progress, if any; no completion handling follows. A waiting poster
    // learns of it as a failure, a waiting page fetch returns nothing.
    void Cancel();

    bool StillExecuting() const { return active_; }
    // True while a page fetch is under way.
    bool FetchingPage() const { return active_ && !activeIsPost_; }
    QNetworkCookieJar* CookieJar() const;

signals:
    void StateChanged(int state);
    // A request has come to an end (completed, failed or cancelled); wakes the waiting loops.
    void Settled();
    // The request is on its way and its caller starts to wait: a moment for work that would otherwise
    // hold the request back.
    void Waiting();

private:
    void Start(const QUrl& address, const QByteArray* postBody);
    // Sends the request as it stands now: the first one, or the same again after a redirect.
    void Send();
    void OnResponse();
    // Follows a redirect within the same site; false when the response is no redirect.
    bool FollowedRedirect(HttpResponseReader& response);
    void End(const std::optional<QString>& failure);
    [[noreturn]] void ThrowFailure();
    // Serves events until the request in flight has come to an end.
    void WaitUntilSettled();

    std::chrono::seconds timeLimit_;
    HttpConnection connection_;
    QNetworkCookieJar cookies_;
    QTimer deadline_;
    bool active_ = false;
    bool activeIsPost_ = false;
    QUrl address_;                   // of the request in flight, after any redirect
    std::optional<QByteArray> body_; // its form body, while it is a post
    int redirects_ = 0;
    QByteArray response_;            // the body of the last completed request
    qsizetype read_ = 0;             // how much of it GetChunk has handed out
    std::optional<QString> failure_; // the failure of the last request, until someone takes it
    bool cancelled_ = false;         // the last request was abandoned by Cancel
};

} // namespace tolvam
