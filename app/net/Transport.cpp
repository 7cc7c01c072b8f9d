#include "net/Transport.h"

#include "core/Failure.h"
#include "net/NetTexts.h"

#include <QEventLoop>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedValueRollback>

namespace tolvam {

using namespace NetTexts;

Transport::Transport(std::chrono::seconds timeLimit, QObject* parent)
    : QObject(parent), timeLimit_(timeLimit) {
    manager_.setCookieJar(new QNetworkCookieJar(&manager_));
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (active_) {
            timedOut_ = true;
            active_->abort();
        }
    });
}

Transport::~Transport() {
    if (active_)
        active_->disconnect(this);
}

QNetworkCookieJar* Transport::CookieJar() const {
    return manager_.cookieJar();
}

void Transport::Start(const QUrl& address, const QByteArray* postBody) {
    if (active_)
        throw Failure(kStillExecuting);
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw Failure(kBadAddress.arg(address.toString()));

    DropSpentReply();
    completed_ = nullptr;
    page_.clear();
    failure_.reset();
    cancelled_ = false;
    timedOut_ = false;
    tooLarge_ = false;

    QNetworkRequest request(address);
    // A redirect elsewhere would carry a posted password, or the session's requests, to whoever the
    // answer names: only the same scheme, host and port are followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = nullptr;
    if (postBody) {
        // The only header of our own: Qt would otherwise guess the form type and warn about it.
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager_.post(request, *postBody);
    } else {
        reply = manager_.get(request);
    }
    active_ = reply;
    activeIsPost_ = postBody != nullptr;
    connect(reply, &QNetworkReply::downloadProgress, this, &Transport::OnDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(reply); });
    deadline_.start(timeLimit_);
}

void Transport::OnDownloadProgress(qint64 received, qint64 total) {
    if (active_ && !tooLarge_ && (received > kMaxResponseBytes || total > kMaxResponseBytes)) {
        tooLarge_ = true;
        active_->abort();
    }
}

QString Transport::RedirectTarget(QNetworkReply* reply) {
    QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty())
        target = QUrl::fromEncoded(reply->rawHeader("Location"));
    return reply->url().resolved(target).toString();
}

QString Transport::FailureOf(QNetworkReply* reply) const {
    if (timedOut_)
        return kTimedOut.arg(timeLimit_.count());
    if (tooLarge_ || reply->bytesAvailable() > kMaxResponseBytes)
        return kTooLarge;
    if (reply->error() == QNetworkReply::InsecureRedirectError)
        return kRedirected.arg(RedirectTarget(reply));
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return kHttpStatus.arg(status);
    return {};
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
    if (reply != active_)
        return;
    const QScopedValueRollback<bool> finishing(finishing_, true);
    deadline_.stop();
    active_ = nullptr;
    spent_ = reply;
    const QString failure = FailureOf(reply);
    if (!failure.isEmpty()) {
        failure_ = failure;
        if (activeIsPost_)
            emit StateChanged(kError);
    } else if (activeIsPost_) {
        completed_ = reply;
        emit StateChanged(kResponseCompleted);
    } else {
        page_ = reply->readAll();
    }
    emit Settled();
}

void Transport::ThrowFailure() {
    const QString message = failure_.value_or(QString());
    failure_.reset();
    throw Failure(message);
}

void Transport::WaitUntilSettled() {
    QEventLoop loop;
    connect(this, &Transport::Settled, &loop, &QEventLoop::quit);
    while (active_)
        loop.exec();
}

std::optional<QByteArray> Transport::OpenURL(const QUrl& address) {
    Start(address, nullptr);
    WaitUntilSettled();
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
        WaitUntilSettled();
    if (!requestDone && failure_)
        ThrowFailure();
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
    failure_ = kCancelled;
    cancelled_ = true;
    emit Settled();
}

} // namespace tolvam
