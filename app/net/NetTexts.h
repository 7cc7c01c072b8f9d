#pragma once

#include "core/UiText.h"

#include <QByteArray>
#include <QString>

// The texts of the transport and of the completion handling of a form post.
namespace tolvam::NetTexts {

// The response cache file in the data directory.
inline const QString kCacheFile = QStringLiteral("cache.htm");

// Completion handling of a form post.
inline const QByteArray kNotValid = QByteArrayLiteral("not valid");
inline constexpr UiText kLoginFailedText =
    TOLVAM_TEXT("Net", "Login appears to have failed. Check userid or password.");
inline constexpr UiText kLoginFailedTitle = TOLVAM_TEXT("Net", "Login Failed");
inline constexpr UiText kLoginFailedStatus = TOLVAM_TEXT("Net", "Login failed.");
// Nobody is signed in: a retrieval or a feedback run says so with one box and the status line. (Their
// context is the retrieval's, where they were first said.)
inline constexpr UiText kLoginFirst = TOLVAM_TEXT("Retrieval", "You must login first.");
inline constexpr UiText kNeedToLogin = TOLVAM_TEXT("Retrieval", "Need to login...");
inline constexpr UiText kRetrievingBefore = TOLVAM_TEXT("Net", "Retrieving ");
inline constexpr UiText kRetrievingAfter = TOLVAM_TEXT("Net", " byte.");
inline constexpr UiText kRetrievalComplete = TOLVAM_TEXT("Net", "Retrieval complete.");

// Transport failures, as the error report quotes them.
inline constexpr UiText kStillExecuting = TOLVAM_TEXT("Net", "Still executing last request.");
inline constexpr UiText kBadAddress = TOLVAM_TEXT("Net", "The address is not a valid web address: %1");
inline constexpr UiText kTimedOut = TOLVAM_TEXT("Net", "The request timed out after %1 seconds.");
inline constexpr UiText kTooLarge = TOLVAM_TEXT("Net", "The response is larger than 32 MiB.");
inline constexpr UiText kHttpStatus = TOLVAM_TEXT("Net", "The site answered with HTTP status %1.");
inline constexpr UiText kCancelled = TOLVAM_TEXT("Net", "The request was cancelled.");
// Waited for a post's answer when no post had been sent.
inline constexpr UiText kNoPost = TOLVAM_TEXT("Net", "No post was sent, so no answer came.");
inline constexpr UiText kRedirected = TOLVAM_TEXT("Net", "The site redirected to another address: %1");
inline constexpr UiText kPostRedirectedBack = TOLVAM_TEXT(
    "Net",
    "The site redirected the post to an address it had already gone to; it was not sent there again: %1");
inline constexpr UiText kTooManyRedirects = TOLVAM_TEXT("Net", "The site redirected more than %1 times.");
inline constexpr UiText kBadResponse = TOLVAM_TEXT("Net", "The site's answer is not valid HTTP.");
inline constexpr UiText kClosedEarly =
    TOLVAM_TEXT("Net", "The site closed the connection before its answer was complete.");
inline constexpr UiText kPostNotRepeated =
    TOLVAM_TEXT("Net", "The connection closed as the post went out; it was not sent a second time.");
// A failure of a request that went through a proxy: the message without its full stop, then the proxy.
inline constexpr UiText kThroughProxy = TOLVAM_TEXT("Net", "%1 (proxy %2).");
inline constexpr UiText kCertificateRefused = TOLVAM_TEXT(
    "Net", "The site's certificate was refused (%1). An authority to trust besides the system's is "
           "named by the setting security/caCertificates in tolvam.ini.");
inline constexpr UiText kNoCaCertificates =
    TOLVAM_TEXT("Net", "The file of trusted certificate authorities holds no certificate: %1");

} // namespace tolvam::NetTexts
