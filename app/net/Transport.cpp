#include "net/Transport.h"

#include "core/Failure.h"
#include "core/Settings.h"
#include "net/DeclaredCharset.h"
#include "net/NetTexts.h"
#include "net/SiteProxy.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSslCertificate>
#include <QSslError>
#include <algorithm>
#include <cstring>

namespace tolvam {

using namespace NetTexts;

namespace {
// As many as a browser follows before it gives up.
constexpr int kMaxRedirects = 20;
} // namespace

// A post's body that is read once only. Qt asks a body to start over for three reasons: the site
// answered 307 or 308, where Qt rewinds the body whether or not it follows the redirect (it does not:
// the transport sends the post on itself, with a body of its own, so the rewind sends nothing); a proxy
// answered 407, asking for its credentials, having forwarded nothing; or the site closed a kept
// connection just as the post went out, and Qt would send it again on a new one. The site may have
// acted on the post already, so in that last case the body refuses and the post fails instead. A page
// fetch has no body and goes again.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : bytes_(std::move(bytes)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return bytes_.size(); }
    bool seek(qint64 position) override { return position >= read_ && QIODevice::seek(position); }
    bool reset() override {
        // The answer's status is in by the time Qt asks, when there is an answer.
        const auto* reply = qobject_cast<QNetworkReply*>(parent());
        const int status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
        if (status == 307 || status == 308 || status == 407 || proxyAsked_)
            read_ = 0;
        proxyAsked_ = false;
        return seek(0);
    }
    bool atEnd() const override { return pos() >= bytes_.size(); }
    // The proxy answered 407: the next start over is the same post with its credentials.
    void ProxyAsked() { proxyAsked_ = true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::max<qint64>(std::min(maxSize, bytes_.size() - pos()), 0);
        std::memcpy(data, bytes_.constData() + pos(), size_t(n));
        read_ = std::max(read_, pos() + n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 read_ = 0; // how far the body has been handed out
    bool proxyAsked_ = false;
};

namespace {

// The status and its reason as the error report quotes them; the reason is the site's text, so only
// its printable part is kept.
QString StatusText(int status, const QByteArray& reason) {
    QString text = QString::number(status);
    QString said;
    for (const char c : reason.left(80))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            said += QLatin1Char(c);
    if (!said.trimmed().isEmpty())
        text += QLatin1Char(' ') + said.trimmed();
    return text;
}

bool SameOrigin(const QUrl& a, const QUrl& b) {
    const auto defaultPort = [](const QUrl& url) {
        return url.scheme() == QLatin1String("https") ? 443 : 80;
    };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// The answers that send the request on to the address in their Location header.
bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

Transport::Transport(std::chrono::seconds timeLimit, QObject* parent)
    : QObject(parent), timeLimit_(timeLimit) {
    manager_.setCookieJar(new QNetworkCookieJar(&manager_));
    proxies_ = new SiteProxyFactory(QString());
    manager_.setProxyFactory(proxies_);
    // A proxy's 407 forwarded nothing: it gets the credentials once per request, and a post's body may
    // go again.
    connect(&manager_, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            [this](const QNetworkProxy& proxy, QAuthenticator* authenticator) {
                const auto credentials = proxies_->CredentialsOf(proxy);
                if (!active_ || proxyCredentialsGiven_ || !credentials)
                    return;
                proxyCredentialsGiven_ = true;
                authenticator->setUser(credentials->user);
                authenticator->setPassword(credentials->password);
                if (activeBody_)
                    activeBody_->ProxyAsked();
            });
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (active_) {
            timedOut_ = true;
            active_->abort();
        }
    });
}

Transport::Transport(const Settings& settings, QObject* parent)
    : Transport(std::chrono::seconds(settings.requestTimeoutSeconds), parent) {
    proxies_ = new SiteProxyFactory(settings.proxy);
    manager_.setProxyFactory(proxies_);
    configuredCodePage_ = CodePage::Named(settings.charset).value_or(CodePage());
    codePage_ = configuredCodePage_;
    codePageKnown_ = !settings.charset.isEmpty();
    answerCodePage_ = configuredCodePage_;
    if (!settings.caCertificates.isEmpty()) {
        // Added to the system's, as curl's --cacert adds one; Qt would otherwise trust only these.
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(settings.caCertificates);
        if (extra.isEmpty()) {
            caProblem_ =
                Failure(FailureKind::File, Words(kNoCaCertificates, {Words::Plain(settings.caCertificates)}));
        } else {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
            tls_ = tls;
        }
    }
}

Transport::~Transport() {
    if (active_)
        active_->disconnect(this);
}

QNetworkCookieJar* Transport::CookieJar() const {
    return manager_.cookieJar();
}

void Transport::ForgetCookies() {
    // The manager deletes the jar it owns when it takes another.
    manager_.setCookieJar(new QNetworkCookieJar(&manager_));
}

void Transport::Start(const QUrl& address, const QByteArray* postBody) {
    if (active_)
        throw Failure(FailureKind::Busy, kStillExecuting);
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw Failure(FailureKind::Address, Words(kBadAddress, {Words::Plain(address.toString())}));
    if (caProblem_)
        throw *caProblem_;

    DropSpentReply();
    completed_ = nullptr;
    page_.clear();
    failure_.reset();
    cancelled_ = false;
    postCompleted_ = false;
    answer_ = PostAnswer();
    timedOut_ = false;
    tooLarge_ = false;
    refusedRedirect_.clear();
    redirects_ = 0;
    tooManyRedirects_ = false;
    postedTo_.clear();
    refusedRepost_.clear();
    certificateErrors_.clear();
    origin_ = address;
    activeIsPost_ = postBody != nullptr;
    if (activeIsPost_)
        postAwaited_ = false;
    postBody_ = postBody ? *postBody : QByteArray();
    // A fetch has nothing more to hand over once Qt has it; a post's body goes when Qt asks for it.
    sent_ = !activeIsPost_ || postBody_.isEmpty();
    handOverLate_ = false;
    SendLeg(address, activeIsPost_);
    deadline_.start(timeLimit_);
}

void Transport::SendLeg(const QUrl& address, bool post) {
    proxyCredentialsGiven_ = false;
    activeBody_ = nullptr;

    QNetworkRequest request(address);
    // Redirects are followed here, each as a request of its own (FollowRedirect): Qt's own following
    // can send the first request once more, on the connection it came on, as it starts the next one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (tls_)
        request.setSslConfiguration(*tls_);
    QNetworkReply* reply = nullptr;
    if (post) {
        // A proxy that forwards a plain-HTTP request (tinyproxy, for one) may close the connection a
        // moment after its answer without saying so; a post that Qt put on it then would be lost, since
        // it is never sent twice. So such a post goes on a connection of its own: the kept ones are
        // dropped, and the credentials Qt keeps with them, which the proxy's 407 asks for again.
        if (ForwardedByHttpProxy(address))
            manager_.clearAccessCache();
        postedTo_ << address;
        // The only header of our own: Qt would otherwise guess the form type and warn about it.
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        auto* body = new OneShotBody(postBody_);
        reply = manager_.post(request, body);
        body->setParent(reply);
        activeBody_ = body;
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 handed, qint64 total) {
            if (total > 0 && handed >= total)
                MarkSent();
        });
    } else {
        reply = manager_.get(request);
    }
    active_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &Transport::CheckSize);
    connect(reply, &QNetworkReply::readyRead, this,
            [this, reply] { CheckSize(reply->bytesAvailable(), -1); });
    // Never ignored: the errors are kept for the report, and the request fails.
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            certificateErrors_ << error.errorString();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(reply); });
}

