#include "net/Transport.h"

#include "core/Failure.h"
#include "net/HttpRequest.h"
#include "net/NetTexts.h"

#include <QEventLoop>
#include <QNetworkCookie>

namespace tolvam {

using namespace NetTexts;

namespace {

// As many as a browser follows before it gives up.
constexpr int kMaxRedirects = 20;

// The cookies the jar holds for the address, as a Cookie field's value.
QByteArray CookieField(const QNetworkCookieJar& jar, const QUrl& address) {
    QByteArray field;
    for (const QNetworkCookie& cookie : jar.cookiesForUrl(address)) {
        if (!field.isEmpty())
            field += "; ";
        field += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    }
    return field;
}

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

} // namespace

Transport::Transport(std::chrono::seconds timeLimit, QObject* parent)
    : QObject(parent), timeLimit_(timeLimit), connection_(kMaxResponseBytes) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (!active_)
            return;
        connection_.Abort();
        End(kTimedOut.arg(timeLimit_.count()));
    });
    connect(&connection_, &HttpConnection::Finished, this, &Transport::OnResponse);
    connect(&connection_, &HttpConnection::Failed, this, [this](const QString& message) { End(message); });
}

Transport::~Transport() = default;

QNetworkCookieJar* Transport::CookieJar() const {
    return const_cast<QNetworkCookieJar*>(&cookies_);
}

void Transport::Start(const QUrl& address, const QByteArray* postBody) {
    if (active_)
        throw Failure(kStillExecuting);
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw Failure(kBadAddress.arg(address.toString()));

    response_.clear();
    read_ = 0;
    failure_.reset();
    cancelled_ = false;
    address_ = address;
    body_ = postBody ? std::optional<QByteArray>(*postBody) : std::nullopt;
    redirects_ = 0;
    active_ = true;
    activeIsPost_ = postBody != nullptr;
    Send();
    deadline_.start(timeLimit_);
}

void Transport::Send() {
    const QByteArray request =
        HttpRequestBytes(body_ ? QByteArrayView("POST") : QByteArrayView("GET"), address_,
                         CookieField(cookies_, address_), body_ ? &*body_ : nullptr);
    connection_.Send(address_, request, !body_);
}

bool Transport::FollowedRedirect(HttpResponseReader& response) {
    const int status = response.StatusCode();
    const QByteArray location = response.Header("Location");
    if ((status < 301 || status > 308 || status == 304 || status == 305 || status == 306) ||
        location.isEmpty())
        return false;
    const QUrl target = address_.resolved(QUrl::fromEncoded(location));
    // A redirect elsewhere would carry a posted password, or the session's requests, to whoever the
    // answer names: only the same scheme, host and port are followed.
    if (!target.isValid() || !SameOrigin(target, address_)) {
        End(kRedirected.arg(target.toString()));
        return true;
    }
    if (++redirects_ > kMaxRedirects) {
        End(kTooManyRedirects.arg(kMaxRedirects));
        return true;
    }
    // As browsers do: only 307 and 308 repeat a post; the others fetch the new address.
    if (status != 307 && status != 308)
        body_.reset();
    address_ = target;
    Send();
    return true;
}

void Transport::OnResponse() {
    if (!active_)
        return;
    HttpResponseReader& response = connection_.Response();
    const QList<QByteArray> setCookies = response.Headers("Set-Cookie");
    for (const QByteArray& line : setCookies)
        cookies_.setCookiesFromUrl(QNetworkCookie::parseCookies(line), address_);
    if (FollowedRedirect(response))
        return;
    if (response.StatusCode() >= 400) {
        End(kHttpStatus.arg(StatusText(response.StatusCode(), response.Reason())));
        return;
    }
    response_ = response.TakeBody();
    End(std::nullopt);
}

void Transport::End(const std::optional<QString>& failure) {
    deadline_.stop();
    active_ = false;
    body_.reset();
    failure_ = failure;
    if (failure)
        response_.clear();
    if (activeIsPost_)
        emit StateChanged(failure ? kError : kResponseCompleted);
    emit Settled();
}

void Transport::ThrowFailure() {
    const QString message = failure_.value_or(QString());
    failure_.reset();
    throw Failure(message);
}

void Transport::WaitUntilSettled() {
    if (active_)
        emit Waiting();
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
    return std::exchange(response_, QByteArray());
}

void Transport::Execute(const QUrl& address, const QByteArray& body) {
    Start(address, &body);
}

QByteArray Transport::GetChunk(int size) {
    QByteArray piece = response_.mid(read_, size);
    read_ += piece.size();
    return piece;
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
    connection_.Abort();
    deadline_.stop();
    active_ = false;
    body_.reset();
    failure_ = kCancelled;
    cancelled_ = true;
    emit Settled();
}

} // namespace tolvam
