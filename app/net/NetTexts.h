#pragma once

#include <QByteArray>
#include <QString>

// The texts of the transport and of the completion handling of a form post.
namespace tolvam::NetTexts {

// The response cache file in the data directory.
inline const QString kCacheFile = QStringLiteral("cache.htm");

// Completion handling of a form post.
inline const QByteArray kNotValid = QByteArrayLiteral("not valid");
inline const QString kLoginFailedText =
    QStringLiteral("Login appears to have failed. Check userid or password.");
inline const QString kLoginFailedTitle = QStringLiteral("Login Failed");
inline const QString kLoginFailedStatus = QStringLiteral("Login failed.");
inline const QString kRetrievingBefore = QStringLiteral("Retrieving ");
inline const QString kRetrievingAfter = QStringLiteral(" byte.");
inline const QString kRetrievalComplete = QStringLiteral("Retrieval complete.");

// Transport failures, as the error report quotes them.
inline const QString kStillExecuting = QStringLiteral("Still executing last request.");
inline const QString kBadAddress = QStringLiteral("The address is not a valid web address: %1");
inline const QString kTimedOut = QStringLiteral("The request timed out after %1 seconds.");
inline const QString kTooLarge = QStringLiteral("The response is larger than 32 MiB.");
inline const QString kHttpStatus = QStringLiteral("The site answered with HTTP status %1.");
inline const QString kCancelled = QStringLiteral("The request was cancelled.");
inline const QString kRedirected = QStringLiteral("The site redirected to another address: %1");
inline const QString kTooManyRedirects = QStringLiteral("The site redirected more than %1 times.");
inline const QString kBadResponse = QStringLiteral("The site's answer is not valid HTTP.");
inline const QString kClosedEarly =
    QStringLiteral("The site closed the connection before its answer was complete.");
inline const QString kPostNotRepeated =
    QStringLiteral("The connection closed as the post went out; it was not sent a second time.");
// A failure of a request that went through a proxy: the message without its full stop, then the proxy.
inline const QString kThroughProxy = QStringLiteral("%1 (proxy %2).");
inline const QString kCertificateRefused = QStringLiteral("The site's certificate was refused: %1");
inline const QString kNoCaCertificates =
    QStringLiteral("The file of trusted certificate authorities holds no certificate: %1");

} // namespace tolvam::NetTexts