bool Transport::FollowRedirect(QNetworkReply* reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (reply->error() != QNetworkReply::NoError || !IsRedirect(status) || location.isEmpty())
        return false;
    const QUrl target = reply->url().resolved(location);
    // A redirect elsewhere would carry a posted password, or the session's requests, to whoever the
    // answer names: only the same scheme, host and port are followed.
    if (!SameOrigin(target, origin_)) {
        refusedRedirect_ = target.toString();
        return false;
    }
    if (++redirects_ > kMaxRedirects) {
        tooManyRedirects_ = true;
        return false;
    }
    // A 307 or 308 asks for the same post at the new address; the others for a fetch of it. A post
    // goes to each address once: one that leads back is not followed.
    const bool post = activeBody_ && (status == 307 || status == 308);
    if (post && postedTo_.contains(target)) {
        refusedRepost_ = target.toString();
        return false;
    }
    reply->disconnect(this);
    reply->deleteLater();
    SendLeg(target, post);
    return true;
}

void Transport::CheckSize(qint64 received, qint64 total) {
    // The body as it arrives (unpacked, when it came compressed) or as the site announced it.
    if (active_ && !tooLarge_ && (received > kMaxResponseBytes || total > kMaxResponseBytes)) {
        tooLarge_ = true;
        active_->abort();
    }
}

QNetworkProxy Transport::ProxyFor(const QUrl& address) const {
    const QList<QNetworkProxy> proxies = manager_.proxyFactory()->queryProxy(QNetworkProxyQuery(address));
    return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
}

QString Transport::ProxyOf(const QUrl& address) const {
    return ProxyName(ProxyFor(address));
}

bool Transport::ForwardedByHttpProxy(const QUrl& address) const {
    // An HTTPS site is reached through a tunnel, which ends when the site ends the connection.
    if (address.scheme() != QLatin1String("http"))
        return false;
    const QNetworkProxy::ProxyType type = ProxyFor(address).type();
    return type == QNetworkProxy::HttpProxy || type == QNetworkProxy::HttpCachingProxy;
}

std::optional<Failure> Transport::FailureOf(QNetworkReply* reply) const {
    if (timedOut_)
        return Failure(FailureKind::TimedOut, Words(kTimedOut, {Words::Number(timeLimit_.count())}));
    if (tooLarge_ || reply->bytesAvailable() > kMaxResponseBytes)
        return Failure(FailureKind::TooLarge, kTooLarge);
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    std::optional<Failure> failure;
    if (!refusedRedirect_.isEmpty())
        failure = Failure(FailureKind::Connection, Words(kRedirected, {Words::Plain(refusedRedirect_)}));
    else if (!refusedRepost_.isEmpty())
        failure =
            Failure(FailureKind::Connection, Words(kPostRedirectedBack, {Words::Plain(refusedRepost_)}));
    else if (tooManyRedirects_)
        failure = Failure(FailureKind::Connection, Words(kTooManyRedirects, {Words::Number(kMaxRedirects)}));
    else if (status >= 400)
        failure = Failure(
            FailureKind::HttpStatus,
            Words(kHttpStatus,
                  {Words::Plain(StatusText(
                      status, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()))}),
            status);
    else if (!certificateErrors_.isEmpty())
        failure = Failure(
            FailureKind::Connection,
            Words(kCertificateRefused, {Words::Plain(certificateErrors_.join(QStringLiteral("; ")))}));
    else if (error == QNetworkReply::ContentReSendError)
        failure = Failure(FailureKind::Connection, kPostNotRepeated);
    else if (error == QNetworkReply::RemoteHostClosedError)
        failure = Failure(FailureKind::Connection, kClosedEarly);
    else if (error == QNetworkReply::ProtocolFailure)
        failure = Failure(FailureKind::Connection, kBadResponse);
    else if (error != QNetworkReply::NoError)
        failure = Failure(FailureKind::Connection, Words::Plain(reply->errorString()));
    if (!failure)
        return std::nullopt;
    // The proxy is named, so a failure of its own can be told from the site's; its password is not.
    const QString proxy = ProxyOf(reply->url());
    if (proxy.isEmpty())
        return failure;
    return Failure(failure->Kind(),
                   Words(kThroughProxy, {Words::WithoutFullStop(failure->Said()), Words::Plain(proxy)}),
                   failure->HttpStatus());
}

void Transport::DropSpentReply() {
    // Deleted now, not with deleteLater(): a deferred delete posted inside a nested wait runs only once
    // the outermost event loop regains control, which a run of many posts or pages does not give it,
    // so every reply of the run would stay. Only a request started while a reply's finished signal is
    // still being handled (a box of the completion handling) leaves that reply to the event loop.
    if (finishing_ && spent_)
        spent_->deleteLater();
    else
        delete spent_;
}

void Transport::OnFinished(QNetworkReply* reply) {
    if (reply != active_ || FollowRedirect(reply))
        return;
    const QScopedValueRollback<bool> finishing(finishing_, true);
    deadline_.stop();
    active_ = nullptr;
    spent_ = reply;
    std::optional<Failure> failure = FailureOf(reply);
    if (failure) {
        failure_ = std::move(failure);
        if (activeIsPost_)
            emit StateChanged(kError);
        emit Settled();
        return;
    }
    answerDeclared_ = DeclaredCodePage(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                                       reply->peek(kPieceSize));
    answerCodePage_ = answerDeclared_.value_or(configuredCodePage_);
    if (activeIsPost_) {
        completed_ = reply;
        postCompleted_ = true;
        emit StateChanged(kResponseCompleted);
    } else {
        page_ = reply->readAll();
    }
    emit Settled();
}

void Transport::ThrowFailure() {
    const Failure failure = failure_.value_or(Failure(QString()));
    failure_.reset();
    throw failure;
}

void Transport::MarkSent() {
    if (std::exchange(sent_, true))
        return;
    emit Sent();
}

bool Transport::HandingOver() const {
    return StillExecuting() && !sent_ && !handOverLate_;
}

void Transport::WaitUntilSettled(FunctionRef<void()> meanwhile) {
    bool done = false;
    const auto runMeanwhile = [&] {
        if (std::exchange(done, true))
            return;
        meanwhile();
        emit Waiting();
    };
    // Run from the signal itself: the answer may already wait in the event loop right behind the
    // upload's end, and a loop told to quit still delivers what it holds, so the caller's work would
    // come after the answer it must precede.
    const QMetaObject::Connection sent = connect(this, &Transport::Sent, this, runMeanwhile);
    const auto disconnectSent = qScopeGuard([&sent] { disconnect(sent); });
    // A hand-over that does not end soon (the connection does not come up) keeps the work waiting no
    // longer: the window would show nothing of the run until the time limit.
    QTimer late;
    late.setSingleShot(true);
    connect(&late, &QTimer::timeout, this, [&] {
        handOverLate_ = true;
        runMeanwhile();
    });
    if (!HandingOver())
        runMeanwhile();
    else
        late.start(kLongestHandOver);
    QEventLoop loop;
    connect(this, &Transport::Settled, &loop, &QEventLoop::quit);
    while (active_)
        loop.exec();
    runMeanwhile(); // a request that ended before it was on its way
}

std::optional<QByteArray> Transport::OpenURL(const QUrl& address) {
    StartPage(address);
    return AwaitPage();
}

void Transport::StartPage(const QUrl& address) {
    Start(address, nullptr);
}

std::optional<QByteArray> Transport::AwaitPage() {
    WaitUntilSettled([] {});
    if (cancelled_) {
        failure_.reset();
        return std::nullopt;
    }
    if (failure_)
        ThrowFailure();
    return std::exchange(page_, QByteArray());
}

void Transport::Execute(const QUrl& address, const QByteArray& body) {
    Start(address, &body);
}

QByteArray Transport::GetChunk(int size) {
    if (!completed_)
        return {};
    return completed_->read(size);
}

void Transport::WaitForResponse(const bool& requestDone) {
    if (!requestDone)
        WaitUntilSettled([] {});
    if (!requestDone && failure_)
        ThrowFailure();
}

std::optional<PostAnswer> Transport::AwaitPost(FunctionRef<void()> meanwhile) {
    if (std::exchange(postAwaited_, true)) {
        meanwhile();
        return std::nullopt;
    }
    WaitUntilSettled(meanwhile);
    if (failure_)
        ThrowFailure();
    if (!postCompleted_)
        throw Failure(FailureKind::Connection, kNoPost);
    return answer_;
}

void Transport::Cancel() {
    if (!active_)
        return;
    QNetworkReply* reply = active_;
    active_ = nullptr;
    deadline_.stop();
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    failure_ = Failure(FailureKind::Cancelled, kCancelled);
    cancelled_ = true;
    emit Settled();
}

} // namespace tolvam
